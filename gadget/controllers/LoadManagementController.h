#pragma once

#include "driver/Message.h"
#include "gadget/controllers/BaseDataControlsController.h"
#include "gadgets/CommandControl.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPointer>

class QTimer;

namespace Kelvora {
namespace Devices {
class LoadDevice;
}
namespace Gadgets {
class LoadManagementDataControl;
class NavigationControl;
class SvgWindowFrame;
} // namespace Gadgets

namespace DeviceControl {
namespace Controllers {

/*
 * The load management page: one wheel icon per load of the project, a command control
 * with CONTROLLED, UNCONTROLLED and ON (loads driven by a central unit) and INFO, and
 * for each load a framed data window (instant power, two counters, last update, in
 * energy or money) in the carousel and beside the load's favorite.
 *
 * The page forces and releases loads, refreshes and resets counters, asks for each
 * load's status when its gateway connects and keeps the spontaneous updates of 18002
 * loads running while the page is open or the load has a favorite. What the page shows
 * follows the loads' answers only; whether a load's updates run is known from its
 * answers too.
 *
 * A load that answers a start of its updates with 0 is started again at once, but at
 * most once per restart interval (AUTO_UPDATE_RESTART_INTERVAL_MS unless set): a 0
 * coming sooner leaves one start for when the interval is over, so such a load cannot
 * keep the bus busy in a start/answer loop.
 */
class LoadManagementController : public BaseDataControlsController
{
    Q_OBJECT

public:
    static const QString CONTROLLED_BUTTON_ID;
    static const QString UNCONTROLLED_BUTTON_ID;
    static const QString ON_BUTTON_ID;
    static const QString INFO_BUTTON_ID;
    static const QString LOAD_MANAGEMENT_DATA_CONTROL_ID;
    static const int AUTO_UPDATE_TIME_START;
    static const int AUTO_UPDATE_TIME_STOP;
    static constexpr int AUTO_UPDATE_RESTART_INTERVAL_MS = 30000;

    enum DeviceCommand {
        CommandRefresh = 0,
        CommandResetCounter1 = 1,
        CommandResetCounter2 = 2,
        CommandCycle = 3
    };

    explicit LoadManagementController(NavigationWindow *window);
    ~LoadManagementController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void pageChanged() override;
    void settingsLoaded() override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void updateControlsCache() override;
    void retranslateUi() override;
    void aboutToQuit() override;
    void closeConfiguration() override;
    void onFullScreen() override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    Gadgets::RendererContainer *favoriteIconRenderer() const override;
    void initializeFavorite(FavoriteWindow *window) override;
    void handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted) override;
    void handleCarouselIndexChanged(int index) override;
    void handleCarouselMovementEnded() override;
    void handleFavoriteClose(FavoriteWindow *window) override;
    QString elementsSuffix() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    Gadgets::SvgControlObject *favoriteDataControl(int deviceId) const override;
    Gadgets::SvgControlObject *dataControl(int deviceId) const override;
    int getDeviceIdFromDataControl(Gadgets::SvgControlObject *control) const override;

    void loadManagementMessageReceived(const QuorinDriver::OpenDriver *driver,
                                       const QuorinDriver::UserMessages::LoadManagementMessage &message,
                                       const QuorinDriver::Message &source, bool isMonitor) override;

    void autoUpdate(const Devices::LoadDevice *device, bool start, QuorinDriver::Message::Priority priority);
    bool shouldAutoUpdate(const Devices::LoadDevice *device) const;
    bool autoUpdateStarted(int id) const;
    void markAutoUpdateStarted(int id, bool started);
    void smartAutoUpdate(const Devices::LoadDevice *device, QuorinDriver::Message::Priority priority);
    void smartAutoUpdate(QuorinDriver::Message::Priority priority);
    void handleButtonClick(const QString &buttonId, int deviceId);
    NavigationIcon getControlledButtonIcon(const Devices::LoadDevice *device) const;
    NavigationIcon getUncontrolledButtonIcon(const Devices::LoadDevice *device) const;
    NavigationIcon getOnButtonIcon(const Devices::LoadDevice *device) const;
    QList<Gadgets::CommandControl::ButtonData> getDeviceButtons(const Devices::LoadDevice *device) const;
    void handleCurrentIconChanged(const NavigationIcon &icon);
    void updateUIButtonsForDevice(const Devices::LoadDevice *device);
    void updateDataControlForDevice(const Devices::LoadDevice *device);
    void executeCommand(Gadgets::LoadManagementDataControl *window, DeviceCommand command);
    static double convertedValue(double value, bool money, double tariff);
    void onConfigurationChanged();
    void updateDataControlsResize();
    void initializeFavoriteDataControl(FavoriteWindow *window);
    void updateNavigationIcons();

    Gadgets::LoadManagementDataControl *loadDataControl(int deviceId) const;
    Gadgets::LoadManagementDataControl *favoriteLoadDataControl(int deviceId) const;
    Gadgets::CommandControl *commandControl() const { return m_commandControl; }
    int selectedDeviceId() const { return m_selectedDeviceId; }
    bool isPageActive() const { return m_isPageActive; }
    void setAutoUpdateRestartInterval(int msecs);

private Q_SLOTS:
    void onCommandElementClick(Gadgets::SvgElement *const element);
    void onRefreshClicked();
    void onResetCounter1Clicked();
    void onResetCounter2Clicked();
    void onCycleClicked();

private:
    Gadgets::SvgWindowFrame *createDataWindow(const Devices::LoadDevice *device);
    Devices::LoadDevice *load(int deviceId) const;
    QString whereOf(const Devices::LoadDevice *device) const;
    void restartAutoUpdate(int id);
    void clearAutoUpdateRestarts();

    Gadgets::CommandControl *m_commandControl;
    int m_selectedDeviceId;
    QMap<int, bool> m_autoUpdateStarted;
    bool m_isPageActive;
    // When a load answering 0 was last started again.
    QMap<int, QElapsedTimer> m_autoUpdateRestarts;
    // The start left for when the interval is over, per load.
    QMap<int, QTimer *> m_pendingRestarts;
    int m_autoUpdateRestartInterval;
    // The wheel, watched: it may go before the page does.
    QPointer<Gadgets::NavigationControl> m_wheel;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
