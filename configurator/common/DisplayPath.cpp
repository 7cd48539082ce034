#include "configurator/common/DisplayPath.h"

#include "utilities/Localization/PathDirection.h"

namespace Kelvora {
namespace Configurator {

using Utilities::Localization::PathDirection;

const QChar DisplayPath::LEFT_TO_RIGHT_ISOLATE(0x2066);
const QChar DisplayPath::FIRST_STRONG_ISOLATE(0x2068);
const QChar DisplayPath::POP_DIRECTIONAL_ISOLATE(0x2069);

QString DisplayPath::forDisplay(const QString &path, Qt::LayoutDirection direction)
{
    return PathDirection::isolated(path, direction);
}

QString DisplayPath::inText(const QString &text, const QString &path, Qt::LayoutDirection direction)
{
    return PathDirection::inText(text, path, direction);
}

} // namespace Configurator
} // namespace Kelvora
