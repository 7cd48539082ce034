#pragma once

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {

class NavigationLabels;
class SvgButton;

/*
 * The navigation wheel: its background, the centre button (drags the gadget), the
 * resize and close buttons, and the segment labels.
 */
class NavigationControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString BACKGROUND_ID;
    static const QString CLOSE_ID;
    static const QString CENTER_BUTTON_ID;
    static const QString RESIZE_ID;

    explicit NavigationControl(QQuickItem *parent = nullptr);

    NavigationLabels *labels() const { return m_labels; }
    bool isInFullScreenMode() const { return m_isInFullScreenMode; }
    void setIsInFullScreenMode(bool on);

    void updateCache() override;

    // The point that stays on the screen and fixed while scaling (the wheel's centre),
    // in the coordinates of the gadget's root item.
    QPointF m_hotSpot;
    // The wheel's centre in this control's coordinates.
    QPointF m_center;
    NavigationLabels *m_labels;

private:
    void updateHotSpot();

    SvgButton *m_centerButton;
    SvgButton *m_closeButton;
    SvgButton *m_resizeButton;
    bool m_isInFullScreenMode = false;
};

} // namespace Gadgets
} // namespace Kelvora
