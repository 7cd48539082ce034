// The configurator's entry: one instance per user, splash screen, main window.

#include "configurator/shell/Application.h"
#include "configurator/shell/ApplicationUpdateController.h"
#include "configurator/shell/CommandLine.h"
#include "configurator/shell/MainWindow.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/SplashScreen.h"
#include "log/Logger.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/RightToLeftStyle.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

using namespace Kelvora;

namespace {

// Shows a new top-level widget on screen now: waits (a little at most) until the window
// system exposes it and draws it. Input and the single-instance socket wait for the event
// loop.
void showAtOnce(QWidget *widget)
{
    const QEventLoop::ProcessEventsFlags flags =
            QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents(flags);
    while (widget->windowHandle() && !widget->windowHandle()->isExposed() && waited.elapsed() < 500) {
        QThread::msleep(1);
        QCoreApplication::processEvents(flags);
    }
    widget->repaint();
    QCoreApplication::processEvents(flags);
}

void prepareHidden(QWidget *window)
{
    window->ensurePolished();
    window->winId();
    QPixmap offScreen(window->size() * window->devicePixelRatioF());
    offScreen.setDevicePixelRatio(window->devicePixelRatioF());
    window->render(&offScreen);
}

} // namespace

int main(int argc, char **argv)
{
    Utilities::Globals::installNoDebugOutputMsgHandlerIfNeeded();
    const QString applicationName = QStringLiteral("SentrelAdmin");
    const QString organisationName = QStringLiteral("Kelvora");
    const QString key = Utilities::Globals::appKey(applicationName, organisationName);
    auto *application = new Configurator::Application(argc, argv, key);
    // Qt's own dialogs (the file choosers, their boxes) draw right to left whole.
    Utilities::Localization::RightToLeftStyle::install();
    QCoreApplication::setOrganizationName(organisationName);
    QCoreApplication::setApplicationName(applicationName);
    Utilities::Localization::TranslatorsManager::instance()->setAdditionalTranslatableTargets(
            {Utilities::Globals::gadgetsLibName(), Utilities::Globals::devicesLibName()});
    Utilities::InitSettings::readSettings();
    QCoreApplication::setOrganizationDomain(Utilities::InitSettings::domainName());
    if (application->isRunning()) {
        delete application;
        return 0;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Images/Configurator.png")));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.93"));

    const Configurator::CommandLine commandLine =
            Configurator::CommandLine::parse(QCoreApplication::arguments());
    Log::Logger::initialize(commandLine.logMode(), applicationName);
    {
        // Makes the gadgets library load and register its icon type before any table or
        // preview handles icons in a queued signal.
        const Gadgets::Models::NavigationIcon icon;
        Q_UNUSED(icon);
    }

    const bool rightToLeft =
            Utilities::InitSettings::locale() == Utilities::Localization::LanguageSettings::ARABIC_LOCALE;
    auto *splash = new Gadgets::SplashScreen(nullptr);
    splash->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    splash->show();
    // The splash is on screen before the window is built and the project read, not only
    // when the event loop starts.
    showAtOnce(splash);

    auto *window = new Configurator::MainWindow(nullptr);
    QObject::connect(application, SIGNAL(fileNameArgument(QString)), window,
                     SLOT(openConfigAskSaveCurrentChanges(QString)));
    QObject::connect(application, SIGNAL(appStartRequested(QStringList)), window,
                     SLOT(onAppStartRequest(QStringList)));

    if (!commandLine.projectPath().isEmpty())
        window->openConfig(commandLine.projectPath());
    else if (!window->hasOpenedConfig() && !application->fileName().isEmpty())
        window->openConfig(application->fileName());

    window->setGeometry(Configurator::MainWindow::initialGeometry(
            QGuiApplication::primaryScreen()->availableGeometry()));

    // Lay the hidden window out and draw it once off screen while the splash shows, so
    // that showing it when the splash has faded costs only its first drawing.
    prepareHidden(window);

    splash->fade(1500);
    auto *controller = new Configurator::ApplicationUpdateController(nullptr);
    QObject::connect(splash, SIGNAL(closed()), window, SLOT(show()));
    // Queued: the update check starts right after the window's first show is drawn.
    QObject::connect(window, SIGNAL(shown()), controller, SLOT(startApplicationUpdate()),
                     Qt::QueuedConnection);

    const int exitCode = application->exec();
    Log::Logger::close();
    delete controller;
    delete window;
    delete splash;
    delete application;
    return exitCode;
}
