#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Utilities {
namespace Localization {

// The first "<folder>/<target>_<code>.qm" that is a file, or an empty text.
inline QString translationFile(const QStringList &folders, const QString &target,
                               const QString &code)
{
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + target + QLatin1Char('_') + code +
                QStringLiteral(".qm");
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
