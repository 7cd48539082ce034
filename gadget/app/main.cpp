// The Sentrel program: a single instance that reads its command line, loads the project
// and the user's settings, shows the navigation wheel and runs until the navigation
// controller's quit.

#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "gadget/app/Application.h"
#include "gadget/app/CommandLine.h"
#include "gadget/app/ControlChannel.h"
#include "gadget/app/NavigationController.h"
#include "gadget/app/StartUp.h"
#include "gadget/shell/GraphicsBackend.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/QmlTypes.h"
#include "gadget/shell/Settings.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/ThemeEngineHandler.h"
#include "gadgets/ThemeProvider.h"
#include "log/Logger.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/WidgetUtilities.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/RightToLeftStyle.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/X11/CompositingManagerWatcher.h"

#include <QDir>
#include <QIcon>
#include <QProcessEnvironment>

#include <cstdio>
#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::Application;
using Kelvora::DeviceControl::CommandLine;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::DeviceControl::Settings;
using Kelvora::DeviceControl::StartUp;
using Kelvora::DeviceControl::Controllers::NavigationController;

int main(int argc, char **argv)
{
    // The gadget's windows need X11 input shapes: on Wayland it runs on XWayland.
    const StartUp::PlatformChoice platform = StartUp::choosePlatform(QProcessEnvironment::systemEnvironment());
    if (platform == StartUp::PlatformNoX) {
        std::fprintf(stderr, "%s\n", qPrintable(StartUp::platformMessage(platform)));
        return 1;
    }
    if (platform == StartUp::PlatformXcb)
        qputenv("QT_QPA_PLATFORM", "xcb");

    Utilities::Globals::installNoDebugOutputMsgHandlerIfNeeded();
    Gadgets::ThemeProvider::initResources();

    // A later start hands its arguments over with absolute paths, so that the running
    // instance finds the files whatever its own working folder.
    StartUp::ArgumentVector arguments(argc, argv, QDir::currentPath());
    const QString key = Utilities::Globals::appKey(QStringLiteral("Sentrel"), QStringLiteral("Kelvora"));
    auto application = std::make_unique<Application>(arguments.argc(), arguments.argv(), key);
    // Qt's own dialogs (the file chooser, its boxes) draw right to left whole.
    Utilities::Localization::RightToLeftStyle::install();
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvora"));
    DeviceControl::registerQmlTypes();
    if (application->isRunning()) {
        if (qEnvironmentVariableIsSet(StartUp::START_REPORT_VARIABLE)) {
            // What the running instance does with the project handed to it, checked here
            // as it checks it.
            QStringList report{QStringLiteral("handed-over %1").arg(application->runningInstancePid())};
            report.append(StartUp::handOverReport(CommandLine::parse(QCoreApplication::arguments()).projectPath()));
            StartUp::writeStartReport(report);
        }
        return 0;
    }

    QCoreApplication::setApplicationName(QStringLiteral("Sentrel"));
    // Qt Quick's renderer, chosen before the first window: software where OpenGL is missing.
    DeviceControl::GraphicsBackend::select();
    Utilities::Localization::TranslatorsManager::instance()->setAdditionalTranslatableTargets(
            {Utilities::Globals::gadgetsLibName(), Utilities::Globals::devicesLibName()});
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Images/DeviceControl.png")));
    Utilities::InitSettings::readSettings();
    QCoreApplication::setOrganizationDomain(Utilities::InitSettings::domainName());
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.93"));
    QApplication::setQuitOnLastWindowClosed(false);

    const CommandLine commandLine = CommandLine::parse(QCoreApplication::arguments());
    if (commandLine.noServer())
        Settings::instance()->setNoServer(true);
    for (const QString &folder : commandLine.lastFolders())
        Settings::guiProperties()->setLastConfigFolderPath(folder);

    Log::Logger::initialize(static_cast<Log::Logger::Mode>(commandLine.logMode()), QCoreApplication::applicationName());
    if (platform == StartUp::PlatformXcb)
        Log::Logger(0) << StartUp::platformMessage(platform);
    for (const QString &ignored : commandLine.ignoredArguments())
        Log::Logger(1) << "Command line: ignored argument \"" << ignored << "\" (neither a switch nor an existing file)";

    int exitCode = 0;
    {
        Gadgets::ThemeEngineHandler themeEngineHandler;
        { Gadgets::Models::NavigationIcon unused; }
        // Translucent windows only where a compositing manager shows them (off X11, always).
        Settings::instance()->setSupportTransparency(Utilities::CompositingManagerWatcher::askServer());

        QString refusal;
        bool tempSet = setTempConfigFile(commandLine.projectPath(), &refusal);
        const bool projectRefused = !commandLine.projectPath().isEmpty() && !tempSet;
        QStringList report{QStringLiteral("started %1").arg(QCoreApplication::applicationPid())};
        if (projectRefused)
            report.append(QStringLiteral("refused %1\t%2").arg(commandLine.projectPath(), refusal));
        StartUp::writeStartReport(report);
        // The user learns first which file was not opened, and why: before whatever the
        // load of the project shown instead has to say (there may be none).
        if (projectRefused) {
            Settings::reloadTranslations(true, QString());
            // Why, in the user's language: the file was read before the translations were
            // there (the start report keeps the reason as it was first given).
            QString path = commandLine.projectPath();
            QString reason;
            if (Devices::Configuration::isFileValid(path, &reason) || reason.isEmpty())
                reason = refusal;
            StartUp::showRefusedProject(nullptr, commandLine.projectPath(), reason);
        }
        if (!tempSet)
            tempSet = setTempConfigFile(application->fileName());
        Gadgets::ThemeProvider::setThemeFile(Settings::guiProperties()->skin());

        if (shouldShowMainWindow()) {
            if (!tempSet)
                tempSet = setTempConfigFile(application->fileName());
            NavigationWindow::setControllerFactory(
                    [](NavigationWindow *window) { return new NavigationController(window); });
            // What the window's first project load gives goes to the start report as soon
            // as it is decided, before the box that may tell the user about it: a project
            // refused for its errors is said to be refused, not shown.
            bool loadReported = false;
            Settings::setLoadListener([&loadReported](const QString &path, bool shown, const QString &reason) {
                if (!loadReported)
                    StartUp::writeStartReport(StartUp::loadReport(path, shown, reason));
                loadReported = true;
            });
            NavigationWindow window(nullptr);
            Settings::setLoadListener(nullptr);
            if (!loadReported)
                StartUp::writeStartReport(StartUp::loadReport(Settings::currentProjectFilePath(),
                                                              !Settings::hasProjectLoadFailed(), QString()));
            auto *controller = dynamic_cast<NavigationController *>(window.navigationController());
            QObject::connect(application.get(), &Application::fileNameArgument, controller,
                             &NavigationController::setTemporaryDevicesConfiguration);
            if (!tempSet && Settings::guiProperties()->tempConfigFileName().isEmpty()
                && !application->fileName().isEmpty())
                controller->setTemporaryDevicesConfiguration(application->fileName());
            window.setSupportsTransparency(Settings::instance()->supportTransparency());
            QObject::connect(application.get(), &Application::appStartRequested, &window,
                             &NavigationWindow::onAppStartRequest);
            std::unique_ptr<DeviceControl::ControlChannel> channel;
            if (DeviceControl::ControlChannel::isRequested())
                channel = std::make_unique<DeviceControl::ControlChannel>(&window);
            window.showTo();
            // The update check reaches the network: not in no-server mode.
            if (!Settings::instance()->noServer()) {
                Utilities::GeneralUtilities::setUpdaterAboveOtherWindows(
                        Utilities::WidgetUtilities::isWidgetOnTop(&window));
                Utilities::GeneralUtilities::startAutoUpdateIfNeeded();
            }
            exitCode = QApplication::exec();
        }
        Log::Logger::close();
        Gadgets::ThemeProvider::clear();
    }
    application.reset();
    return exitCode;
}
