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
#include "utilities/Localization/TranslatorsManager.h"

#include <QIcon>
#include <QScreen>

using namespace Kelvora;

int main(int argc, char **argv)
{
    Utilities::Globals::installNoDebugOutputMsgHandlerIfNeeded();
    const QString applicationName = QStringLiteral("SentrelAdmin");
    const QString organisationName = QStringLiteral("Kelvora");
    const QString key = Utilities::Globals::appKey(applicationName, organisationName);
    auto *application = new Configurator::Application(argc, argv, key);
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

    splash->fade(1500);
    auto *controller = new Configurator::ApplicationUpdateController(nullptr);
    QObject::connect(splash, SIGNAL(closed()), window, SLOT(show()));
    QObject::connect(window, SIGNAL(shown()), controller, SLOT(startApplicationUpdate()));

    const int exitCode = application->exec();
    Log::Logger::close();
    delete controller;
    delete window;
    delete splash;
    delete application;
    return exitCode;
}
