#pragma once

#include "utilities/InitSettings.h"

#include <QRectF>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace DeviceControl {

// The scales at which a drawing of the given bounds stays within the installation's size
// limits for the window; the general range when the drawing has no size.
inline void scaleRangeFor(const QRectF &bounds, const QSize &minSize, const QSize &maxSize,
                          double &minScale, double &maxScale)
{
    const int w = int(std::floor(bounds.width() + 0.5));
    const int h = int(std::floor(bounds.height() + 0.5));
    if (w != 0 && h != 0) {
        minScale = std::max(double(minSize.width()) / w, double(minSize.height()) / h);
        maxScale = std::min(double(maxSize.width()) / w, double(maxSize.height()) / h);
    } else {
        minScale = Utilities::InitSettings::MIN_SCALE;
        maxScale = Utilities::InitSettings::MAX_SCALE;
    }
}

} // namespace DeviceControl
} // namespace Kelvora
