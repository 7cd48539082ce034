#include "log/Logger.h"
#include "updater/UpdateManager.h"
#include "updater/UpdaterArguments.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/RightToLeftStyle.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/SingleInstanceApplication.h"

#include <QIcon>

int main(int argc, char **argv)
{
    using namespace Kelvora;
    using namespace Kelvora::Utilities;

    Globals::installNoDebugOutputMsgHandlerIfNeeded();
    const QString key = Globals::appKey(QStringLiteral("SentrelUpdater"), QStringLiteral("Kelvora"));
    SingleInstanceApplication application(argc, argv, key);
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvora"));
    QCoreApplication::setApplicationName(QStringLiteral("SentrelUpdater"));
    InitSettings::readSettings();
    QCoreApplication::setOrganizationDomain(InitSettings::domainName());
    if (application.isRunning())
        return 0;
    // Qt's own dialogs (the folder chooser, its boxes) draw right to left whole.
    Localization::RightToLeftStyle::install();
    // Its errors (an identity that cannot be read, a refused answer) also go to its own log
    // file, where they stay when the program was started without a terminal.
    Log::Logger::initialize(Log::Logger::ModeErrors, QCoreApplication::applicationName());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.3"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Kelvora.png")));

    // The arguments as the application decodes them (UTF-8 paths stay intact).
    const Updater::UpdaterArguments arguments
            = Updater::UpdaterArguments::parse(QCoreApplication::arguments());
    if (!arguments.locale().isEmpty())
        Localization::TranslatorsManager::instance()->updateTranslators(arguments.locale());

    Updater::UpdateManager *manager = new Updater::UpdateManager(&application);
    QObject::connect(&application, SIGNAL(appStartRequested(QStringList)), manager,
            SLOT(onAppStartRequested(QStringList)));
    manager->check(arguments.automatic(), arguments.iniFilePath());
    const int exitCode = application.exec();
    Log::Logger::close();
    return exitCode;
}
