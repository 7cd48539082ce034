#pragma once

#include <QPoint>
#include <QString>

namespace Kelvora {
namespace Devices {
class GuiProperties;
}

namespace DeviceControl {

/*
 * What the main window asks of the controller that drives it (the navigation
 * controller). The window creates the controller through the factory set with
 * NavigationWindow::setControllerFactory(), owns it, and calls initialize() at once.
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
    // A project file handed over by a second start of the program (an absolute path):
    // loaded as the temporary project when it is a valid one.
    virtual void setTemporaryDevicesConfiguration(QString filePath) = 0;
};

} // namespace DeviceControl
} // namespace Kelvora
