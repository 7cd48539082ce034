#pragma once

#include "versionprobe/KitEntry.h"

#include <QList>
#include <QString>

class QByteArray;

namespace Kelvora {
namespace VersionProbe {

/*
 * The repository's check file (docs/update-repository.md):
 *
 *   <CHECK FORMAT="1">
 *     <SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME>
 *     <KIT> VERSION (V, R, B), STAGE, OS, ARCHITECTURE, PACKAGE_TYPE, FILE_NAME, SIZE,
 *           SHA256, NEEDS_LATEST_FIRMWARE (optional) </KIT>
 *     ...
 *   </CHECK>
 *
 * Unknown elements are ignored. A KIT with a missing or unusable field is left out (and
 * logged); the rest of the file still counts.
 */
class CheckFile
{
public:
    static const int FORMAT_VERSION;
    static const qint64 MAX_SIZE; // bytes; a longer answer is no check file

    // False (with a reason) when the text is no check file of a known format.
    bool parse(const QByteArray &text, QString *error = nullptr);

    QString softwareName() const { return m_softwareName; }
    QList<KitEntry> kits() const { return m_kits; }

    // The newest kit for this platform and stage, or null when there is none.
    const KitEntry *newestKit(ProductStage stage, OSType os, ArchitectureType architecture,
            PackageType packageType) const;
    // The first kit of that file name, or null.
    const KitEntry *kitByFileName(const QString &fileName) const;

    // True for a name that stays inside the folder it is put in and shows there: not
    // empty, no folder part, no leading dot (no hidden file, nor "." or ".."), no control
    // characters, at most 255 bytes in UTF-8.
    static bool isPlainFileName(const QString &name);
    // "V.R.B" of three non-negative decimal numbers; a null version otherwise.
    static QVersionNumber versionFromString(const QString &text);

private:
    QString m_softwareName;
    QList<KitEntry> m_kits;
};

} // namespace VersionProbe
} // namespace Kelvora
