#pragma once

#include "gadgets/Utilities/BaseQMLWrapper.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

// Root item of the QML file of a load management data window.
class LoadDataQMLWrapper : public BaseQMLWrapper
{
    Q_OBJECT

public:
    explicit LoadDataQMLWrapper(QQuickItem *parent = nullptr);
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
