#pragma once

#include "gadget/shell/BaseController.h"
#include "gadgets/CommandControl.h"
#include "gadgets/Models/NavigationIcon.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class QTimer;

namespace Kelvora {
namespace Devices {
class ThermoregulationDevice;
}

namespace DeviceControl {
namespace Controllers {

/*
 * The thermoregulation page: temperature probes, the zones of the 99-zone and of the
 * 4-zone central units, and the air conditioners.
 *
 * Probes and zones show their measured temperature on the wheel, air conditioners their
 * picture. The 99-zone zones and the advanced air conditioners have a set-point slider.
 * A click on a device opens its first command control (zone status and fan coil, or the
 * air conditioner's mode, speed and swing); a first-level button opens the second
 * control with its choices, which send the command. A basic air conditioner opens a page
 * of its own with one icon per stored command; each command goes to the bus as a
 * scenario of the air conditioner's scenario module.
 *
 * Temperatures are Celsius on the bus and in the devices; only what is shown (icon
 * texts, wheel and favorite sliders) follows the user's unit. A set-point chosen by the
 * user is rounded to the device's step.
 *
 * An acknowledged or refused zone command (status or manual set-point) is followed,
 * UPDATE_STATUS_DELAY ms after the last answer, by one status request of that zone: one
 * timer per zone and kind of request.
 */
class ThermoregulationController : public BaseController
{
    Q_OBJECT

public:
    enum StatusUpdateType { UpdateZoneStatus = 1, UpdateSetpoint = 2 };

    static constexpr int UPDATE_STATUS_DELAY = 1500;

    static const QString FAN_BUTTON_ID;
    static const QString FAN_LOW_BUTTON_ID;
    static const QString FAN_MEDIUM_BUTTON_ID;
    static const QString FAN_HIGH_BUTTON_ID;
    static const QString FAN_SILENT_BUTTON_ID;
    static const QString FAN_AUTO_BUTTON_ID;
    static const QString MODE_BUTTON_ID;
    static const QString MODE_OFF_BUTTON_ID;
    static const QString MODE_HEATING_BUTTON_ID;
    static const QString MODE_COOLING_BUTTON_ID;
    static const QString MODE_FAN_BUTTON_ID;
    static const QString MODE_DRY_BUTTON_ID;
    static const QString MODE_AUTO_BUTTON_ID;
    static const QString STATUS_BUTTON_ID;
    static const QString STATUS_PROTECT_BUTTON_ID;
    static const QString STATUS_OFF_BUTTON_ID;
    static const QString STATUS_MANUAL_BUTTON_ID;
    static const QString STATUS_AUTO_BUTTON_ID;
    static const QString START_BUTTON_ID;
    static const QString SWING_BUTTON_ID;
    static const QString SWING_ON_BUTTON_ID;
    static const QString SWING_OFF_BUTTON_ID;

    using ButtonData = Gadgets::CommandControl::ButtonData;
    using ThermoregulationDevice = Devices::ThermoregulationDevice;

    explicit ThermoregulationController(NavigationWindow *window);
    ~ThermoregulationController() override;

    // ---- Overrides ----
    int controlledPageId() const override;
    int controlledPageType() const override;
    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    bool handleRequestOriginalIcons() override;
    bool handleBackButtonClicked() override;
    bool handleIconsReordered() override;
    void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void handleFavoriteSliderChanged(FavoriteWindow *window) override;
    void updateStatus(int serverId) override;
    void settingsChanged(const Devices::GuiProperties &previous) override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void updateControlsCache() override;
    void fillSettingsForDevice(Devices::UserDeviceSettings &settings, int pageId,
                               const Devices::BaseDevice *device) override;
    void loadSettingsForDevice(const Devices::UserDeviceSettings &settings, int pageId,
                               Devices::BaseDevice *device) override;
    void closeConfiguration() override;
    void handleKeyPress(const QKeyEvent *event) override;
    void handleKeyRelease(const QKeyEvent *event) override;
    void setDeviceIconName(int deviceId, int subDeviceId, const QString &name) override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    Gadgets::RendererContainer *favoriteIconRenderer() const override;
    void initializeFavorite(FavoriteWindow *window) override;
    void handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted) override;
    QString elementsSuffix() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    bool canAddFavoriteFor(int deviceId, int subDeviceId) const override;
    int getDeviceIdFromUniquieId(int uniqueId) const override;
    int getSubDeviceIdFromUniquieId(int uniqueId) const override;
    NavigationIcon getIconForSubDevice(int deviceId, int subDeviceId) const override;
    NavigationIcon getIconByIndex(int index) const override;

    // ---- Listener ----
    void messageReceived(const QuorinDriver::Driver *driver, const QuorinDriver::Message &message,
                         const QuorinDriver::Message &source, bool isMonitor) override;
    void temperatureMessageReceived(const QuorinDriver::OpenDriver *driver,
                                    const QuorinDriver::UserMessages::TemperatureMessage &message,
                                    const QuorinDriver::Message &source, bool isMonitor) override;

    // ---- Page ----
    void updateNavigationIcons();
    void handleSystemIconClicked();
    bool handleDeviceClicked(const NavigationIcon &icon, int segment);
    void clearCommandControls();
    QString getValueFormat(const ThermoregulationDevice *device) const;
    bool willIconExpand(const ThermoregulationDevice *device) const;
    // A set-point in the user's unit for a 99-zone zone or an advanced air conditioner.
    void setDeviceTemperature(int deviceId, double value);
    bool isKeyAllowed(const QKeyEvent *event) const;
    void clearUpdateTimers();

    // ---- Temperature units ----
    static double convertToFarenheit(double celsius);
    static double convertToCelsius(double fahrenheit);
    static bool isFahrenheit();
    // The user's unit: the degree sign and "C" or "F".
    static QString temperatureUnitText();
    static double celsiusToActualTemperature(double celsius);
    static double actualTemperatureToCelsius(double value);
    static double actualTemperatureToRoundedCelsius(double value, double step);

    // ---- Buttons ----
    static NavigationIcon getIconForFanSetup(int value, const ThermoregulationDevice *device = nullptr);
    static NavigationIcon getIconForSpeed(int value, const ThermoregulationDevice *device = nullptr);
    static NavigationIcon getIconForMode(int value, const ThermoregulationDevice *device = nullptr);
    static NavigationIcon getIconForStatus(int value, const ThermoregulationDevice *device = nullptr);
    static NavigationIcon getIconForSwing(int value, const ThermoregulationDevice *device = nullptr);

    static QList<ButtonData> getDeviceButtons(const Devices::BaseDevice *device);
    static QList<ButtonData> getCent4Buttons(const ThermoregulationDevice *device);
    static QList<ButtonData> getCent99Buttons(const ThermoregulationDevice *device);
    static QList<ButtonData> getACAdvancedButtons(const ThermoregulationDevice *device);
    static QList<ButtonData> getACBasicButtons();
    static QList<ButtonData> getFanButtons(const ThermoregulationDevice *device);
    static QList<ButtonData> getSpeedButtons(const ThermoregulationDevice *device);
    static QList<ButtonData> getModeButtons(const ThermoregulationDevice *device);
    static QList<ButtonData> getSwingButtons(const ThermoregulationDevice *device);
    static QList<ButtonData> getStatusButtons(const ThermoregulationDevice *device);
    static QList<ButtonData> getZone99SecondLevelButtons(const QString &buttonId,
                                                         const ThermoregulationDevice *device);
    static QList<ButtonData> getACAdvancedSecondLevelButtons(const QString &buttonId,
                                                             const ThermoregulationDevice *device);

    // ---- Commands ----
    void handleZone4Command1Button(const QString &buttonId, ThermoregulationDevice *device);
    void handleZone99Command1Button(const QString &buttonId, ThermoregulationDevice *device);
    void handleZone99Command2Button(const QString &buttonId, ThermoregulationDevice *device);
    void handleACAdvancedCommand1Button(const QString &buttonId, ThermoregulationDevice *device);
    void handleACAdvancedCommand2Button(const QString &buttonId, ThermoregulationDevice *device);
    void handleACBasicCommand1Button(const QString &buttonId, ThermoregulationDevice *device, int commandId);
    void setFanSpeed(const QString &buttonId, const QString &where, QuorinDriver::OpenDriver *driver);
    void setZoneStatus(const QString &buttonId, const QString &unlockWhere, const QString &commandWhere,
                       double setpoint, QuorinDriver::OpenDriver *driver, ThermoregulationDevice *device);
    int getACMode(const QString &buttonId, ThermoregulationDevice *device) const;
    int getACSpeed(const QString &buttonId, ThermoregulationDevice *device) const;
    int getACSwing(const QString &buttonId, ThermoregulationDevice *device) const;
    void updateUIButtonsForDevice(const Devices::BaseDevice *device);
    void updateAllPossibleCommandIcons(const QList<Gadgets::CommandControl *> &controls,
                                       const QList<Gadgets::FavoriteControl *> &favorites,
                                       const ThermoregulationDevice *device);

    // ---- Basic air conditioners ----
    QList<NavigationIcon> getACBasicCommands(const ThermoregulationDevice *device) const;
    void showACBasicCommands(const Devices::BaseDevice *device);
    bool handleACBasicCommandClicked(const NavigationIcon &icon, int segment);

    // ---- State, for the page's owner and tests ----
    Gadgets::CommandControl *command1Control() const { return m_command1Control; }
    Gadgets::CommandControl *command2Control() const { return m_command2Control; }
    int selectedDeviceId() const { return m_selectedDeviceId; }
    QString expandedItemId() const { return m_expandedItemId; }
    QList<NavigationIcon> commandIcons() const { return m_commandIcons; }
    QHash<int, QString> favoriteExpandedButtons() const { return m_favoriteExpandedButtons; }
    // The timer of a (device, kind), or null.
    QTimer *updateTimer(int deviceId, StatusUpdateType type) const;
    int updateTimersCount() const { return int(m_updateTimers.size()); }
    // The delay of the status refresh after a command: UPDATE_STATUS_DELAY unless a test
    // shortens it; applies to timers started afterwards.
    int updateStatusDelay() const { return m_updateStatusDelay; }
    void setUpdateStatusDelay(int milliseconds) { m_updateStatusDelay = milliseconds; }

    friend size_t qHash(StatusUpdateType type, size_t seed = 0) noexcept
    {
        return ::qHash(int(type), seed);
    }

private Q_SLOTS:
    void onCommand1ElementClick(Kelvora::Gadgets::SvgElement *const element);
    void onCommand2ElementClick(Kelvora::Gadgets::SvgElement *const element);
    void onSliderValueChanged(int sliderIndex);
    void onUpdateStatusTimerTick();

private:
    ThermoregulationDevice *thermoDevice(int deviceId) const;
    // The selected device is a basic air conditioner whose command page is shown.
    bool isBasicAirConditionerSelected() const;
    void showUnitCentralContent();
    void openSecondLevel(const QString &buttonId, const QList<ButtonData> &buttons);
    QString whereOf(const Devices::BaseDevice *device, QuorinDriver::Address::DeviceType type) const;
    QString whereOf(const Devices::BaseDevice *device) const;
    void requestStatusOf(ThermoregulationDevice *device, bool withZoneCommandForm);

    int m_selectedDeviceId;
    QString m_expandedItemId;
    QHash<int, QString> m_favoriteExpandedButtons;
    Gadgets::CommandControl *m_command1Control;
    Gadgets::CommandControl *m_command2Control;
    QList<NavigationIcon> m_commandIcons;
    QHash<QPair<int, StatusUpdateType>, QTimer *> m_updateTimers;
    int m_updateStatusDelay;
    // The wheel, while it exists (it may go before the page at shut-down).
    QPointer<Gadgets::NavigationControl> m_wheel;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
