/*
 * Ties Qt's "theme" search path to an object's lifetime: ThemeProvider::sync() fills it, the
 * destructor empties it.
 */
#include "gadgets/ThemeEngineHandler.h"

#include "gadgets/ThemeProvider.h"

#include <QDir>

namespace Kelvora {
namespace Gadgets {

ThemeEngineHandler::ThemeEngineHandler()
{
    ThemeProvider::sync();
}

ThemeEngineHandler::~ThemeEngineHandler()
{
    QDir::setSearchPaths(QStringLiteral("theme"), {});
}

} // namespace Gadgets
} // namespace Kelvora
