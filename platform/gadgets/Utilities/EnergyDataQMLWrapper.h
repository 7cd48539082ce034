#pragma once

#include "gadgets/Utilities/BaseQMLWrapper.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

// Root item of the QML file of an energy data window.
class EnergyDataQMLWrapper : public BaseQMLWrapper
{
    Q_OBJECT

public:
    explicit EnergyDataQMLWrapper(QQuickItem *parent = nullptr);
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
