#pragma once

#include <QString>
#include <QUuid>

namespace Kelvora {
namespace Devices {

class Configuration;

namespace Serialization {

/*
 * The project file (*.sxprj): XML with a format version, every field of every record,
 * in project order. The format is described in docs/project-file.md.
 *
 * Reading is all or nothing: a file that is not XML, carries another format version,
 * misses a required field, repeats an id or holds a value out of range is refused with
 * a text naming the element and the line, and so is text that is not UTF-8 or a file
 * above MAX_FILE_SIZE (before anything of it is read). The file keeps the gateways' passwords, so
 * it is written readable by its owner only; writing is atomic.
 */
class XmlSerializer
{
public:
    static constexpr int FORMAT_VERSION = 1;
    // Larger files are refused before they are read: a real home's project is well under
    // 1 MB, 100,000 devices are about 12 MB.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024 * 1024;
    static const QString ROOT_ELEMENT;

    // A new project owned by the caller, or null with error (when given) set.
    static Configuration *read(const QString &path, QString *error = nullptr);
    static Configuration *readFromData(const QByteArray &data, QString *error = nullptr,
                                       const QString &sourceName = QString());
    // Only the id and version of the project, read from the start of the file.
    static bool readIdVersion(const QString &path, QUuid &id, int &version);

    // False when the file could not be written; the old file is then untouched.
    static bool write(const Configuration *configuration, const QString &path,
                      QString *error = nullptr);
    static QByteArray toData(const Configuration *configuration);
};

} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
