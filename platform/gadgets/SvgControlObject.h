#pragma once

#include "gadgets/SvgControl.h"

namespace Kelvora {
namespace Gadgets {

/*
 * A control that can stand on its own in a window or the carousel: it carries the
 * gadget-wide operations (custom scale, window activity, element suffix, cache,
 * translations) that windows and pages call on their root controls.
 */
class SvgControlObject : public SvgControl
{
    Q_OBJECT

public:
    explicit SvgControlObject(const QString &drawingId, QQuickItem *parent = nullptr);
    explicit SvgControlObject(RendererContainer *renderer, QQuickItem *parent = nullptr);

    // The gadget's scale, for the control's own layout and drawing resolution.
    virtual void setCustomScale(double scale);
    double customScale() const { return m_customScale; }
    // Applies the last custom scale (after a resize that was previewed).
    virtual void applyCustomScale();
    virtual void setWindowActive(bool active);
    bool isWindowActive() const { return m_windowActive; }
    virtual void setElementsSuffix(const QString &suffix);
    QString elementsSuffix() const { return m_elementsSuffix; }
    // Re-reads the drawings after a theme change.
    virtual void updateCache();
    virtual void retranslateTexts();

private:
    double m_customScale = 1.0;
    bool m_windowActive = true;
    QString m_elementsSuffix;
};

} // namespace Gadgets
} // namespace Kelvora
