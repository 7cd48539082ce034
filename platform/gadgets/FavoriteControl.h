#pragma once

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {

class SvgButton;

/*
 * The root control of a favorite window: one device's plate with its icon (which also
 * drags the window), label, resize and close buttons.
 */
class FavoriteControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString BACKGROUND_ID;
    static const QString CENTER_BUTTON_ID;
    static const QString RESIZE_BUTTON_ID;
    static const QString CLOSE_BUTTON_ID;
    static const QString SIZE_ID;

    explicit FavoriteControl(QQuickItem *parent = nullptr);

    // The element whose bounds give the favorite's size for the scale range.
    SvgElement *sizeItem() const { return m_sizeItem; }

    void updateCache() override;

    // The point that stays on the screen (the icon's centre), root-item coordinates.
    QPointF m_hotSpot;
    SvgElement *m_iconElement;
    SvgElement *m_closeElement;

private:
    SvgElement *m_sizeItem;
};

} // namespace Gadgets
} // namespace Kelvora
