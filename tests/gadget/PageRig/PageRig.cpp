/*
 * Puts a page controller between a real navigation window and two recording drivers, without a
 * display or a gateway. The constructor installs process-wide hooks for message boxes and the
 * navigation controller, then makes the window; the destructor takes them out again, so a later
 * rig starts clean. attach() connects a controller to both drivers, and detach() undoes the
 * listening, whether the test, the controller's own destruction or the rig's end asks for it.
 * initialize() has to run before the first rig is made.
 */
#include "PageRig.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/shell/GraphicsBackend.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/QmlTypes.h"
#include "gadget/shell/Settings.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/ThemeProvider.h"

namespace PageRig {

using namespace Kelvora;
using Kelvora::DeviceControl::MessageBoxes;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::DeviceControl::Settings;

void initialize()
{
    // Qt Quick reads this variable when it loads its scene graph, so it is set before any window
    // exists. A backend already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    DeviceControl::GraphicsBackend::select();
    Gadgets::ThemeProvider::initResources();
    DeviceControl::registerQmlTypes();
}

std::unique_ptr<Devices::Configuration> smallProject(SmallProjectIds *ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    SmallProjectIds local;
    // A caller that passes null still needs the ids inside this function, because the gateway ids
    // are the parents of the lights; they then go to the local copy.
    SmallProjectIds &id = ids ? *ids : local;
    // The properties carry -1 as id, and the id used from here on is the one addDevice() returns.
    // Both gateways go in first to match the rig's drivers, which are keyed 1 and 2.
    id.gateway1 = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("127.0.0.1"), 20001, 0, 0, QStringLiteral("12345")),
            false, QStringLiteral("Ground floor")));
    id.gateway2 = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(1, DeviceNetworkAddress::IP_DEFAULT_VALUE, 20000, 2, 48213,
                                     QStringLiteral("987654321")),
            true, QStringLiteral("First floor")));
    id.kitchen = project->addDevice(
            id.gateway1, new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                      DeviceAddress(1, 5, DeviceAddress::LEVEL_PRIVATE_RISER,
                                                                    -1, 0, { 3, 7 }),
                                                      QStringLiteral("Kitchen")));
    id.hall = project->addDevice(
            id.gateway1, new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                      DeviceAddress(2, 1, DeviceAddress::LEVEL_PRIVATE_RISER,
                                                                    -1, 1),
                                                      QStringLiteral("Hall")));
    id.garden = project->addDevice(
            id.gateway2, new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                      DeviceAddress(3, 1, DeviceAddress::LEVEL_PRIVATE_RISER,
                                                                    -1, 0),
                                                      QStringLiteral("Garden")));
    id.lightsGroup = project->addDevice(
            id.gateway1, new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                      DeviceAddress(DeviceAddress::ADDRESS_GR, 3, 3, -1, 0),
                                                      QStringLiteral("Downstairs")));
    return project;
}

Rig::Rig()
{
    // Done before the window is made, so that settings left by an earlier test cannot shape it.
    Settings::resetForTests();
    // The handler holds this rig's address, which is why the destructor must remove it.
    // m_boxAnswer is read when a box is asked for, so a test can change the answer between two
    // boxes.
    MessageBoxes::setHandler([this](const MessageBoxes::Request &request) {
        m_boxes.append(request);
        return m_boxAnswer;
    });
    m_drivers.insert(1, new RecordingDriver());
    m_drivers.insert(2, new RecordingDriver());
    NavigationWindow::setControllerFactory(
            [](NavigationWindow *) { return new RigNavigationController(); });
    m_window = std::make_unique<NavigationWindow>();
}

Rig::~Rig()
{
    // detach() removes entries from m_attached, so the loop runs over a copy. It comes before the
    // drivers are deleted because detach() still calls them.
    const QList<DeviceControl::Controllers::BaseController *> attached = m_attached;
    for (DeviceControl::Controllers::BaseController *controller : attached)
        detach(controller);
    qDeleteAll(m_drivers);
    m_window.reset();
    NavigationWindow::setControllerFactory(nullptr);
    MessageBoxes::setHandler(nullptr);
    Settings::resetForTests();
}

Gadgets::NavigationControl *Rig::wheel() const
{
    return m_window->navigationContainer()->navigationControl();
}

RigNavigationController *Rig::navigation() const
{
    return dynamic_cast<RigNavigationController *>(m_window->navigationController());
}

DeviceControl::Controllers::BaseController::DriversMap Rig::drivers() const
{
    // Same ids and same drivers in the map type that controllers take; the rig still owns the
    // drivers.
    DeviceControl::Controllers::BaseController::DriversMap map;
    for (auto it = m_drivers.cbegin(); it != m_drivers.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

void Rig::attach(DeviceControl::Controllers::BaseController *controller)
{
    // Listening starts before initialize(), so frames or events that a test's responder raises
    // during it already reach the controller.
    for (RecordingDriver *driver : m_drivers)
        driver->registerListener(controller);
    controller->setDrivers(drivers());
    controller->initialize();
    // Attaching a controller again repeats its set-up but adds no second entry or connection. The
    // window is the connection's context, so a controller that outlives the rig no longer calls
    // back into it.
    if (!m_attached.contains(controller)) {
        m_attached.append(controller);
        // A controller that goes first stops listening.
        QObject::connect(controller, &QObject::destroyed, m_window.get(),
                         [this, controller]() { detach(controller); });
    }
}

void Rig::detach(DeviceControl::Controllers::BaseController *controller)
{
    for (RecordingDriver *driver : m_drivers)
        driver->unregisterListener(controller);
    m_attached.removeAll(controller);
}

void Rig::showPage(int pageId)
{
    wheel()->setCurrentPageId(pageId);
}

} // namespace PageRig
