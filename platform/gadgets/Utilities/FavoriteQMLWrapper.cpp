/*
 * Creates the favorite control under itself and leaves its ownership and placing to the base
 * class.
 */
#include "gadgets/Utilities/FavoriteQMLWrapper.h"

#include "gadgets/FavoriteControl.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

FavoriteQMLWrapper::FavoriteQMLWrapper(QQuickItem *parent)
    : BaseQMLWrapper(parent)
{
    setControl(new FavoriteControl(this));
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
