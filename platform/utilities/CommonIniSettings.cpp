/*
 * Holds one flag in two forms, the current value that callers read and a pending change that
 * exists only once the setter has run, which is what decides whether a write touches the key.
 */
#include "CommonIniSettings.h"

#include <QSettings>

namespace Kelvora {
namespace Utilities {

const QString CommonIniSettings::SHOW_UPDATES_ON_STARTUP_KEY = QStringLiteral("show_updates_on_startup");

Value<bool> CommonIniSettings::s_showUpdatesOnStartup;
bool CommonIniSettings::s_showUpdatesOnStartupValue = true;

bool CommonIniSettings::showUpdatesOnStartup()
{
    return s_showUpdatesOnStartupValue;
}

void CommonIniSettings::setShowUpdatesOnStartup(bool show)
{
    s_showUpdatesOnStartupValue = show;
    s_showUpdatesOnStartup.setValue(show);
}

void CommonIniSettings::readCommonSettings(const QSettings &settings)
{
    s_showUpdatesOnStartupValue = true;
    const QVariant value = settings.value(SHOW_UPDATES_ON_STARTUP_KEY);
    if (value.isValid()) {
        const QString text = value.toString().trimmed().toLower();
        // Only these three words switch the flag off, so " No " gives false, while an empty or
        // unknown text leaves it true.
        s_showUpdatesOnStartupValue = !(text == QLatin1String("false") || text == QLatin1String("0")
                                        || text == QLatin1String("no"));
    }
    // Reading discards a change that was not yet written.
    clearChanges();
}

void CommonIniSettings::writeCommonSettings(QSettings &settings)
{
    if (s_showUpdatesOnStartup.isSet())
        settings.setValue(SHOW_UPDATES_ON_STARTUP_KEY, s_showUpdatesOnStartup.value());
}

void CommonIniSettings::resetCommonSettings()
{
    s_showUpdatesOnStartupValue = true;
    clearChanges();
}

void CommonIniSettings::clearChanges()
{
    s_showUpdatesOnStartup.clear();
}

} // namespace Utilities
} // namespace Kelvora
