/*
 * Fills a hash local to icon() on the first request for a path and answers later requests from it,
 * without removing entries.
 */
#include "configurator/common/IconCache.h"

#include <QHash>

namespace Kelvora {
namespace Configurator {

QIcon IconCache::icon(const QString &path)
{
    if (path.isEmpty())
        return QIcon();
    static QHash<QString, QIcon> icons;
    auto it = icons.constFind(path);
    if (it == icons.constEnd())
        it = icons.insert(path, QIcon(path));
    return it.value();
}

} // namespace Configurator
} // namespace Kelvora
