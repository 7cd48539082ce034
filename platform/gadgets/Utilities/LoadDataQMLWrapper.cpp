/*
 * Sets up the common data window control as its child, which the base class then owns and places.
 */
#include "gadgets/Utilities/LoadDataQMLWrapper.h"

#include "gadgets/Utilities/DataWindowControl_p.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

LoadDataQMLWrapper::LoadDataQMLWrapper(QQuickItem *parent)
    : BaseQMLWrapper(parent)
{
    setControl(createDataWindowControl(this));
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
