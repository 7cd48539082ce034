#include "gadgets/NavigationLabels.h"

namespace Kelvora {
namespace Gadgets {

const QString NavigationLabels::SLIDER_PLACEHOLDER = QStringLiteral("slider%1");

NavigationLabels::NavigationLabels(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
{
}

} // namespace Gadgets
} // namespace Kelvora
