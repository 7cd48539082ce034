#pragma once

#include <QRectF>
#include <QString>

namespace Kelvora {
namespace Gadgets {

class SvgControl;

/*
 * One drawn part of a control: a theme element id, its place in the control's
 * coordinates, and its visibility and state. The control that made it owns it.
 */
class SvgElement
{
public:
    SvgElement(const QString &id, SvgControl *control);
    virtual ~SvgElement();

    SvgElement(const SvgElement &) = delete;
    SvgElement &operator=(const SvgElement &) = delete;

    QString id() const { return m_id; }
    SvgControl *control() const { return m_control; }

    // Place in the control's coordinates; taken from the theme unless set.
    QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF &bounds) { m_bounds = bounds; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);

    // The text shown while the pointer rests on the element; empty: none.
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &text) { m_toolTip = text; }

    // Elements that take presses (buttons); plain elements are only drawn.
    virtual bool isInteractive() const { return false; }
    // Whether the point (control coordinates) lies on the element.
    virtual bool contains(const QPointF &point) const;

private:
    QString m_id;
    SvgControl *m_control;
    QRectF m_bounds;
    QString m_toolTip;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_pressed = false;
};

} // namespace Gadgets
} // namespace Kelvora
