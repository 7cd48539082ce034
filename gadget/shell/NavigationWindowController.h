#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Devices {
class GuiProperties;
class WebServerDevice;
}

namespace DeviceControl {

/*
 * What the main window and the pages ask of the controller that drives the window (the
 * navigation controller, which the program makes). The window creates the controller
 * through the factory set with NavigationWindow::setControllerFactory(), owns it, and
 * calls initialize() at once.
 */
class NavigationWindowController
{
public:
    virtual ~NavigationWindowController() = default;

    virtual void initialize() = 0;
    virtual void retranslateUi() = 0;
    virtual void handleFullScreenExit() = 0;
    virtual void onContextMenuRequest(const QPoint &position) = 0;
    // The user's settings changed (a copy of the settings before the change).
    virtual void settingsChanged(const Devices::GuiProperties &previous) = 0;
    // A second start of the program handed its arguments over (the first is the program
    // path; relative paths belong to the second start's working folder): the project
    // file named there is loaded as the temporary project when it is a valid one.
    virtual void handleStartRequest(const QStringList &arguments, const QString &workingDirectory) = 0;
    // The gateway with this device id as the gateways page holds it, or null (the energy
    // page reads a gateway's clock through it).
    virtual Devices::WebServerDevice *webServerDevice(int id) const = 0;
};

} // namespace DeviceControl
} // namespace Kelvora
