#pragma once

#include "devices/ConfigPage.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/shell/BaseController.h"
#include "gadget/shell/NavigationWindowController.h"
#include "gadgets/Models/NavigationIcon.h"
#include "ssdp/Ssdp.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>

class QAction;
class QMenu;

namespace Kelvora {
namespace Devices {
class WebServerDevice;
}

namespace Gadgets {
class NavigationContainer;
class SvgElement;
}

namespace DeviceControl {

class BaseSceneWindow;
class NetworkReadyNotifier;

namespace Controllers {

class UserConfigurationController;

/*
 * The gadget's central dispatcher and its home page (page id 0). It owns the ten page
 * controllers (created in a fixed order, which routing follows), one bus driver per
 * gateway (a simulator in no-server mode), the gateway discovery, the main window's
 * context menu, the tray icon and the settings dialog's controller.
 *
 * Navigation input of the wheel is offered to the page controllers in creation order
 * until one accepts. Two inactivity timers hide the wheel's labels and go back home.
 *
 * Quit and reload first drain the drivers (one closing wait at a time, 30 s at most);
 * a quit asked while a reload's wait runs takes that wait over, and a reload is refused
 * once quitting. While a reload runs no user settings are saved.
 *
 * GUI thread only.
 */
class NavigationController : public BaseController, public NavigationWindowController
{
    Q_OBJECT

public:
    static const int CLOSING_TIMEOUT; // 30000 ms

    // Makes the driver of a gateway record (tests give drivers that drain late or never).
    using DriverFactory = std::function<QuorinDriver::OpenDriver *(const Devices::WebServerDeviceProperties &record,
                                                                   bool noServer)>;
    static void setDriverFactory(DriverFactory factory);
    // What ends the event loop when the last window is gone (tests watch it).
    static void setQuitFunction(std::function<void()> quit);
    // Makes the ten page controllers, in their order (tests give pages of their own).
    using PageControllersFactory = std::function<QList<BaseController *>(NavigationWindow *window)>;
    static void setPageControllersFactory(PageControllersFactory factory);
    // Makes the discovery's datagram transport (tests give one that reaches no network).
    using TransportFactory = std::function<SSDP::DatagramTransport *()>;
    static void setTransportFactory(TransportFactory factory);

    explicit NavigationController(NavigationWindow *window);
    ~NavigationController() override;

    // ---- Set-up and pages ----
    void initialize() override;
    int controlledPageId() const override;
    BaseController *currentController() const;
    Devices::WebServerDevice *webServerDevice(int id) const override;
    QList<BaseController *> controllers() const { return m_controllers; }
    QMap<int, int> pageIds() const { return m_pageIds; }
    QList<NavigationIcon> homeIcons() const { return m_icons; }
    UserConfigurationController *userConfigurationController() const { return m_userConfigurationController; }
    void goHome();

    // ---- Fan-outs ----
    void handleFullScreenExit() override;
    void settingsChanged(const Devices::GuiProperties &old) override;
    void settingsLoaded() override;
    void setFavoritesTransparency(int transparency) override;
    void retranslateUi() override;
    void aboutToQuit() override;
    void closeConfiguration() override;
    void handleKeyPress(const QKeyEvent *event) override;
    void handleKeyRelease(const QKeyEvent *event) override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // ---- Gateways and drivers ----
    void loadConfiguration(const Devices::Configuration *configuration);
    void loadServers(const Devices::Configuration *configuration);
    void loadPages(const Devices::Configuration *configuration);
    void clearDrivers(bool later);
    void connectToServers();
    void discover();
    QMap<int, QuorinDriver::OpenDriver *> gatewayDrivers() const { return m_gatewayDrivers; }
    bool allServersFound() const { return m_allServersFound; }
    bool isQuitting() const { return m_isQuitting; }
    // Every favorite window of every page and of the home page.
    QList<BaseSceneWindow *> favoriteWindows() const;
    // A compositing manager started or ended: every window takes the matching branch
    // (translucent over the desktop, or cut to the gadget with a solid background).
    void onCompositingChanged(bool runs);
    bool isClosingWaitRunning() const { return m_closingWaitRunning; }
    void waitForDriversReadyToClose(const QObject *receiver, const char *slot);
    void reloadDevicesConfiguration();
    SSDP::Ssdp &ssdp() { return m_ssdp; }
    NetworkReadyNotifier *networkNotifier() const { return m_networkManager; }
    // Test seams: the closing wait's bound and the length of a timer second.
    void setClosingTimeout(int milliseconds);
    void setTimerSecondLength(int milliseconds);

    // Monitor connection failures of a dynamic gateway that make it count as missing again.
    static const int DYNAMIC_GATEWAY_FAILURES_BEFORE_REDISCOVERY;
    void connectionError(const QuorinDriver::Driver *driver, bool isMonitor,
                         const QuorinDriver::Error &error) override;
    void authenticated(const QuorinDriver::Driver *driver, bool isMonitor) override;

    // ---- User settings ----
    void fillUserSettings(Devices::UserDeviceSettings &settings);
    void loadUserSettings(const Devices::UserDeviceSettings &settings);
    void loadGuiSettings(const Devices::GuiProperties &current, const Devices::GuiProperties &old);
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *trayMenu() const { return m_trayMenu; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    bool isSaveScheduled() const { return m_saveTimer.isActive(); }
    QTimer *hideLabelsTimer() { return &m_hideLabelsTimer; }
    QTimer *backToHomeTimer() { return &m_backToHomeTimer; }
    bool handlesKeyboardInput() const { return m_handlesKeyboardInput; }

Q_SIGNALS:
    void driversReadyToClose();

public Q_SLOTS:
    virtual void onRefreshAll();
    virtual void onRefreshCurrent();
    virtual void onClose();
    virtual void onSetOnTop();
    void onFullScreen() override;
    void scheduleSaveUserConfiguration();
    void saveUserConfiguration();
    void discoverIfNeeded();
    void setTemporaryDevicesConfiguration(QString filePath);
    void handleStartRequest(const QStringList &arguments, const QString &workingDirectory) override;
    void onQuit();
    void startTimers();
    void stopTimers();
    void quit();

    void onNavigationIconClicked(Kelvora::Gadgets::Models::NavigationIcon icon, int segmentIndex,
                                 bool generated = false);
    void onHomeButtonClicked();
    void onBackButtonClicked();
    void onInfoButtonClicked();
    void onElementClick(Kelvora::Gadgets::SvgElement *const element);
    void onRequestOriginalIcons();
    void onRequestShortcut(Kelvora::Gadgets::Models::NavigationIcon icon);
    void onRequestAllowedShortcut(Kelvora::Gadgets::Models::NavigationIcon icon, bool &isShortcutAllowed);
    void onIconsReordered();
    void onEditingControlClosed();
    void onHoverMove();
    void onMousePress();
    void onMouseRelease();
    void onKeyPressed(const QKeyEvent *event);
    void onKeyReleased(const QKeyEvent *event);
    void onWheel();
    void onLabelEditStart();
    void onLabelEditEnd();
    void onHideLabelsTick();
    void onBackToHomeTick();

private Q_SLOTS:
    void onNetworkUpdateCompleted();
    void onSsdpDiscovered(int functionCode, int univocalCode, QHostAddress deviceAddress);
    void onSsdpTimeoutExpired();
    void onContextMenuRequest(const QPoint &position) override;
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);
    void onTrayActivate();
    void onTrayShowMain();
    void onTrayLaunchAtStartup();
    void onTrayCheckForUpdate();
    void onTrayAboutToShow();
    void onTrayQuit();
    void onDriverReadyToClose();
    void onCloseTimeout();
    void onDriversReadyToClose();
    void onWindowReadyDestroy();
    void onPreviousConfigurationClosed();

private:
    void loadNavigationIcon(const Devices::ConfigPage &page);
    void startHideLabelsTimer();
    void startBackToHomeTimer();
    bool isHomePageCurrent() const;
    int currentPageId() const;
    void showLabelsIfHidden();
    void retranslateIconsTooltips();
    void initContextMenu();
    void setContextMenuTexts();
    void initTrayIcon();
    void setTrayContextMenuTexts();
    void applyTheme();
    void updateInfoTexts();
    void endClosingWait();
    void leaveTheScreen();
    void markGatewayMissing(QuorinDriver::OpenDriver *driver);
    bool isDynamicGatewayMissing(const Devices::WebServerDeviceProperties &record) const;

    NetworkReadyNotifier *m_networkManager;
    bool m_allServersFound;
    bool m_discoveryStarted;
    QElapsedTimer m_lastDiscoveryTime;
    SSDP::Ssdp m_ssdp;
    Gadgets::NavigationContainer *m_navigationContainer;
    QList<BaseController *> m_controllers;
    UserConfigurationController *m_userConfigurationController;
    QList<Devices::WebServerDeviceProperties> m_webServers;
    QMap<int, QuorinDriver::OpenDriver *> m_gatewayDrivers;
    QMap<int, int> m_pageIds;
    QTimer m_hideLabelsTimer;
    QTimer m_backToHomeTimer;
    QTimer m_saveTimer;
    QMenu *m_contextMenu;
    QAction *m_refreshAllAction;
    QAction *m_refreshCurrentAction;
    QAction *m_fullScreenAction;
    QAction *m_hideWindowAction;
    QAction *m_contextQuitAction;
    QAction *m_onTopAction;
    NavigationIcon m_contextMenuIcon;
    QSystemTrayIcon *m_trayIcon;
    QAction *m_trayShowHideAction;
    QAction *m_trayApplicationAction;
    QAction *m_trayLaunchAtStartupAction;
    QAction *m_trayCheckForUpdateAction;
    QAction *m_trayQuitAction;
    bool m_handlesKeyboardInput;
    QSet<QuorinDriver::OpenDriver *> m_closingDrivers;
    QTimer m_closeTimer;
    bool m_isQuitting;
    // The quit has written what the user made; nothing after it may write the file again
    // (the windows that the application closes on its way out take their favorites along).
    bool m_quitSaveDone = false;
    QObject *m_compositingWatcher = nullptr;
    QMenu *m_trayMenu;
    bool m_isEditingLabel;
    QSet<BaseSceneWindow *> m_closingWindows;

    bool m_closingWaitRunning = false;
    int m_timerSecondLength = 1000;
    QMap<const QuorinDriver::Driver *, int> m_connectionFailures;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
