/*
 * Builds the control shared by the data windows under itself and hands it to the base class.
 */
#include "gadgets/Utilities/EnergyDataQMLWrapper.h"

#include "gadgets/Utilities/DataWindowControl_p.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

EnergyDataQMLWrapper::EnergyDataQMLWrapper(QQuickItem *parent)
    : BaseQMLWrapper(parent)
{
    setControl(createDataWindowControl(this));
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
