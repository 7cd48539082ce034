#pragma once

#include "gadget/shell/BaseController.h"
#include "gadgets/CommandControl.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace Kelvora {
namespace Devices {
class ScheduledScenarioItem;
}

namespace DeviceControl {
namespace Controllers {

/*
 * The scenarios page: scenario module commands (1002), Scenario PLUS programs (1003)
 * and scheduled scenarios (9002, four CEN or CEN PLUS push-button items).
 *
 * A click on a scenario's icon opens its command control (START, STOP, ENABLE, DISABLE
 * as the device has them). The bus commands go out on the press, while the button is
 * held (every 500 ms) and on its release:
 * - 1002: START runs the scenario at the release;
 * - 1003: START starts the program chosen by the slider at the press, STOP stops it,
 *   both at the release;
 * - 9002: the held button's item sends its CEN or CEN PLUS pressure, extended pressure
 *   and release actions.
 * One hold at a time for the whole page (main window and favorites): a press while one
 * is held is ignored.
 *
 * A hold also ends without a release: when its window loses the focus, when the wheel's
 * command control closes or the page changes (a hold on the wheel), when its favorite
 * closes, when the project is unloaded, and after MAX_HOLD_TIME. Such an end sends what
 * ends the push-button pressure already on the bus (the CEN release, the CEN PLUS
 * extended release) and starts nothing: no scenario or program is run.
 *
 * The page listens to no bus frame: a scenario's status only tells whether its gateway
 * is connected.
 */
class ScenariosController : public BaseController
{
    Q_OBJECT

public:
    static const QString START_BUTTON_ID;
    static const QString STOP_BUTTON_ID;
    static const QString ENABLE_BUTTON_ID;
    static const QString DISABLE_BUTTON_ID;
    // Highest CEN push button that gets the hold and release actions.
    static const int EVOLVED_CEN_MAX_NUMBER;
    // The interval of the hold timer.
    static const int HOLD_INTERVAL;
    // The longest hold; it then ends as a lost release does.
    static const int MAX_HOLD_TIME;

    explicit ScenariosController(NavigationWindow *window);
    ~ScenariosController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    QString elementsSuffix() const override;

    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void handleFavoriteElementPress(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void handleFavoriteElementRelease(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void handleFavoriteClose(FavoriteWindow *window) override;
    void pageChanged() override;
    void closeConfiguration() override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void updateControlsCache() override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    void initializeFavorite(FavoriteWindow *window) override;

    void handleElementPress(const QString &buttonId, int deviceId, int level);
    void handleElementRelease();
    void handleScenarioRelease();
    void handleScenarioPlusRelease();
    void handleScheduledScenarioPress();
    void handleScheduledScenarioRelease();
    void handleScheduledScenarioTimerTick();
    void handleScheduledCenPress(const Devices::ScheduledScenarioItem &item);
    void handleScheduledCenRelease(const Devices::ScheduledScenarioItem &item);
    void handleScheduledCenTimerTick(const Devices::ScheduledScenarioItem &item);
    void handleScheduledCenPlusPress(const Devices::ScheduledScenarioItem &item);
    void handleScheduledCenPlusRelease(const Devices::ScheduledScenarioItem &item);
    void handleScheduledCenPlusTimerTick(const Devices::ScheduledScenarioItem &item);
    void getButtonsForDevice(QList<Gadgets::CommandControl::ButtonData> &buttons,
                             const Devices::BaseDevice *device) const;
    void setScenarioEditor(const Devices::BaseDevice *device, int segment);
    void setScenarioPlusEditor(const Devices::BaseDevice *device, int segment);
    void setScheduledScenarioPlusEditor(const Devices::BaseDevice *device, int segment);
    void updateNavigationIcons();
    // Ends a hold that lost its release (see the class comment); nothing when none is held.
    void cancelHold();

    Gadgets::CommandControl *commandControl() const { return m_commandControl; }
    int selectedDeviceId() const { return m_selectedDeviceId; }
    bool isHolding() const { return m_holdTimer.isActive(); }
    int holdTime() const { return m_holdTime; }
    const Devices::BaseDevice *pressedDevice() const { return m_pressedDevice; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void onElementPress(Kelvora::Gadgets::SvgElement *const element);
    void onElementRelease(Kelvora::Gadgets::SvgElement *const element);
    void onTimerTick();
    void onCommandControlClosed();

private:
    QList<Gadgets::CommandControl::ButtonData> buttonsForDevice(const Devices::BaseDevice *device) const;
    void openEditor(const Devices::BaseDevice *device, int segment);
    // The item of the held button of the pressed scheduled scenario, when present.
    bool pressedItem(Devices::ScheduledScenarioItem &item) const;
    QuorinDriver::OpenDriver *pressedDriver() const;
    // Forgets the hold: timer, device, button, time and level.
    void resetHold();
    // The hold came from the wheel.
    bool isWheelHold() const;

    Gadgets::CommandControl *m_commandControl;
    int m_selectedDeviceId;
    Devices::BaseDevice *m_pressedDevice;
    QString m_pressedButtonId;
    QTimer m_holdTimer;
    int m_holdTime;
    int m_pressLevel;
    // The favorite window of the hold; null for a hold on the wheel.
    QPointer<FavoriteWindow> m_pressedFavorite;
    bool m_pressedOnFavorite;
    // The wheel, while it exists (it may go before the page at shut-down).
    QPointer<Gadgets::NavigationControl> m_wheel;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
