#pragma once

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {

class InfoControl;
class NavigationControl;
class SvgButton;

/*
 * The root control of the main window: the wheel, the information plate and the
 * full-screen controls (close and refresh buttons shown in full screen).
 *
 * It tells the navigation controller of the user's activity: mousePress(),
 * mouseRelease(), hoverMove() and wheel() for every such event that reaches it, and,
 * while it handles keyboard input, keyPressed / keyReleased for every key event
 * (after the wheel had the keys it handles itself).
 */
class NavigationContainer : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString FULLSCREEN_CLOSE_ID;
    static const QString FULLSCREEN_REFRESH_ID;

    explicit NavigationContainer(QQuickItem *parent = nullptr);

    NavigationControl *navigationControl() const { return m_navigationControl; }
    InfoControl *infoControl() const { return m_infoControl; }
    SvgElement *fullScreenRefreshButton() const;

    bool isInFullScreenMode() const;
    void setIsInFullScreenMode(bool on);
    void setHandlesKeyboardInput(bool handles);
    bool handlesKeyboardInput() const { return m_handlesKeyboardInput; }

    void updateCache() override;
    void handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) override;
    void handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) override;
    void handleMousePressMoveAndHover(QGraphicsSceneMouseEvent *event) override;
    void handleKeyPress(QKeyEvent *event) override;
    void handleKeyRelease(QKeyEvent *event) override;
    void handleMouseWheel(QGraphicsSceneWheelEvent *event) override;

    // The container's own rectangle, in root-item coordinates.
    QRectF m_rect;

Q_SIGNALS:
    void hoverMove();
    void mousePress();
    void mouseRelease();
    void keyPressed(const QKeyEvent *event);
    void keyReleased(const QKeyEvent *event);
    void wheel();

private:
    NavigationControl *m_navigationControl;
    InfoControl *m_infoControl;
    SvgButton *m_fullScreenClose;
    SvgButton *m_fullScreenRefresh;
    bool m_handlesKeyboardInput = true;
};

} // namespace Gadgets
} // namespace Kelvora
