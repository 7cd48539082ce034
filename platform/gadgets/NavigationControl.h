#pragma once

#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/SvgControlObject.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>

class QVariantAnimation;
class QPropertyAnimation;

namespace Kelvora {
namespace Gadgets {

class CommandControl;
class NavigationLabels;
class RendererContainer;
class SvgButton;

namespace Utilities {
class IconItem;
class PaintLayer;
}

/*
 * The navigation wheel: its disc, the segments with one icon each, the centre (drags the
 * gadget; a click goes home, or back while the back button shows), the back, refresh,
 * close and resize buttons, the segment labels, the central content (the page's icon)
 * and the command controls open beside it.
 *
 * Icons: setIcons gives the wheel its list (m_shownIcons, the order shown); the wheel
 * shows one page of as many icons as it has segments (the label places of the theme),
 * icon i of the page on segment i, clockwise from the top. Paging turns the wheel
 * (a short rotation); getIconIndexBySegment / getSegmentIndexByIcon convert between
 * segments and indices of m_shownIcons on the page shown.
 *
 * Keyboard (while it handles keyboard input): Page Up and Page Down show the previous
 * and next page, Escape closes the second command control, else the first, else goes
 * back or home; the other keys are the controllers' (see NavigationContainer).
 *
 * Dragging an icon: dropped on another segment of the wheel, it moves there in
 * m_shownIcons (iconsReordered()); dropped outside the disc, the wheel asks
 * requestAllowedShortcut(icon, allowed) and, when allowed, requestShortcut(icon); then
 * requestOriginalIcons() so that the page gives its icons again.
 */
class NavigationControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString BACKGROUND_ID;
    static const QString SEGMENTS_ID;
    static const QString CLOSE_ID;
    static const QString CENTER_BUTTON_ID;
    static const QString RESIZE_ID;
    static const QString BACK_BUTTON_ID;
    static const QString REFRESH_BUTTON_ID;
    static const QString INFO_BUTTON_ID;
    static const QString HOME_GLYPH_ID;
    static const QString CENTRAL_CONTENT_ID;
    static const QString ICON_PLACEHOLDER;
    static const QString SELECTION_ID;
    static const QString DISABLED_ICON_ID;
    static const QString OFF_ICON_ID;
    static const QString NO_STATUS_ICON_ID;
    static const QString PAGE_MARK_ID;
    static const QString PAGE_MARK_CURRENT_ID;
    static const QString EXPAND_MARK_ID;

    // One segment of the wheel.
    struct Segment
    {
        int index = 0;
        // Direction of the segment's middle, in degrees clockwise from the top.
        qreal angle = 0.0;
        // Place of the segment's icon, in this control's coordinates.
        QRectF iconRect;
    };

    explicit NavigationControl(QQuickItem *parent = nullptr);
    ~NavigationControl() override;

    NavigationLabels *labels() const { return m_labels; }

    // Icons and paging.
    void setIcons(const QList<Models::NavigationIcon> &icons, bool preservePosition);
    // Replaces the shown icon with the same id (every field of it).
    void updateIcon(const Models::NavigationIcon &icon);
    QList<Models::NavigationIcon> shownIcons() const { return m_shownIcons; }
    int segmentCount() const { return m_segments.size(); }
    int pageCount() const;
    int currentPage() const;
    void setCurrentPage(int page);
    void goToPreviousPage();
    void goToNextPage();
    int getIconIndexBySegment(int segment) const;
    int getSegmentIndexByIcon(int iconIndex) const;
    // The middle of a segment's icon place (where its command control opens).
    QPointF getSegmentCenter(int segment) const;
    // The icon under a point of the window's scene; a default icon (id 0) when none.
    Models::NavigationIcon iconAtPosition(const QPoint &position) const;
    // The segment under a point of this control; -1 when none.
    int segmentAt(const QPointF &point) const;

    // Selection (drawn with the selection mark; the labels follow it).
    // With generateClick, the wheel also emits navigationIconClicked(icon, segment, true).
    void setSelectedIcon(const Models::NavigationIcon &icon, bool generateClick);
    void clearSelectedIcon();
    bool hasSelectedIcon() const { return m_selectedIndex >= 0; }
    int selectedIconIndex() const { return m_selectedIndex; }
    int selectedSegmentIndex() const;
    Models::NavigationIcon selectedIcon() const;
    // When set, setIcons keeps the selected icon (found by id).
    void setPreserveSelection(bool preserve);
    bool preserveSelection() const { return m_preserveSelection; }
    // Moves the selection to the previous or next icon, turning the page when needed.
    void goAndRotatePrevious();
    void goAndRotateNext();
    // The wheel is turning or an icon is being dragged.
    bool isMoving() const;

    // Centre and page.
    void setCentralContent(RendererContainer *renderer, const QString &text);
    void clearCentralContent();
    RendererContainer *centralContent() const { return m_centralContent; }
    QString centralText() const { return m_centralText; }
    void setCurrentPageId(int pageId);
    int currentPageId() const { return m_currentPageId; }
    void setShowBackButton(bool show);
    bool showBackButton() const { return m_showBackButton; }

    // Command controls (not owned; shown over the wheel while set).
    CommandControl *commandControl1() const { return m_commandControl1; }
    CommandControl *commandControl2() const { return m_commandControl2; }
    void setCommandControl1(CommandControl *control, int segment);
    void setCommandControl2(CommandControl *control);
    void closeCommandControl1();
    void closeCommandControl2();
    void clearCommandControls();
    bool hasCommandControl() const { return m_commandControl1 || m_commandControl2; }
    // A page's state is still shown (a page is current or a command control is open).
    bool holdsPageState() const;

    // What the controllers would do on a click, emitted as the wheel's signals.
    void notifyNavigationIconClicked(const Models::NavigationIcon &icon, int segment,
                                     bool generated);
    void notifyBackButtonClicked();
    void notifyHomeButtonClicked();

    // Labels fade out and come back.
    void hideLabels();
    void showLabels();

    void setIsInFullScreenMode(bool on);
    bool isInFullScreenMode() const { return m_isInFullScreenMode; }
    void setHandlesKeyboardInput(bool handles);
    bool handlesKeyboardInput() const { return m_handlesKeyboardInput; }

    // The accessible name of the wheel's current state (the selected icon's label).
    QString accessibleText() const;

    // The shown icon's whole label text (the device's name) on its place.
    QString toolTipAt(const QPointF &point) const override;
    // The tooltip of a resize handle (the wheel's and the favorites').
    static QString resizeToolTip();

    void updateCache() override;
    void setCustomScale(double scale) override;
    void retranslateTexts() override;
    void paint(QPainter *painter) override;
    void handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) override;
    void handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) override;
    void handleMouseClick(QGraphicsSceneMouseEvent *event) override;
    void handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                 void *consumer) override;
    void handleEndPressAndMove(QGraphicsSceneMouseEvent *event) override;
    void handleSwipe(double angle, double speed, const QPoint &pressScenePos,
                     QGraphicsSceneMouseEvent *event) override;
    void handleKeyPress(QKeyEvent *event) override;
    void handleMouseWheel(QGraphicsSceneWheelEvent *event) override;

    // Read by the controllers.
    NavigationLabels *m_labels;
    QList<Segment> m_segments;
    QList<Models::NavigationIcon> m_shownIcons;
    CommandControl *m_commandControl1 = nullptr;
    CommandControl *m_commandControl2 = nullptr;
    // The wheel's centre, in this control's coordinates (where command controls anchor).
    QPointF m_center;
    // Anchor of a second command control.
    QPointF m_commandControl2Center;
    int m_currentPageId = 0;
    SvgButton *m_refreshButton;
    // The point that stays on the screen and fixed while scaling (the wheel's centre),
    // in the coordinates of the gadget's root item.
    QPointF m_hotSpot;

Q_SIGNALS:
    void navigationIconClicked(Kelvora::Gadgets::Models::NavigationIcon icon, int segment,
                               bool generated);
    void homeButtonClicked();
    void backButtonClicked();
    void infoButtonClicked();
    void requestOriginalIcons();
    void requestShortcut(Kelvora::Gadgets::Models::NavigationIcon icon);
    void requestAllowedShortcut(Kelvora::Gadgets::Models::NavigationIcon icon, bool &allowed);
    void iconsReordered();
    void commandControl1Closed();
    void commandControl2Closed();
    void selectedIconChanged(int iconIndex);
    void currentPageChanged(int page);
    void movingChanged(bool moving);

private:
    void updateHotSpot();
    void rebuildSegments();
    void updateLabels();
    void updateCenterButtons();
    void startRotation(int fromPage, int toPage, int direction);
    void placeCommandControl(CommandControl *control);
    void detachCommandControl(CommandControl *control);
    void updateLabelObstacles();
    void setSelectedIndex(int index);
    void updateAccessibility();
    void finishDrag(const QPointF &point);
    int iconIndexAt(const QPointF &point) const;
    QRectF iconRectFor(int segment, qreal rotation) const;

    SvgButton *m_centerButton;
    SvgButton *m_closeButton;
    SvgButton *m_resizeButton;
    SvgButton *m_backButton;
    SvgButton *m_infoButton;
    SvgElement *m_homeGlyph;
    bool m_isInFullScreenMode = false;
    bool m_handlesKeyboardInput = true;
    bool m_preserveSelection = false;
    bool m_showBackButton = false;
    int m_firstIndex = 0;
    int m_selectedIndex = -1;
    RendererContainer *m_centralContent = nullptr;
    QString m_centralText;
    int m_commandSegment = -1;
    qreal m_iconRadius = 0.0;
    QSizeF m_iconSize;
    // Rotation while turning a page.
    QVariantAnimation *m_rotation;
    int m_rotationFromPage = 0;
    int m_rotationDirection = 0;
    qreal m_rotationAngle = 0.0;
    QPropertyAnimation *m_labelsFade;
    // Dragging an icon.
    int m_dragIndex = -1;
    QPointF m_dragPoint;
    bool m_dragging = false;
    Utilities::IconItem *m_dragItem = nullptr;
    // The icons, the selection, the centre's page icon and the page marks.
    Utilities::PaintLayer *m_iconLayer = nullptr;
    void paintIcons(QPainter *painter);
    void updateIcons();
    bool m_justDragged = false;
    int m_pressedIconIndex = -1;
};

} // namespace Gadgets
} // namespace Kelvora
