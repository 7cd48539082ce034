#pragma once

#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/SvgControlObject.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Gadgets {

namespace Models {
class DropDownItemModel;
}

/*
 * The labels and sliders of the wheel's segments, one of each per segment. Their places
 * are the theme elements "slider1", "slider2", ... of the wheel drawing
 * (SLIDER_PLACEHOLDER with "%1" replaced by the segment's number, counted from 1); a
 * place holds the label text on its upper part and the slider bar on its lower part,
 * with the refresh button at its right end.
 *
 * Segments are counted from 0. A label shows its icon's label text; its second row the
 * icon's drop-down text or the text of its current drop-down item. A text too long for
 * its place takes, in this order, a smaller font, two lines, two smaller lines, three and
 * four lines, each with the refresh mark beside it or else over or under it, in the free
 * room of its segment between the icons and the rim (the selected label also on a plate
 * elsewhere on the disc, another label where the open command buttons leave it no room
 * there); only a text that fits none of these is shortened, in its middle
 * (its tooltip keeps the whole text). A plate never lies over another plate, over what
 * another label draws (its text, mark or slider bar), over an icon, the centre button or
 * a command button: the plates are laid after the labels in the ring, the selected
 * label's first. Editing (when
 * allowed): a double click on the label, or F2 on the selected segment, starts it;
 * Enter confirms, Escape or losing the selection cancels. The confirmed text is trimmed
 * and stripped of control characters; an empty result is refused at once, otherwise
 * labelTextChanged(segment, allowed) asks the receivers (connected directly), with
 * allowed false until one of them accepts it, and editedTextAt() gives the text meanwhile.
 *
 * Slider: the value moves in steps from the minimum (skipping the invalid steps) by the
 * keyboard (moveSliderUp/Down, then applyCurrentValue) or by dragging the bar;
 * sliderValueChanged(segment) tells that a new value was applied.
 */
class NavigationLabels : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString SLIDER_PLACEHOLDER;
    static const QString LABEL_REFRESH_ID;
    static const QString SLIDER_BAR_ID;
    static const QString SLIDER_FILL_ID;
    static const QString LABEL_EDIT_ID;

    explicit NavigationLabels(QQuickItem *parent = nullptr);
    ~NavigationLabels() override;

    // Number of label places of the theme.
    int count() const;
    // The place of a segment's label in this control's coordinates.
    QRectF labelRect(int segment) const;

    // What a segment's label shows (set by the wheel); clearLabel empties it.
    void setLabel(int segment, const Models::NavigationIcon &icon);
    void clearLabel(int segment);
    void clearLabels();
    QString labelText(int segment) const;
    bool hasLabel(int segment) const;

    void showAllSliders();
    void hideAllSliders();
    void setSliderImageVisible(int segment, bool visible);
    bool isSliderImageVisible(int segment) const;

    void setSliderValue(int segment, double value);
    double sliderValue(int segment) const;
    void setSliderValueStep(int segment, double step);
    void setSliderValuePrecision(int segment, int precision);
    void setSliderValueFormat(int segment, const QString &format);
    void setSliderValueBounds(int segment, double minValue, double maxValue, double step);
    void setSliderInvalidValueSteps(int segment, const QSet<int> &steps);
    QString sliderText(int segment) const;

    // Keyboard slider moves; the value is applied by applyCurrentValue.
    void moveSliderDown(int segment);
    void moveSliderUp(int segment);
    void applyCurrentValue(int segment);

    void setLabelsRefreshButtonsVisible(bool visible);
    bool labelsRefreshButtonsVisible() const { return m_refreshButtonsVisible; }
    void setCanEditLabels(bool canEdit);
    bool canEditLabels() const { return m_canEditLabels; }

    // Editing of a label.
    bool isEditing() const { return m_editingSegment >= 0; }
    int editingSegment() const { return m_editingSegment; }
    bool startEditing(int segment);
    // Ends editing; with commit, the text is offered (see above).
    void endEditing(bool commit);
    // The text being edited, or during labelTextChanged the cleaned text offered.
    QString editedTextAt(int segment) const;
    // The segment whose label the keyboard edits (the wheel's selected segment).
    void setSelectedSegment(int segment);
    int selectedSegment() const { return m_selectedSegment; }

    // The places of the labels in the ring: each theme place widened along its line as far
    // as the circle of that radius round center and the obstacles (the icons) allow, and
    // never into another label's theme place; a place that does not fit is moved sideways
    // (the nearest place first), or narrowed, to lie inside it.
    static QList<QRectF> fitPlaces(const QList<QRectF> &places, const QPointF &center,
                                   qreal radius, const QList<QRectF> &obstacles);

    // A text as a label takes it: control characters removed, then trimmed.
    static QString cleanLabelText(const QString &text);

    // The box a label takes (its place; for the selected label with a longer text, a wider
    // plate inside the disc), and its refresh mark's place.
    QRectF labelBox(int segment) const;
    // All that a label draws on: its box and the lines and mark that grew out of it.
    QRectF labelArea(int segment) const;
    // The parts a label draws, each on its own: its plate (with the plate's border), else
    // its lines, its refresh mark and its second row; and, withBar, its slider bar.
    QList<QRectF> drawnParts(int segment, bool withBar = true) const;
    // Where a label's slider bar is drawn whenever its slider shows (the lower part of its
    // place); empty for a label without a value range.
    QRectF sliderBarRect(int segment) const;
    // Whether the label's plate is drawn.
    bool isOnPlate(int segment) const;
    // The lines of a label's text as they are drawn (an elided line carries its "…"), and
    // its second row's whole text and the text drawn of it (empty without a second row).
    QStringList drawnLines(int segment) const;
    QString secondRowText(int segment) const;
    QStringList drawnSecondRow(int segment) const;
    // Places every label keeps clear of (the open command buttons).
    void setPlateObstacles(const QList<QRectF> &places);
    QRectF refreshRect(int segment) const;
    // The whole label text (or "Refresh <name>" on a refresh mark) at a point.
    QString toolTipAt(const QPointF &point) const override;

    void updateCache() override;
    void retranslateTexts() override;
    void paint(QPainter *painter) override;
    void handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) override;
    void handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) override;
    void handleMouseClick(QGraphicsSceneMouseEvent *event) override;
    void handleMouseDoubleClick(QGraphicsSceneMouseEvent *event) override;
    void handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                 void *consumer) override;
    void handleKeyPress(QKeyEvent *event) override;
    void handleKeyRelease(QKeyEvent *event) override;

Q_SIGNALS:
    void labelRefreshClicked(int segment);
    void labelTextChanged(int segment, bool &allowed);
    void labelEditStart(int segment);
    void labelEditEnd(int segment);
    // Kept for the receivers of a scrolling label; labels no longer scroll (a long text
    // takes more lines instead).
    void labelTextScrolling();
    void sliderValueChanged(int segment);
    void row2DropDownItemIconClick(int segment, int itemIndex,
                                   const Kelvora::Gadgets::Models::DropDownItemModel *model);

protected:
    // Only round the labels: a picture of the wheel's size would be mostly empty, and the
    // software renderer draws again the whole picture's area at every step of a fade.
    QRectF paintedArea() const override;

private:
    // How a label is drawn, found once for each text and state that it shows.
    struct Layout
    {
        QString key;
        QRectF area;
        bool plate = false;
        // Not the whole text, or not clear of the command buttons: the last resorts.
        bool cramped = false;
        // Kept in its place until a plate is looked for beside the other labels.
        bool deferred = false;
        QFont font;
        QStringList lines;
        QList<QRectF> lineRects;
        QRectF refresh;
        QFont secondFont;
        QStringList secondRows;
        QList<QRectF> secondRects;
    };
    struct Slot
    {
        QRectF place;
        // Direction of the segment's middle, in degrees clockwise from the top.
        qreal direction = 0.0;
        bool hasLabel = false;
        Models::NavigationIcon icon;
        bool sliderVisible = true;
        double value = 0.0;
        double pendingValue = 0.0;
        bool pending = false;
        int dropDownIndex = -1;
        mutable Layout layout;
    };
    Slot *slot(int segment);
    const Slot *slot(int segment) const;
    void rebuildPlaces();
    int segmentAt(const QPointF &point) const;
    void setValueFromPoint(int segment, const QPointF &point);
    void stepSlider(int segment, int direction);
    QString shownText(int segment) const;
    QString secondRow(int segment) const;
    const Layout &layoutOf(int segment) const;
    QString layoutKey(int segment, const QString &presence) const;
    // Lays out every label: each on its own first; then the plates, the selected label's
    // first, each moved (or the label drawn otherwise) where it would lie over what the
    // other labels draw or over a plate laid before it.
    void placeLabels() const;
    // The layout of a label that keeps clear of m_claimed.
    Layout makeLayout(int segment, const QString &text) const;
    // Where a block of that size goes for the label (its place's text row given), or an
    // empty rectangle when it fits nowhere: near its place inside its segment's room (each
    // of the pieces it draws, given from its top left corner, must fit), or for a plate
    // anywhere on the disc clear of the icons and the command buttons.
    QRectF findRoom(int segment, const QSizeF &size, const QList<QRectF> &pieces, const QRectF &row,
                    bool anchoredBelow, bool plate) const;
    QRectF findRoomOffItsLine(int segment, const QSizeF &size, const QList<QRectF> &pieces, qreal top) const;
    bool fitsRing(int segment, const QRectF &r) const;
    // Whether r stays clear of the open command buttons.
    bool clearOfButtons(const QRectF &r) const;
    bool fitsPlate(int segment, const QRectF &r) const;
    // What the layout placed for a label draws on (see drawnParts).
    QList<QRectF> partsOf(int segment, bool withBar = true) const;
    // Whether r meets none of m_claimed.
    bool clearOfClaimed(const QRectF &r) const;

    QList<Slot> m_slots;
    // The wheel's icon places (a plate keeps clear of them).
    QList<QRectF> m_iconPlaces;
    // The drawing's label places, disc and icons the places were last fitted to, and
    // those places.
    QList<QRectF> m_themePlaces;
    QRectF m_themeDisc;
    QList<QRectF> m_themeIcons;
    QList<QRectF> m_fittedPlaces;
    // The open command buttons' places, which every label keeps clear of.
    QList<QRectF> m_plateObstacles;
    // Raised whenever places or obstacles change: every layout is found again.
    int m_roomRevision = 0;
    mutable QHash<QString, Layout> m_layouts;
    mutable int m_layoutsRevision = -1;
    // The keys of the layouts placed together last, and the room they were placed in.
    mutable QString m_placedKey;
    mutable int m_placedRevision = -1;
    // While a label is laid out: what the labels laid before it draw on.
    mutable QList<QRectF> m_claimed;
    // How a label is being laid out: on its own (everything tried), or only on a plate
    // (Plate), which may also lie over other labels' places clear of m_claimed (Loose).
    enum class Placing { Alone, Plate, Loose };
    mutable Placing m_placing = Placing::Alone;
    // While the labels are laid out each on its own: a label left without room keeps its
    // place (deferred) instead of being shortened.
    mutable bool m_deferShortening = false;
    // While a label that finds no room on its own line is laid out: the lines above and
    // below it, inside its own segment, are tried too.
    mutable bool m_offItsLine = false;
    bool m_refreshButtonsVisible = false;
    bool m_canEditLabels = false;
    int m_editingSegment = -1;
    QString m_editText;
    int m_editCursor = 0;
    int m_offeringSegment = -1;
    QString m_offeredText;
    int m_selectedSegment = -1;
    int m_draggingSegment = -1;
    int m_pressedRefresh = -1;
};

} // namespace Gadgets
} // namespace Kelvora
