#pragma once

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {

class SvgButton;

/*
 * The information plate under the wheel. Dragging it moves the gadget; it offers the
 * settings dialog through configButtonClicked().
 */
class InfoControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString PANEL_ID;
    static const QString DRAG_ID;
    static const QString CONFIG_BUTTON_ID;

    explicit InfoControl(QQuickItem *parent = nullptr);

    SvgElement *dragElement() const;

Q_SIGNALS:
    void configButtonClicked();

protected:
    // Only the plate and its buttons: a picture of the wheel's size would be empty above.
    QRectF paintedArea() const override;

private:
    SvgButton *m_dragElement;
    SvgButton *m_configButton;
};

} // namespace Gadgets
} // namespace Kelvora
