#pragma once

#include "devices/DeviceType.h"
#include "driver/Message.h"
#include "driver/UserMessages/LoadManagementMessage.h"
#include "gadget/controllers/BaseDataControlsController.h"
#include "gadget/controllers/models/EnergyDataConversation.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include <functional>

class QTimer;

namespace Kelvora {
namespace Devices {
class EnergyDevice;
class EnergyDeviceCache;
} // namespace Devices
namespace Gadgets {
class EnergyDataContainer;
class EnergyDataViewControl;
class NavigationControl;
namespace Models {
class EnergyDataTariffModel;
}
} // namespace Gadgets

namespace DeviceControl {
namespace Models {
class EnergyDeviceInfo;
}

namespace Controllers {

/*
 * The energy page: one wheel icon per energy meter of the project (its instant reading
 * as the icon value), a data window per meter in the carousel and, for a meter with a
 * favorite, a second one beside the favorite window.
 *
 * Bus side. A meter of the newer energy interface sends its readings by itself once its
 * updates are started (AUTO_UPDATE_TIME_START) until they are stopped; the page starts
 * them while the page is open or the meter has a favorite. A meter without that
 * interface is polled every AUTO_UPDATE_TIMER_MILLISECONDS instead, under the same
 * rule. Which kind a meter is, is found out by a probe at its first status refresh: an
 * answer to the start or stop request proves the newer interface. A meter that answers
 * a start with 0 is started again, at most once per AUTO_UPDATE_RESTART_INTERVAL_MS.
 *
 * Data windows ask their meter for its history only through their request button (a
 * day per hour, a month per day and per hour with its total and average, twelve month
 * totals); each answer is filed in the meter's cache, whatever became of the window,
 * and is shown when the window still shows the view it asked for. Changing the view
 * shows what the cache holds. A request's answers are awaited for 20 s after the last
 * one; then the window shows the cache again. "Last updated" is always the time the
 * shown data arrived.
 *
 * Caches are kept per gateway and meter number; values are stored as the bus gives
 * them and converted (kilowatts, the meter's volume unit, money at the meter's tariff)
 * only for display, with LABELS_NUMBER_PRECISION decimals.
 *
 * "Now" of a meter is its gateway's clock when known, else the local clock.
 */
class EnergyDevicesController : public BaseDataControlsController
{
    Q_OBJECT

public:
    using Response = Models::EnergyDataConversation::Response;
    using ConsumptionData = QList<QPair<QString, QList<double>>>;
    using Clock = std::function<QDateTime()>;
    using CacheKey = QPair<int, int>; // gateway id, meter number

    static const int HOURS_PER_DAY;
    static const int MONTHS_PER_YEAR;
    static const int MAX_DAYS_PER_MONTH;
    static const int AUTO_UPDATE_TIMER_MILLISECONDS;
    static const int AUTO_UPDATE_TIME_START;
    static const int AUTO_UPDATE_TIME_STOP;
    static const int AUTO_UPDATE_TIME_MIN;
    static const int AUTO_UPDATE_TIME_MAX;
    static const int LABELS_NUMBER_PRECISION;
    static const double ENERGY_INSTANT_DATA_MIN_VALUE;
    static const double ENERGY_INSTANT_DATA_MAX_VALUE;
    static const double ENERGY_INSTANT_DATA_VALUE_STEP;
    static const QString ENERGY_TARIFF_TABLE_CONTROL_ID;
    static constexpr int AUTO_UPDATE_RESTART_INTERVAL_MS = 30000;

    explicit EnergyDevicesController(NavigationWindow *window);
    ~EnergyDevicesController() override;

    // ---- Page ----
    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void pageChanged() override;
    void settingsLoaded() override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void updateControlsCache() override;
    void retranslateUi() override;
    void fillSettingsForDevice(Devices::UserDeviceSettings &settings, int pageId,
                               const Devices::BaseDevice *device) override;
    void loadSettingsForDevice(const Devices::UserDeviceSettings &settings, int pageId,
                               Devices::BaseDevice *device) override;
    void aboutToQuit() override;
    void closeConfiguration() override;
    void onFullScreen() override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    void initializeFavorite(FavoriteWindow *window) override;
    void handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted) override;
    void handleCarouselIndexChanged(int index) override;
    void handleCarouselMovementEnded() override;
    void handleFavoriteClose(FavoriteWindow *window) override;

    // ---- Listener ----
    void loadManagementMessageReceived(const QuorinDriver::OpenDriver *driver,
                                       const QuorinDriver::UserMessages::LoadManagementMessage &message,
                                       const QuorinDriver::Message &source, bool isMonitor) override;
    void receivedDataProgress(const QuorinDriver::OpenDriver *driver, QuorinDriver::QuorinEnums::SystemType system,
                              QuorinDriver::QuorinEnums::DimensionType dimension, const QString &where,
                              double minimum, double maximum, double value, int decimals) override;

    // ---- Auto-update ----
    bool shouldAutoUpdateDevice(const Devices::BaseDevice *device) const;
    void startAutoUpdate(bool start, bool consultPage, bool force, QuorinDriver::Message::Priority priority);
    void startAutoUpdateForDevice(const Devices::BaseDevice *device, bool start, bool force,
                                  QuorinDriver::Message::Priority priority);
    void startAutoUpdateForNewInterface(const Devices::BaseDevice *device, bool start, bool force,
                                        QuorinDriver::Message::Priority priority);
    void startAutoUpdateForOldInterface(const Devices::BaseDevice *device, bool start);
    void manageAutoUpdateTimerActiveness();
    void requestInstantEnergyData(const Devices::EnergyDevice *device) const;
    // Restarts now shorter than this apart are put off (tests make it short).
    void setAutoUpdateRestartInterval(int msecs);

    // ---- Look-ups ----
    Models::EnergyDeviceInfo *infoForDevice(const Devices::BaseDevice *device) const;
    Models::EnergyDeviceInfo *infoForDialog(const Gadgets::EnergyDataContainer *dialog) const;
    static QList<Response> loadMessageTypeToResponseType(
            QuorinDriver::UserMessages::LoadManagementMessage::LoadMessageType type);
    QList<Gadgets::EnergyDataContainer *> energyControls(int id) const;
    void enableEnergyDataViewControls(int id, bool enable);
    void setReceivedDataProgress(Models::EnergyDeviceInfo *info, double minimum, double maximum, double value,
                                 int decimals);
    static QString energyDeviceIconName(Devices::DeviceType type);
    void updateNavigationIcons();
    void clearEnergyDevicesInfo();
    void clearDevicesInfo();
    void onDevicesConfigurationClosed();

    // ---- Time base ----
    QDateTime energyDeviceCurrentDate(const Devices::EnergyDevice *device) const;
    bool energyDeviceDateBounds(const Devices::EnergyDevice *device, QDateTime &now, QDateTime &dailyMin,
                                QDateTime &monthlyMin) const;
    void setEnergyDateBounds(const Devices::EnergyDevice *device, Gadgets::EnergyDataContainer *window);
    // The local clock used when a meter's gateway has no clock (tests set their own).
    void setClock(const Clock &clock);

    // ---- Windows and display ----
    void initializeEnergyDataContainer(Gadgets::EnergyDataContainer *window, const Devices::EnergyDevice *device);
    void updateInstantEnergyDataInDialog(Gadgets::EnergyDataContainer *window, const Devices::EnergyDevice *device);
    void getEnergyDataCache(Gadgets::EnergyDataContainer *window);
    void updateMonthTotalEnergyData(Models::EnergyDeviceInfo *info, int year, int month, int value);
    bool updateAnnualEnergyDataIfNeeded(Models::EnergyDeviceInfo *info, int year, int month, int value);
    void setAnnualEnergyData(Gadgets::EnergyDataContainer *window, const Devices::EnergyDevice *device,
                             const QDate &start, const QDate &end, const QHash<QDate, int> &monthTotals, int total,
                             const QDateTime &lastUpdated);
    static void valuePairs(ConsumptionData &pairs, const QStringList &labels, const QList<int> &values, int dataType,
                           const Devices::EnergyDevice *device);
    static const QStringList &hours();
    static QStringList daysInMonth(const QDate &date);
    static QStringList monthsInYear(const QDate &start, const QDate &end, bool withYear);

    // ---- Units ----
    static double openFrameToDefaultGuiMeasureQuotient(Devices::DeviceType type);
    static double defaultGuiToUserDefinedMeasureQuotient(int unit);
    static double energyValueQuotient(int dataType, Devices::DeviceType type, int unit, double tariff);
    static double energyValueQuotient(int dataType, const Devices::EnergyDevice *device);
    static double convertedEnergyValue(double value, int dataType, Devices::DeviceType type, int unit,
                                       double tariff);
    static double convertedEnergyValue(double value, int dataType, const Devices::EnergyDevice *device);
    static QString valueFormat(int unit);
    static QString valueFormat(const Devices::EnergyDevice *device);
    static QString formattedValue(double value);

    void retranslateTariffTable();
    void updateDataControlsResize();
    void requestRedrawCurrentCarouselChart();
    void initializeFavoriteDataControl(FavoriteWindow *window);

    // ---- State, for the page's callers and tests ----
    Devices::EnergyDevice *energyDevice(int id) const;
    Gadgets::EnergyDataContainer *carouselDialog(int id) const;
    Gadgets::EnergyDataContainer *favoriteDialog(int id) const;
    Devices::EnergyDeviceCache *cache(int gatewayId, int meterNumber) const;
    int cacheCount() const { return m_caches.size(); }
    const QList<Models::EnergyDeviceInfo *> &devicesInfo() const { return m_devicesInfo; }
    QTimer *autoUpdateTimer() const { return m_autoUpdateTimer; }
    Gadgets::Models::EnergyDataTariffModel *tariffModel() const { return m_tariffModel; }
    bool isPageActive() const { return m_isPageActive; }
    // The carousel chart was redrawn this many times (each an updateControlsScale()).
    int chartRedrawCount() const { return m_chartRedraws; }

private Q_SLOTS:
    void updateOldInterfaceDeviceInstantData();
    void onGetEnergyData();
    void onGetEnergyDataCache();
    void onEnergyTariffItemDataChanged(int id);
    void onDataControlResizeFinished();
    void redrawCurrentCarouselChart();
    void onNewInterfaceAutoUpdateResponseTimedOut();
    void onDataResponseTimedOut();
    void onAllResponsesReceived();

private:
    void requestEnergyData(Models::EnergyDeviceInfo *info, Gadgets::EnergyDataContainer *sender);
    void handleTotalsAndSeries(Models::EnergyDeviceInfo *info,
                               const QuorinDriver::UserMessages::LoadManagementMessage &message);
    void handleCurrentDayTotal(Models::EnergyDeviceInfo *info, const QList<int> &values);
    void handleDayPerHour(Models::EnergyDeviceInfo *info,
                          const QuorinDriver::UserMessages::LoadManagementMessage &message);
    void handleMonthPerDay(Models::EnergyDeviceInfo *info,
                           const QuorinDriver::UserMessages::LoadManagementMessage &message);
    void handleMonthPerHour(Models::EnergyDeviceInfo *info,
                            const QuorinDriver::UserMessages::LoadManagementMessage &message);
    // The answer is shown in the conversation's window: it awaits the flag, the window
    // still exists and shows the view that was asked for.
    Gadgets::EnergyDataContainer *shownIn(const Models::EnergyDeviceInfo *info, int response) const;
    // The meter's "now" for filing answers: its gateway's clock or the local one, with or
    // without a status.
    QDateTime referenceDateTime(const Devices::EnergyDevice *device) const;
    QDateTime localNow() const;
    QString whereOf(const Devices::BaseDevice *device) const;
    int indexOfInfo(const Models::EnergyDeviceInfo *info) const;
    void restartAutoUpdate(Models::EnergyDeviceInfo *info);
    void clearAutoUpdateRestarts();
    Devices::EnergyDeviceCache *cacheOf(const Devices::EnergyDevice *device) const;

    QTimer *m_autoUpdateTimer;
    QMap<CacheKey, Devices::EnergyDeviceCache *> m_caches;
    QList<Models::EnergyDeviceInfo *> m_devicesInfo;
    bool m_isPageActive;
    Gadgets::Models::EnergyDataTariffModel *m_tariffModel;

    Clock m_clock;
    // When a meter answering 0 was last started again, and the start put off, per meter.
    QMap<const Models::EnergyDeviceInfo *, QElapsedTimer> m_autoUpdateRestarts;
    QMap<const Models::EnergyDeviceInfo *, QTimer *> m_pendingRestarts;
    int m_autoUpdateRestartInterval;
    QTimer *m_redrawTimer;
    int m_chartRedraws;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
