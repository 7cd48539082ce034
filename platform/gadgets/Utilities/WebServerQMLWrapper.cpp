#include "gadgets/Utilities/WebServerQMLWrapper.h"

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

WebServerQMLWrapper::WebServerQMLWrapper(QQuickItem *parent)
    : BaseQMLWrapper(parent)
{
    setControl(new SvgControlObject(QStringLiteral("dataWindow"), this));
    control()->addElement(QStringLiteral("dataWindowBackground"));
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
