/*
 * Hands both calls on unchanged to PathDirection, so that the rules for showing paths are kept
 * there and the configurator adds none of its own.
 */
#include "configurator/common/DisplayPath.h"

#include "utilities/Localization/PathDirection.h"

namespace Kelvora {
namespace Configurator {

using Utilities::Localization::PathDirection;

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
