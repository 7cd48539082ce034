/*
 * Supplies the fixed names and switches that the programs share, builds a per-user application
 * key, and can filter Qt's debug messages by chaining a handler in front of the one already
 * installed.
 */
#include "Globals.h"

#include <QtGlobal>

#include <unistd.h>

namespace Kelvora {
namespace Utilities {

const QString Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH = QStringLiteral("/autoupdate");
const QString Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH = QStringLiteral("/inifile");
const QString Globals::UPDATER_LOCALE_ARGUMENT_SWITCH = QStringLiteral("/locale");
// A plain literal needs no constructor at start-up, so it can be read at any time.
const char *const Globals::DEBUG_OUTPUT_ENVIRONMENT_VARIABLE = "SENTREL_DEBUG_OUTPUT";

namespace {

QtMessageHandler s_previousHandler = nullptr;
bool s_installed = false;

void noDebugOutputHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        return;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

void Globals::installNoDebugOutputMsgHandlerIfNeeded()
{
    // Installing twice would return this filter as its own previous handler, and the next warning
    // would then recurse without end.
    if (s_installed)
        return;
    const QByteArray wanted = qgetenv(DEBUG_OUTPUT_ENVIRONMENT_VARIABLE);
    // The installed flag stays false here, so a later call looks at the environment again.
    if (!wanted.isEmpty() && wanted != "0")
        return;
    s_previousHandler = qInstallMessageHandler(noDebugOutputHandler);
    s_installed = true;
}

QString Globals::appKey(const QString &applicationName, const QString &organisationName)
{
    // For user id 1000, "Sentrel" and "Kelvora" give "Kelvora.Sentrel.1000".
    return organisationName + QLatin1Char('.') + applicationName + QLatin1Char('.')
            + QString::number(qulonglong(::getuid()));
}

QString Globals::gadgetsLibName()
{
    return QStringLiteral("KelvoraGadgets");
}

QString Globals::devicesLibName()
{
    return QStringLiteral("KelvoraDevices");
}

QString Globals::utilitiesLibName()
{
    return QStringLiteral("KelvoraUtilities");
}

QString Globals::organisationName()
{
    return QStringLiteral("Kelvora");
}

QString Globals::deviceControlAppName()
{
    return QStringLiteral("Sentrel");
}

QString Globals::configuratorAppName()
{
    return QStringLiteral("SentrelAdmin");
}

QString Globals::updaterAppName()
{
    // The updater's default program path is built from this name, so it has to match the
    // executable's file name.
    return QStringLiteral("SentrelUpdater");
}

} // namespace Utilities
} // namespace Kelvora
