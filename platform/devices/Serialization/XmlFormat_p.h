#pragma once

#include "devices/Serialization/SafeFileWriter.h"
#include "log/Logger.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

namespace Kelvora {
namespace Devices {
namespace Serialization {
namespace XmlFormat {

// How the project and the user settings files write values in attributes and texts.

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The shortest text that reads back as the same double, in the C locale.
inline QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Numbers separated by single spaces.
inline QString intListText(const QList<int> &values)
{
    QString text;
    for (int value : values) {
        if (!text.isEmpty())
            text.append(QLatin1Char(' '));
        text.append(QString::number(value));
    }
    return text;
}

// Writes the whole file or nothing; a failure is logged as an error after `where` (the
// writing function) and handed to `error`.
inline bool saveFile(const QString &path, const QByteArray &data,
                     SafeFileWriter::PermissionPolicy policy, const QString &where, QString *error)
{
    QString writeError;
    if (SafeFileWriter::write(path, data, policy, &writeError))
        return true;
    Log::Logger(2) << where + QStringLiteral(": ") + writeError;
    if (error)
        *error = writeError;
    return false;
}

} // namespace XmlFormat
} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
