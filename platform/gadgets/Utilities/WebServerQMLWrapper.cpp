/*
 * Creates the data window control for this item on construction and passes it to the base wrapper.
 */
#include "gadgets/Utilities/WebServerQMLWrapper.h"

#include "gadgets/Utilities/DataWindowControl_p.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

WebServerQMLWrapper::WebServerQMLWrapper(QQuickItem *parent)
    : BaseQMLWrapper(parent)
{
    setControl(createDataWindowControl(this));
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
