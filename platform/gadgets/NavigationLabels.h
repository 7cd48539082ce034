#pragma once

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {

/*
 * The labels and sliders of the wheel's segments. Their places are the theme elements
 * "slider1", "slider2", ... of the wheel drawing (SLIDER_PLACEHOLDER with "%1" replaced
 * by the segment's number).
 */
class NavigationLabels : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString SLIDER_PLACEHOLDER;

    explicit NavigationLabels(QQuickItem *parent = nullptr);
};

} // namespace Gadgets
} // namespace Kelvora
