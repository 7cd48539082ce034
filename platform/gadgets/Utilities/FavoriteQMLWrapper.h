#pragma once

#include "gadgets/Utilities/BaseQMLWrapper.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

// Root item of the QML file of a favorite window.
class FavoriteQMLWrapper : public BaseQMLWrapper
{
    Q_OBJECT

public:
    explicit FavoriteQMLWrapper(QQuickItem *parent = nullptr);
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
