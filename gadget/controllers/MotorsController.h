#pragma once

#include "gadget/shell/BaseController.h"
#include "gadgets/CommandControl.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace Kelvora {
namespace Devices {
class ShutterDevice;
}

namespace DeviceControl {
namespace Controllers {

/*
 * The shutters page: rolling shutters and curtains, with the project's shutter groups,
 * areas and general address.
 *
 * A click on a shutter's icon opens the OPEN / STOP / CLOSE command control beside the
 * wheel; the buttons move the shutter. The icon shows the movement the bus last
 * reported for the shutter (or for a group, area or general address covering it, once
 * its own state is known): up, down or still. Group, area and general shutters get no
 * status request and are always drawn still. The page has no sliders.
 */
class MotorsController : public BaseController
{
    Q_OBJECT

public:
    static const QString OPEN_BUTTON_ID;
    static const QString CLOSE_BUTTON_ID;
    static const QString STOP_BUTTON_ID;

    explicit MotorsController(NavigationWindow *window);
    ~MotorsController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    QString elementsSuffix() const override;

    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    void pageChanged() override;
    void updateControlsCache() override;

    void automationMessageReceived(const QuorinDriver::OpenDriver *driver,
                                   const QuorinDriver::UserMessages::AutomationMessage &message,
                                   const QuorinDriver::Message &source, bool isMonitor) override;

    void updateNavigationIcons();
    // Appends the OPEN, STOP and CLOSE buttons of the device's type.
    void getButtonsForDevice(QList<Gadgets::CommandControl::ButtonData> &buttons,
                             const Devices::BaseDevice *device) const;
    // "OPEN", "STOP" and "CLOSE" for a shutter of the page whose gateway has a driver.
    void handleButtonIdClicked(const QString &buttonId, int deviceId);
    void updateDeviceFromMessage(Devices::ShutterDevice *device,
                                 const QuorinDriver::UserMessages::AutomationMessage &message);

    Gadgets::CommandControl *commandControl() const { return m_commandControl; }
    int selectedDeviceId() const { return m_selectedDeviceId; }
    // The drawing of a shutter in its state (moving up, moving down, still).
    static QString rendererIdFor(const Devices::ShutterDevice *device);

private Q_SLOTS:
    void onMotorElementClick(Kelvora::Gadgets::SvgElement *const element);

private:
    Devices::ShutterDevice *shutter(int deviceId) const;

    Gadgets::CommandControl *m_commandControl;
    int m_selectedDeviceId;
    // The wheel, while it exists (it may go before the page at shut-down).
    QPointer<Gadgets::NavigationControl> m_wheel;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
