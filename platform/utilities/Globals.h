#pragma once

#include <QString>

namespace Kelvora {
namespace Utilities {

/*
 * Names and texts shared by the programs of the suite and the libraries they load.
 */
class Globals
{
public:
    // Switches that the programs pass to the updater. The ini file switch and the locale
    // switch are each followed by one value; the automatic switch ends the updater's scan,
    // so it always comes last.
    static const QString UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH;
    static const QString UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH;
    static const QString UPDATER_LOCALE_ARGUMENT_SWITCH;

    // Environment variable that keeps Qt's debug messages when set to a non-empty value
    // other than "0".
    static const char *const DEBUG_OUTPUT_ENVIRONMENT_VARIABLE;

    // Installs a Qt message handler that drops debug messages (qDebug) unless the
    // environment asks for them; every other message goes to the handler that was
    // installed before. Safe to call before any application object exists, and more
    // than once.
    static void installNoDebugOutputMsgHandlerIfNeeded();

    // The single-instance key of an application: organisation, application and the
    // user id, so that another user's instance never takes this user's starts.
    static QString appKey(const QString &applicationName, const QString &organisationName);

    // Translation targets: the base names of the .qm files of the two libraries.
    static QString gadgetsLibName();
    static QString devicesLibName();
    static QString utilitiesLibName();

    // Application names of the programs.
    static QString organisationName();
    static QString deviceControlAppName();
    static QString configuratorAppName();
    static QString updaterAppName();
};

} // namespace Utilities
} // namespace Kelvora
