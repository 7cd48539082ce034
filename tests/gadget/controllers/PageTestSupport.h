#pragma once

/*
 * Helpers shared by the page controller tests: the gateways of the test projects, the
 * frames a driver sent with their priorities, icon look-ups, and the press of a command
 * button (through its element when the command control has laid its buttons out).
 */

#include "RecordingDriver.h"

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/shell/BaseController.h"
#include "gadgets/CommandControl.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"

#include <QString>
#include <QStringList>

namespace PageTest {

// A gateway of the test project at the loopback host, port 20001; returns its id.
inline int addGateway(Kelvora::Devices::Configuration &project, const char *host, const char *name)
{
    using namespace Kelvora::Devices;
    return project.addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QString::fromLatin1(host), 20001, 0, 0, QStringLiteral("12345")), false,
            QString::fromLatin1(name)));
}

// "frame/priority" per sent frame, in order; then the list is emptied.
inline QStringList takeFrames(PageRig::RecordingDriver *driver)
{
    QStringList frames;
    for (const PageRig::RecordingDriver::Sent &sent : driver->m_sent)
        frames.append(sent.frame + QLatin1Char('/') + QString::number(int(sent.priority)));
    driver->clearSent();
    return frames;
}

inline Kelvora::Gadgets::Models::NavigationIcon
iconOf(const Kelvora::DeviceControl::Controllers::BaseController &page, int id)
{
    const int index = page.indexOfIcon(id);
    return index >= 0 ? page.getIconByIndex(index) : Kelvora::Gadgets::Models::NavigationIcon();
}

inline bool drawnWith(const Kelvora::Gadgets::Models::NavigationIcon &icon, const QString &elementId)
{
    return icon.renderer().baseRenderer() == Kelvora::Gadgets::ThemeProvider::getRendererFor(elementId);
}

inline bool hasIndicator(const Kelvora::Gadgets::Models::NavigationIcon &icon, const QString &elementId)
{
    return icon.renderer().hasIndicator(Kelvora::Gadgets::ThemeProvider::getRendererFor(elementId));
}

inline QStringList buttonIds(const Kelvora::Gadgets::CommandControl *control)
{
    QStringList ids;
    for (const Kelvora::Gadgets::CommandControl::ButtonData &button : control->activeButtons())
        ids.append(button.m_buttonId);
    return ids;
}

// The element of a button of the control; null while the control has not laid it out.
inline Kelvora::Gadgets::SvgElement *buttonElement(const Kelvora::Gadgets::CommandControl *control,
                                                   const QString &buttonId)
{
    return control->buttonAt(control->getButtonIndex(buttonId));
}

} // namespace PageTest
