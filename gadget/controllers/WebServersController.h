#pragma once

#include "gadget/controllers/BaseDataControlsController.h"

namespace Kelvora {
namespace Devices {
class WebServerDevice;
}
namespace Gadgets {
class SvgWindowFrame;
class WebServerDataControl;
} // namespace Gadgets

namespace DeviceControl {
namespace Controllers {

/*
 * The gateways page: one icon per gateway of the project whose viewer is enabled, and
 * for each a framed data window with its name, device type, firmware, address type, IP
 * address, net mask, MAC address, uptime, clock and univocal code. The window is shown
 * in the carousel (a click on the gateway's icon) and beside the gateway's favorite (a
 * click on the favorite's icon; it does not open the carousel).
 *
 * The page asks each gateway for its network settings, description, firmware, uptime
 * and date and time, applies every field an answer carries to the gateway's device and
 * writes one log line per applied field. The gateway's clock runs on from its last
 * report (see WebServerDevice).
 *
 * Clicks on a gateway icon return false although handled, so the navigation
 * controller goes on offering them to the later pages.
 */
class WebServersController : public BaseDataControlsController
{
    Q_OBJECT

public:
    explicit WebServersController(NavigationWindow *window);
    ~WebServersController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void settingsLoaded() override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void retranslateUi() override;
    void onFullScreen() override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    void initializeFavorite(FavoriteWindow *window) override;
    void handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted) override;
    QString elementsSuffix() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;

    Gadgets::SvgControlObject *favoriteDataControl(int deviceId) const override;
    Gadgets::SvgControlObject *dataControl(int deviceId) const override;

    void interfaceDeviceMessageReceived(const QuorinDriver::OpenDriver *driver,
                                        const QuorinDriver::UserMessages::InterfaceDeviceMessage &message,
                                        const QuorinDriver::Message &source, bool isMonitor) override;

    void showWebServerInfo(int deviceId);
    void initializeFavoriteDataControl(FavoriteWindow *window);
    void updateDataControlForDevice(const Devices::WebServerDevice *device);
    void updateDataControlsResize();
    void updateNavigationIcons();

    // The gateway's data panel in the carousel, or beside its favorite; null when absent.
    Gadgets::WebServerDataControl *webServerDataControl(int deviceId) const;
    Gadgets::WebServerDataControl *favoriteWebServerDataControl(int deviceId) const;

private:
    // A data panel in its window frame, the title bound to the panel's title element.
    static Gadgets::SvgWindowFrame *createDataWindow();
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
