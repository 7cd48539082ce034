#include "NameDirection.h"

#include "utilities/Localization/PathDirection.h"
#include "utilities/Localization/RightToLeftLetters_p.h"

#include <QGuiApplication>

namespace Kelvora {
namespace Utilities {
namespace Localization {

QString NameDirection::isolated(const QString &name)
{
    return isolated(name, QGuiApplication::layoutDirection());
}

QString NameDirection::isolated(const QString &name, Qt::LayoutDirection direction)
{
    if (name.isEmpty() || (direction != Qt::RightToLeft && !hasRightToLeftLetters(name)))
        return name;
    // Unlike an embedding, the isolate leaves the text around it (the sentence's quotes,
    // a comma, a full stop) in the sentence's direction.
    return PathDirection::FIRST_STRONG_ISOLATE + name + PathDirection::POP_DIRECTIONAL_ISOLATE;
}

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
