#pragma once

#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Updater {

/*
 * The updater's command-line switches (their texts belong to the utilities library):
 * automatic mode, the caller's settings file and the locale. Each switch counts once;
 * the automatic switch ends the scan, so callers pass it last.
 */
class UpdaterArguments
{
public:
    // The arguments as the application gives them (program path first).
    static UpdaterArguments parse(const QStringList &arguments);

    bool automatic() const { return m_automatic; }
    QString iniFilePath() const { return m_iniFilePath; }
    // Empty when no translators are to be installed.
    QString locale() const { return m_locale; }

private:
    bool m_automatic = false;
    QString m_iniFilePath;
    QString m_locale;
};

} // namespace Updater
} // namespace Kelvora
