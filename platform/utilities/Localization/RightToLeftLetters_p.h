#pragma once

#include <QChar>
#include <QString>

namespace Kelvora {
namespace Utilities {
namespace Localization {

// Whether the text holds a letter written right to left (Arabic, Hebrew), or a mark that
// starts right-to-left text.
inline bool hasRightToLeftLetters(const QString &text)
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

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
