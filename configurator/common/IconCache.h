#pragma once

#include <QIcon>
#include <QString>

namespace Kelvora {
namespace Configurator {

/*
 * The icons of the configurator's models by resource path, each made once: an icon made
 * afresh for every cell would decode its picture again at every paint.
 */
class IconCache
{
public:
    // The icon of a path; a null icon for an empty path. GUI thread only.
    static QIcon icon(const QString &path);
};

} // namespace Configurator
} // namespace Kelvora
