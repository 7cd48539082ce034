#include "configurator/common/DisplayPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Kelvora {
namespace Configurator {

const QChar DisplayPath::LEFT_TO_RIGHT_ISOLATE(0x2066);
const QChar DisplayPath::FIRST_STRONG_ISOLATE(0x2068);
const QChar DisplayPath::POP_DIRECTIONAL_ISOLATE(0x2069);

bool DisplayPath::hasRightToLeft(const QString &text)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString DisplayPath::forDisplay(const QString &path, Qt::LayoutDirection direction)
{
    const QString native = QDir::toNativeSeparators(path);
    const bool rightToLeftNames = hasRightToLeft(native);
    if (native.isEmpty() || (direction != Qt::RightToLeft && !rightToLeftNames))
        return native;
    QString shown;
    if (rightToLeftNames) {
        const QChar separator = QDir::separator();
        QStringList names = native.split(separator);
        for (QString &name : names) {
            if (hasRightToLeft(name))
                name = FIRST_STRONG_ISOLATE + name + POP_DIRECTIONAL_ISOLATE;
        }
        shown = names.join(separator);
    } else {
        shown = native;
    }
    return LEFT_TO_RIGHT_ISOLATE + shown + POP_DIRECTIONAL_ISOLATE;
}

QString DisplayPath::inText(const QString &text, const QString &path, Qt::LayoutDirection direction)
{
    if (path.isEmpty())
        return text;
    QString result = text;
    const QString native = QDir::toNativeSeparators(path);
    for (const QString &form : {path, native}) {
        if (result.contains(form)) {
            result.replace(form, forDisplay(path, direction));
            return result;
        }
    }
    const QString name = QFileInfo(path).fileName();
    if (!name.isEmpty() && result.contains(name))
        result.replace(name, forDisplay(name, direction));
    return result;
}

} // namespace Configurator
} // namespace Kelvora
