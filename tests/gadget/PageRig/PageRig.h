#pragma once

/*
 * The page test rig: what a page controller test needs to drive one page as the gadget
 * does, offscreen.
 *
 *   PageRig::Rig rig;                       // main window, wheel, two gateways' drivers
 *   auto project = PageRig::smallProject(); // gateways 1 and 2, a few lights (ids below)
 *   LightsController page(rig.window());
 *   rig.attach(&page);                      // listener of both drivers, setDrivers, initialize
 *   page.loadDevices(project.get());
 *   rig.showPage(page.controlledPageId());  // the wheel shows the page
 *   rig.driver(1)->inject("*1*1*15##");     // a frame on gateway 1's monitor connection
 *   QCOMPARE(rig.driver(1)->frames(), ...); // the frames the page sent, with priorities
 *
 * - Drivers: RecordingDriver (the real OpenDriver; sendMessage records). Gateway ids 1
 *   and 2 are in rig.drivers().
 * - The navigation controller is a stand-in (RigNavigationController) that counts what
 *   the controllers ask of it: immediate and delayed saves, discovery, quit.
 * - Message boxes: answered by the rig with rig.m_boxAnswer (0 by default) and recorded
 *   in rig.m_boxes; no real box ever opens.
 * - Settings: the gadget's settings are reset when the rig is made and when it goes, and
 *   no per-user file is read from anywhere but the test's private home.
 *
 * Call PageRig::initialize() once in initTestCase() (theme, QML types, software rendering).
 */

#include "RecordingDriver.h"

#include "devices/Configuration.h"
#include "gadget/shell/BaseController.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/NavigationWindowController.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <memory>

namespace Kelvora {
namespace DeviceControl {
class NavigationWindow;
}
namespace Gadgets {
class NavigationControl;
}
} // namespace Kelvora

namespace PageRig {

void initialize();

// Records of smallProject(), by id.
struct SmallProjectIds
{
    int gateway1 = 0;
    int gateway2 = 0;
    int kitchen = 0;     // light 15 (area 1, point 5) on gateway 1, groups 3 and 7
    int hall = 0;        // light 21 on gateway 1, pul 1
    int garden = 0;      // light 31 on gateway 2
    int lightsGroup = 0; // the project's own group device #3 (private bus: "#3#3") on gateway 1
};

// Gateway 1 (fixed address) and gateway 2 (dynamic), the lights above.
std::unique_ptr<Kelvora::Devices::Configuration> smallProject(SmallProjectIds *ids = nullptr);

// Stands in for the navigation controller of the main window.
class RigNavigationController : public QObject, public Kelvora::DeviceControl::NavigationWindowController
{
    Q_OBJECT

public:
    void initialize() override { }
    void retranslateUi() override { }
    void handleFullScreenExit() override { }
    void onContextMenuRequest(const QPoint &) override { }
    void settingsChanged(const Kelvora::Devices::GuiProperties &) override { }
    void handleStartRequest(const QStringList &, const QString &) override { }
    Kelvora::Devices::WebServerDevice *webServerDevice(int) const override { return nullptr; }

    Q_INVOKABLE void saveUserConfiguration() { ++m_saves; }
    Q_INVOKABLE void scheduleSaveUserConfiguration() { ++m_scheduledSaves; }
    Q_INVOKABLE void discoverIfNeeded() { ++m_discoveries; }

public Q_SLOTS:
    void onQuit() { ++m_quits; }

public:
    int m_saves = 0;
    int m_scheduledSaves = 0;
    int m_discoveries = 0;
    int m_quits = 0;
};

class Rig
{
public:
    Rig();
    ~Rig();

    Rig(const Rig &) = delete;
    Rig &operator=(const Rig &) = delete;

    Kelvora::DeviceControl::NavigationWindow *window() const { return m_window.get(); }
    Kelvora::Gadgets::NavigationControl *wheel() const;
    RigNavigationController *navigation() const;
    RecordingDriver *driver(int gatewayId) const { return m_drivers.value(gatewayId); }
    Kelvora::DeviceControl::Controllers::BaseController::DriversMap drivers() const;

    // Listener of every driver, the drivers map, initialize().
    void attach(Kelvora::DeviceControl::Controllers::BaseController *controller);
    void detach(Kelvora::DeviceControl::Controllers::BaseController *controller);
    // The wheel shows that page (0: the home page).
    void showPage(int pageId);

    QList<Kelvora::DeviceControl::MessageBoxes::Request> m_boxes;
    int m_boxAnswer = 0;

private:
    QMap<int, RecordingDriver *> m_drivers;
    std::unique_ptr<Kelvora::DeviceControl::NavigationWindow> m_window;
    QList<Kelvora::DeviceControl::Controllers::BaseController *> m_attached;
};

} // namespace PageRig
