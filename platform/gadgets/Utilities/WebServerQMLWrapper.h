#pragma once

#include "gadgets/Utilities/BaseQMLWrapper.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

// Root item of the QML file of a gateway data window.
class WebServerQMLWrapper : public BaseQMLWrapper
{
    Q_OBJECT

public:
    explicit WebServerQMLWrapper(QQuickItem *parent = nullptr);
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
