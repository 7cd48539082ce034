#pragma once

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

// The root control every data window (energy, load, gateway) draws: the data window
// drawing with its background.
inline SvgControlObject *createDataWindowControl(QQuickItem *parent)
{
    auto *control = new SvgControlObject(QStringLiteral("dataWindow"), parent);
    control->addElement(QStringLiteral("dataWindowBackground"));
    return control;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
