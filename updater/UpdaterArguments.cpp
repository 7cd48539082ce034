/*
 * Parses the argument list in one left-to-right pass, matching whole arguments against a table
 * that shrinks as switches are found; unknown ones are skipped and unmatched fields keep their
 * defaults.
 */
#include "updater/UpdaterArguments.h"

#include "utilities/Globals.h"

#include <QHash>

namespace Kelvora {
namespace Updater {

namespace {

enum ArgumentSwitch {
    ArgumentSwitchAutomaticUpdate = 0,
    ArgumentSwitchIniFileLocation = 1,
    ArgumentSwitchLocale = 2
};

} // namespace

UpdaterArguments UpdaterArguments::parse(const QStringList &arguments)
{
    using Utilities::Globals;
    QHash<QString, ArgumentSwitch> switches;
    switches.insert(Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH, ArgumentSwitchAutomaticUpdate);
    switches.insert(Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH, ArgumentSwitchIniFileLocation);
    switches.insert(Globals::UPDATER_LOCALE_ARGUMENT_SWITCH, ArgumentSwitchLocale);

    UpdaterArguments result;
    const int count = arguments.size();
    for (int i = 1; i < count && !switches.isEmpty(); ++i) {
        const auto found = switches.constFind(arguments.at(i));
        if (found == switches.constEnd())
            continue;
        // Copied out before the erase invalidates the iterator; with its entry gone, a repeated
        // switch is skipped as unknown.
        const ArgumentSwitch argumentSwitch = found.value();
        switches.erase(found);
        if (argumentSwitch == ArgumentSwitchAutomaticUpdate) {
            result.m_automatic = true;
            break;
        }
        if (i + 1 >= count)
            continue;
        // The next argument becomes the value unmatched, whatever it holds: a switch at index 1
        // takes index 2, and the scan resumes at 3.
        ++i;
        if (argumentSwitch == ArgumentSwitchIniFileLocation)
            result.m_iniFilePath = arguments.at(i);
        else
            result.m_locale = arguments.at(i);
    }
    return result;
}

} // namespace Updater
} // namespace Kelvora
