#pragma once

#include "devices/UserDeviceSettings.h"
#include "driver/Address.h"
#include "driver/QuorinListener.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;

namespace Kelvora {
namespace Devices {
class BaseDevice;
class Configuration;
class DeviceAddress;
class GuiProperties;
} // namespace Devices

namespace QuorinDriver {
class Driver;
class Error;
class OpenDriver;
} // namespace QuorinDriver

namespace Gadgets {
class CommandControl;
class FavoriteControl;
class NavigationControl;
class RendererContainer;
class SvgElement;
namespace Models {
class DropDownItemModel;
class NavigationIcon;
} // namespace Models
namespace Utilities {
class IconRenderer;
}
} // namespace Gadgets

namespace DeviceControl {

class FavoriteWindow;
class NavigationWindow;

namespace Controllers {

/*
 * The base of the navigation controller and of every page controller. It holds one
 * page's run-time devices and their navigation icons, a copy of the map from gateway id
 * to driver, and the page's favorite windows; it is a bus listener of every driver.
 *
 * What it gives the pages:
 * - device and driver look-ups, the WHERE text of a device (getAddressText) and the
 *   matching of an incoming WHERE text to the page's devices: getDeviceIndicesByAddress
 *   (the device's own address, with the two second chances of the 99-zone form and of
 *   the sound source's short form) and getDevicesForGroupAddress (the point devices that
 *   a group, area or general address covers). Group, area and general devices of the
 *   project never match incoming frames;
 * - the reactions to connection events of the monitor connection (status refresh when
 *   authenticated, unknown state after a disconnection or an error); events of the
 *   command connection change nothing;
 * - the icon setters, which keep the wheel's icon, the label slider of the icon's
 *   segment (only while the wheel shows this page) and the device's favorite windows in
 *   step;
 * - favorite windows (creation, events, context menu, close), renaming, the carousel
 *   and label relays, the wheel's keyboard navigation and the page's share of the user
 *   settings.
 *
 * A page controller defines updateUIforDevice() and defaultDeviceType(), loads its
 * devices in loadDevices() (starting with clearDevices()) and handles icon clicks only
 * when acceptsNavigationInput() says the click is for its page.
 *
 * The navigation controller is reached through the main window; the base calls its
 * slots or invokable functions saveUserConfiguration(), scheduleSaveUserConfiguration(),
 * discoverIfNeeded() and onQuit() by name. No save is asked for while a project reload
 * runs, nor for favorites closed by closeConfiguration().
 *
 * GUI thread only.
 */
class BaseController : public QObject, public QuorinDriver::QuorinListener
{
    Q_OBJECT

public:
    using NavigationIcon = Gadgets::Models::NavigationIcon;
    using IconRenderer = Gadgets::Utilities::IconRenderer;
    using DriversMap = QMap<int, QuorinDriver::OpenDriver *>;

    static constexpr int LIGHTS_PAGE_ID = -10;
    static constexpr int MOTORS_PAGE_ID = -20;
    static constexpr int SCENARIOS_PAGE_ID = -30;
    static constexpr int TERMO_PAGE_ID = -40;
    static constexpr int LUMIN_PAGE_ID = -50;
    static constexpr int PRESENCE_PAGE_ID = -60;
    static constexpr int WEB_SERVERS_PAGE_ID = -70;
    static constexpr int SOUND_PAGE_ID = -80;
    static constexpr int ENERGY_DATA_PAGE_ID = -90;
    static constexpr int LOAD_MANAGEMENT_PAGE_ID = -100;
    // The configuration device type of a gateway.
    static constexpr int WEB_SERVER_DEVICE_TYPE = 22001;

    explicit BaseController(NavigationWindow *window);
    ~BaseController() override;

    // Taken to the nearest integer, halves toward +infinity (-2.5 gives -2): favorite
    // hot spots and saved favorite positions.
    static int roundHalfUp(double value);
    // Taken to the nearest integer, halves away from zero (-2.5 gives -3): the main
    // window's position.
    static int roundHalfAwayFromZero(double value);

    // ---- Hooks, with the base's behaviour ----
    virtual void initialize();
    virtual int controlledPageId() const;
    virtual int controlledPageType() const;
    virtual int loadDevices(const Devices::Configuration *configuration);
    virtual bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated);
    virtual bool handleRequestOriginalIcons();
    virtual bool handleRequestShortcut(const NavigationIcon &icon);
    virtual bool handleBackButtonClicked();
    virtual void handleRequestAllowedShortcut(const NavigationIcon &icon, bool &allowed);
    virtual bool handleIconsReordered();
    virtual void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element);
    virtual void handleFavoriteElementPress(FavoriteWindow *window, Gadgets::SvgElement *element);
    virtual void handleFavoriteElementRelease(FavoriteWindow *window, Gadgets::SvgElement *element);
    virtual void handleFavoriteSliderChanged(FavoriteWindow *window);
    virtual void handleFullScreenExit();
    virtual void updateStatus(int serverId);
    virtual void pageChanged();
    virtual void settingsChanged(const Devices::GuiProperties &previous);
    virtual void settingsLoaded();
    virtual void updateDeviceStatus(Devices::BaseDevice *device);
    virtual void updateControlsCache();
    virtual bool supportsRefresh() const;
    virtual void setFavoritesTransparency(int transparency);
    virtual void retranslateUi();
    virtual void fillSettingsForDevice(Devices::UserDeviceSettings &settings, int pageId,
                                       const Devices::BaseDevice *device);
    virtual void loadSettingsForDevice(const Devices::UserDeviceSettings &settings, int pageId,
                                       Devices::BaseDevice *device);
    virtual void aboutToQuit();
    virtual void closeConfiguration();
    virtual void setDrivers(const DriversMap &drivers);
    virtual Devices::UserDeviceSettings::Favorite getFavoriteSettings(FavoriteWindow *window) const;
    virtual void handleKeyPress(const QKeyEvent *event);
    virtual void handleKeyRelease(const QKeyEvent *event);
    virtual void onFullScreen();
    virtual void setDeviceIconName(int deviceId, int subDeviceId, const QString &name);
    virtual void updateUIforDevice(const Devices::BaseDevice *device) = 0;
    virtual Gadgets::RendererContainer *favoriteIconRenderer() const;
    virtual void initializeFavorite(FavoriteWindow *window);
    virtual void handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted);
    virtual void handleCarouselIndexChanged(int index);
    virtual void handleCarouselMovementEnded();
    virtual void handleFavoriteClose(FavoriteWindow *window);
    virtual QString elementsSuffix() const;
    virtual QuorinDriver::Address::DeviceType defaultDeviceType() const = 0;
    virtual bool canAddFavoriteFor(int deviceId, int subDeviceId) const;
    virtual int getDeviceIdFromUniquieId(int uniqueId) const;
    virtual int getSubDeviceIdFromUniquieId(int uniqueId) const;
    virtual NavigationIcon getIconForSubDevice(int deviceId, int subDeviceId) const;
    virtual NavigationIcon getIconByIndex(int index) const;
    virtual void loadSettingsForFavorite(const Devices::UserDeviceSettings::Favorite &favorite);

    // ---- Listener ----
    void connected(const QuorinDriver::Driver *driver, bool isMonitor) override;
    void authenticated(const QuorinDriver::Driver *driver, bool isMonitor) override;
    void disconnected(const QuorinDriver::Driver *driver, bool isMonitor) override;
    void communicationError(const QuorinDriver::Driver *driver, bool isMonitor,
                            const QuorinDriver::Error &error) override;
    void connectionError(const QuorinDriver::Driver *driver, bool isMonitor,
                         const QuorinDriver::Error &error) override;
    // Devices of the driver's gateway that have a status become unknown and are redrawn.
    void handleDisconnect(const QuorinDriver::Driver *driver);

    // ---- Navigation input for this page ----
    // The wheel shows this controller's page.
    bool isCurrentPage() const;
    // An icon click is for this page: on the home page (id 0) only the page's own home
    // icon (id controlledPageId()), otherwise any icon while this page is shown.
    bool acceptsNavigationInput(const NavigationIcon &icon) const;
    // Offers a click as the navigation controller does: handleNavigationIconClicked()
    // runs only when acceptsNavigationInput() is true, else false.
    bool offerNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated);

    // ---- Devices ----
    void clearDevices();
    QList<Devices::BaseDevice *> devices() const { return m_devices; }
    QList<Devices::BaseDevice *> orderedDevices() const;
    Devices::BaseDevice *getDeviceById(int deviceId) const;
    int getDeviceIndexById(int deviceId) const;

    // ---- Drivers ----
    DriversMap drivers() const { return m_drivers; }
    QuorinDriver::OpenDriver *getDriver(int serverId) const;
    int getServerId(const QuorinDriver::OpenDriver *driver) const;
    bool isServerConnected(int serverId) const;
    int getServerDeviceIndexByDriver(const QuorinDriver::OpenDriver *driver) const;

    // ---- WHERE texts and matching ----
    static QString getAddressText(const Devices::DeviceAddress &address,
                                  QuorinDriver::Address::DeviceType deviceType,
                                  QuorinDriver::Address::Direction direction);
    QString getAddressText(const Devices::DeviceAddress &address) const;
    static QuorinDriver::Address::DeviceType getAddressDeviceType(int deviceType);
    QList<int> getDeviceIndicesByAddress(const QString &where, const QuorinDriver::OpenDriver *driver,
                                         bool includeMultiAddressDevices) const;
    QList<Devices::BaseDevice *> getDevicesForGroupAddress(const QString &where,
                                                           const QuorinDriver::OpenDriver *driver) const;

    // ---- Navigation icons ----
    QList<NavigationIcon> icons() const;
    int indexOfIcon(int id) const;
    bool hasFavoriteFor(int uniqueId) const;
    QList<NavigationIcon> updateIconsWithFavorites(const QList<NavigationIcon> &icons) const;
    void updateUI(const NavigationIcon &icon);
    static IconRenderer addRemoveIndicator(const IconRenderer &renderer,
                                           Gadgets::RendererContainer *indicator, bool show);
    static IconRenderer addRemoveIndicator(const IconRenderer &renderer, const QString &indicatorId,
                                           bool show);
    void setIconState(int deviceId, int state);
    void setIconText(int deviceId, const QString &text);
    void setIcon(int deviceId, Gadgets::RendererContainer *renderer);
    void setSliderValue(int deviceId, double value);
    void setSliderValueStep(int deviceId, double step);
    void setSliderValuePrecision(int deviceId, int precision);
    void setSliderTextFormat(int deviceId, const QString &format);
    void setSliderValueBounds(int deviceId, double minimum, double maximum, double step);
    void setSliderInvalidValueSteps(int deviceId, const QSet<int> &steps);
    void setSupportsDeviceInfo(int deviceId, bool supports);
    void setDeviceInfo(int deviceId, const QString &info);
    void setDeviceDropDownItemsModels(int deviceId,
                                      const QList<Gadgets::Models::DropDownItemModel *> &models);
    void addRemoveIconIndicator(int deviceId, const QString &indicatorId, bool show);
    void updateButtonIcon(const QString &buttonId, const QList<Gadgets::CommandControl *> &commandControls,
                          const QList<Gadgets::FavoriteControl *> &favoriteControls,
                          const NavigationIcon &icon);
    void updateSliders(int selectedSegment) const;
    void reorderIcons(const QList<int> &ids);

    // ---- Favorites ----
    QList<FavoriteWindow *> favorites() const { return m_favorites; }
    FavoriteWindow *getFavoriteById(int deviceId) const;
    void addFavorite(int deviceId, int subDeviceId);
    void addFavorite(int deviceId, int subDeviceId, const QPoint &point, bool centre, bool onTop,
                     int scalePercent);
    void initFavoriteContextMenu();
    void setFavoriteContextMenuTexts();
    QMenu *favoriteContextMenu() const { return m_favoriteContextMenu; }
    // The favorite window the context menu was opened on last; null when it is gone.
    FavoriteWindow *contextMenuWindow() const;

    // ---- Names and user settings ----
    // The name as it is kept: trimmed, without control characters.
    static QString sanitizedName(const QString &text);
    void setDeviceName(int deviceId, int subDeviceId, const QString &text);
    void saveSettings();
    void scheduleSaveSettings();
    void loadUserSettings(const Devices::UserDeviceSettings &settings, int pageId);

protected:
    NavigationWindow *window() const { return m_window; }
    Gadgets::NavigationControl *navigationControl() const { return m_navigationControl; }
    // The main window's navigation controller as an object, or null.
    QObject *navigationControllerObject() const;
    // Runs the menu at a global point; the favorite context menu's request goes
    // through it (tests replace it, as no test waits on a modal menu).
    virtual void execContextMenu(QMenu *menu, const QPoint &globalPoint);

    QList<Devices::BaseDevice *> m_devices;
    QList<NavigationIcon> m_icons;
    Gadgets::NavigationControl *m_navigationControl;
    NavigationWindow *m_window;
    QMenu *m_favoriteContextMenu;
    int m_contextMenuDeviceId;
    DriversMap m_drivers;
    QList<FavoriteWindow *> m_favorites;
    QAction *m_alwaysOnTopAction;
    QAction *m_refreshAction;
    QAction *m_showMainWindowAction;
    QAction *m_removeFavoriteAction;
    QAction *m_quitAction;

private Q_SLOTS:
    void onContextMenuRequest(QPoint point);
    void onFavoriteElementClick(Kelvora::Gadgets::SvgElement *const element);
    void onFavoriteElementPress(Kelvora::Gadgets::SvgElement *const element);
    void onFavoriteElementRelease(Kelvora::Gadgets::SvgElement *const element);
    void onLabelRefreshClicked(int segment);
    void onLabelTextChanged(int segment, bool &canChange);
    void onFavoriteTextChanged(bool &canChange);
    void onCarouselIndexChanged(int index);
    void onCarouselMovementEnded();
    void onSliderValueChanged();
    void onFavoriteClosing();
    void onFavoriteMoved();
    void onFavoriteResized();
    void onFavoriteRefresh();
    void onShowMainWindow();
    void onFavoriteClose();
    void onFavoriteSetOnTop();

private:
    int serverIdOf(const QuorinDriver::Driver *driver) const;
    FavoriteWindow *favoriteOfSender() const;
    FavoriteWindow *favoriteOf(int deviceId, int subDeviceId) const;
    void askNavigationController(const char *member) const;
    // The gadget is quitting (the application's "isShuttingDown" property, or Qt's own
    // closing down): closing favorites then saves nothing.
    static bool isShuttingDown();

    // The devices' incoming WHERE texts (their own and the second forms) to their indices,
    // made again whenever the device list is another one.
    const QHash<QString, QList<int>> &incomingWhereIndex() const;

    mutable QList<Devices::BaseDevice *> m_whereIndexDevices;
    mutable QHash<QString, QList<int>> m_whereIndex;
    mutable bool m_whereIndexValid = false;

    // The window of the last context-menu request (the menu acts on it alone).
    QPointer<FavoriteWindow> m_contextMenuWindow;
    // Favorites are being closed by closeConfiguration(): their closes save nothing.
    bool m_closingConfiguration;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
