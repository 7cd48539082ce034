#pragma once

#include "gadget/shell/BaseController.h"
#include "gadgets/CommandControl.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace Kelvora {
namespace Devices {
class ActuatorDevice;
}

namespace DeviceControl {
namespace Controllers {

/*
 * The lights page: switches, 10-step and 100-step dimmers, and the project's light
 * groups, areas and general lights.
 *
 * A click on a light's icon opens the ON / OFF command control beside the wheel and
 * shows the light's level slider; the buttons switch the light, the slider (on the
 * wheel or on a favorite) sets its level. Point lights change only when the bus reports
 * them; group, area and general lights get no status request and keep what was last
 * commanded through them (on or off, and the level).
 *
 * Incoming lighting frames update the light they name, or, for a group, area or general
 * address, every covered light whose state is already known; the light's fault state
 * follows the lighting fault and diagnostic frames.
 */
class ActuatorsController : public BaseController
{
    Q_OBJECT

public:
    static const QString ON_BUTTON_ID;
    static const QString OFF_BUTTON_ID;

    explicit ActuatorsController(NavigationWindow *window);
    ~ActuatorsController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    QString elementsSuffix() const override;

    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void handleFavoriteSliderChanged(FavoriteWindow *window) override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    void initializeFavorite(FavoriteWindow *window) override;
    void pageChanged() override;
    void updateControlsCache() override;

    void lightMessageReceived(const QuorinDriver::OpenDriver *driver,
                              const QuorinDriver::UserMessages::LightsMessage &message,
                              const QuorinDriver::Message &source, bool isMonitor) override;

    void updateNavigationIcons();
    // "ON" and "OFF" for a light of the page whose gateway has a driver; other ids do nothing.
    void handleButtonIdClicked(const QString &buttonId, int deviceId);
    // Sets a light's level from a slider value (0 to 100); 0 switches it off.
    void setDeviceLevel(int deviceId, double value);
    // Applies one lighting frame to a light; multiAddress tells that the frame's address
    // is a group, an area or the general address covering it.
    void updateDeviceFromMessage(Devices::ActuatorDevice *device,
                                 const QuorinDriver::UserMessages::LightsMessage &message,
                                 bool multiAddress);

    Gadgets::CommandControl *commandControl() const { return m_commandControl; }
    int selectedDeviceId() const { return m_selectedDeviceId; }

private Q_SLOTS:
    void onCommandElementClick(Kelvora::Gadgets::SvgElement *const element);
    void onSliderValueChanged(int segment);

private:
    QList<Gadgets::CommandControl::ButtonData> buttons() const;
    Devices::ActuatorDevice *actuator(int deviceId) const;
    // A group, area or general light keeps what was commanded through it.
    void keepCommandedState(Devices::ActuatorDevice *device, bool on, int level);

    Gadgets::CommandControl *m_commandControl;
    int m_selectedDeviceId;
    // The wheel, while it exists (it may go before the page at shut-down).
    QPointer<Gadgets::NavigationControl> m_wheel;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
