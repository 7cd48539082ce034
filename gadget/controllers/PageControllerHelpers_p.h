#pragma once

// Steps the device pages share: loading their devices from the project, making and
// releasing the command control a page opens around a selected icon, and showing a page
// on the navigation wheel.

#include "devices/BaseDevice.h"
#include "devices/BaseDeviceProperties.h"
#include "devices/Configuration.h"
#include "gadgets/CommandControl.h"
#include "gadgets/Models/NavigationIcon.h"

#include <QList>
#include <QString>

namespace Kelvora {
namespace Gadgets {
class NavigationControl;
}

namespace DeviceControl {

class NavigationWindow;

namespace Controllers {
namespace PageControllerHelpers {

// Appends a DeviceT, its status not known yet, for every record of the project that
// `accept` takes.
template <typename DeviceT, typename Accept>
void appendDevices(QList<Devices::BaseDevice *> &devices, const Devices::Configuration &configuration,
                   Accept accept)
{
    for (const Devices::BaseDeviceProperties *record : configuration.devices()) {
        if (!accept(*record))
            continue;
        auto *device = new DeviceT(record, configuration.getServerForDevice(record->m_id));
        device->m_isStatusKnown = false;
        devices.append(device);
    }
}

// The same for every record of a family.
template <typename DeviceT>
void appendDevicesOfFamily(QList<Devices::BaseDevice *> &devices, const Devices::Configuration &configuration,
                           Devices::DeviceFamily family)
{
    appendDevices<DeviceT>(devices, configuration, [family](const Devices::BaseDeviceProperties &record) {
        return record.deviceFamily() == family;
    });
}

// A command control at the wheel's centre that arranges its buttons itself; the caller owns it.
Gadgets::CommandControl *createCommandControl(Gadgets::NavigationControl *wheel);

// Takes the control off the wheel when the wheel still shows it, then deletes it.
void releaseCommandControl(Gadgets::NavigationControl *wheel, Gadgets::CommandControl *control);

// Shows the page's own labels (refresh buttons as asked, labels editable) and sets the
// main control's elements suffix.
void showPageLabels(Gadgets::NavigationControl *wheel, NavigationWindow *window, const QString &elementsSuffix,
                    bool refreshButtonsVisible);

// Puts the page on the wheel: its icons, its central content, its id, then its labels.
void showPage(Gadgets::NavigationControl *wheel, NavigationWindow *window,
              const QList<Gadgets::Models::NavigationIcon> &icons, const QString &centralRendererId, int pageId,
              const QString &elementsSuffix, bool refreshButtonsVisible = true);

// Opens the control with these buttons on the segment and marks the icon selected.
void openCommandControl(Gadgets::NavigationControl *wheel, Gadgets::CommandControl *control,
                        const QList<Gadgets::CommandControl::ButtonData> &buttons,
                        const Gadgets::Models::NavigationIcon &icon, int segment);

// Closes the open command control and shows the labels again.
void closeCommandControl(Gadgets::NavigationControl *wheel);

} // namespace PageControllerHelpers
} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
