/*
 * Draws one device's favorite plate (icon, label, slider, up to two rows of command buttons) and
 * turns mouse and key input into changes and signals. Places come from the theme drawing in its
 * own units and pass through placed() before they are drawn or hit, so right to left the view is
 * mirrored. State changes mostly end in update(), and paint() then works out label, slider and
 * text from the members. layoutCommandArea() turns the two row flags into m_commandControlsExtent,
 * which also decides whether a slider hidden on collapse shows. A press on the slider sets
 * m_draggingSlider, and the following moves and release stay with the slider until it is cleared.
 */
#include "gadgets/FavoriteControl.h"

#include "gadgets/Models/DropDownItemModel.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/AccessibleItem_p.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"
#include "gadgets/Utilities/TextLines_p.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

using Utilities::DrawnText;

const QString FavoriteControl::BACKGROUND_ID = QStringLiteral("favoriteBackground");
const QString FavoriteControl::CENTER_BUTTON_ID = QStringLiteral("favoriteCenter");
const QString FavoriteControl::RESIZE_BUTTON_ID = QStringLiteral("favoriteResize");
const QString FavoriteControl::CLOSE_BUTTON_ID = QStringLiteral("favoriteClose");
const QString FavoriteControl::REFRESH_BUTTON_ID = QStringLiteral("favoriteRefresh");
const QString FavoriteControl::SIZE_ID = QStringLiteral("favoriteSize");
// The label and the slider are places only, with no element made for them, so the mouse handlers
// test the point against these places themselves.
const QString FavoriteControl::LABEL_ID = QStringLiteral("favoriteLabel");
const QString FavoriteControl::SLIDER_ID = QStringLiteral("favoriteSlider");
const QString FavoriteControl::COMMAND_AREA_ID = QStringLiteral("favoriteCommandArea");
const QString FavoriteControl::COMMAND_BUTTON_ID = QStringLiteral("commandControl");
const QString FavoriteControl::COMMAND_BUTTON_2_ID = QStringLiteral("commandControl2");

namespace {
const QString ICON_PLACE_ID = QStringLiteral("favoriteIcon");
// Counted in QChars and applied only to typed text; a text given to setLabelText() is not cut to
// it.
const int MAX_LABEL_LENGTH = 128;
// Share of the slider place taken by the value text; the bar takes the rest.
const qreal SLIDER_TEXT_SHARE = 0.6;
const QColor TEXT_COLOR(0xd8, 0xee, 0xfb);
// Also used for the extended information, which takes the same row as the slider's value.
const QColor VALUE_TEXT_COLOR(0x9b, 0xe0, 0xff);
// The label's font, as a share of its place's height; its smallest size, in drawing units;
// the distance between its lines, as a share of their font's size; the gap it keeps to the
// close button and to the slider's row.
const qreal LABEL_FONT_SHARE = 0.7;
const int LABEL_MIN_FONT_PX = 10;
const qreal LABEL_LINE_PITCH = 1.1;
const qreal LABEL_GAP = 3.0;

// Draws nothing when the renderer for the id is not valid, so callers need no check of their own.
void drawTheme(QPainter *painter, const QString &id, const QRectF &target)
{
    RendererContainer *r = ThemeProvider::getRendererFor(id);
    if (r->isValid())
        Utilities::SvgRenderCache::draw(painter, r->renderer(), r->elementId(), target);
}

// A step of zero or less counts as 1, because setSliderFromPoint() divides by the result.
double stepOf(const Models::NavigationIcon &slider)
{
    return slider.valueStep() > 0 ? slider.valueStep() : 1.0;
}
} // namespace

FavoriteControl::FavoriteControl(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("favorite"), parent)
{
    m_sizeItem = addElement(SIZE_ID);
    addElement(BACKGROUND_ID);
    m_iconElement = addButton(CENTER_BUTTON_ID);
    m_refreshElement = addButton(REFRESH_BUTTON_ID);
    m_resizeElement = addButton(RESIZE_BUTTON_ID);
    m_closeElement = addButton(CLOSE_BUTTON_ID);
    // Both rows exist from the start and stay hidden; layoutCommandArea() is what shows them,
    // after buttons have been given.
    m_commandControl1 = new CommandControl(ThemeProvider::getRendererFor(COMMAND_BUTTON_ID), QPointF(), this);
    m_commandControl2 = new CommandControl(ThemeProvider::getRendererFor(COMMAND_BUTTON_2_ID), QPointF(), this);
    for (CommandControl *c : { m_commandControl1, m_commandControl2 }) {
        c->setAutoArrangeButtons(true);
        c->setVisible(false);
        c->setZ(1);
        addChildControl(c);
        // The command buttons' signals are the favorite's.
        connect(c, &SvgControl::elementPress, this, &SvgControl::elementPress);
        connect(c, &SvgControl::elementRelease, this, &SvgControl::elementRelease);
        connect(c, &SvgControl::elementClick, this, &SvgControl::elementClick);
    }
    // A click on the resize handle, which resizes only when dragged, tells how to use it.
    connect(this, &SvgControl::elementClick, this, [this](SvgElement *const element) {
        if (element == m_resizeElement)
            QToolTip::showText(QCursor::pos(), NavigationControl::resizeToolTip());
    });
    // The direction can change while the program runs. The favorite is the context object, so the
    // connection ends with it.
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &FavoriteControl::applyDirection);
    // Has to follow the creation of the elements and both rows: it reads the icon element's bounds
    // and asks the first row for its buttons.
    applyDirection();
    updateAccessibility();
}

FavoriteControl::~FavoriteControl() = default;

// Takes a rectangle in the drawing's units, so the axis is half the drawing's own width and not
// the scaled item width. Right to left, in a drawing 200 wide, a place from 10 to 40 lands at 160
// to 190.
QRectF FavoriteControl::placed(const QRectF &rect) const
{
    return DrawnText::placed(rect, defaultSize().width() / 2);
}

// Sets the elements' bounds again from the drawing, never from their present bounds, so repeated
// changes of direction do not add up. The geometry comes after the bounds, since the hot spot is
// read from the icon element, and the command row last, since it may be centered on m_rect.
void FavoriteControl::applyDirection()
{
    for (SvgElement *e : elements())
        e->setBounds(placed(boundsOnElement(e->id())));
    updateGeometryInfo();
    if (m_commandControl1->buttonCount() > 0) {
        // setCommand1Buttons() closes the second row as a side effect, so the flags are kept aside
        // and put back before the area is laid out again.
        const bool shown1 = m_command1Shown;
        const bool shown2 = m_command2Shown;
        setCommand1Buttons(m_commandControl1->activeButtons());
        m_command1Shown = shown1;
        m_command2Shown = shown2;
        layoutCommandArea();
    }
    update();
}

// The hot spot is the icon's center offset by the control's position, while m_rect stays in the
// control's own coordinates. Call it after the elements' bounds have been placed.
void FavoriteControl::updateGeometryInfo()
{
    m_hotSpot = m_iconElement->bounds().center() + position();
    m_rect = placed(boundsOnElement(BACKGROUND_ID));
}

// Icon and label

void FavoriteControl::updateContent(const Models::NavigationIcon &icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    update();
    updateAccessibility();
}

// Swaps only the picture; the state kept in the icon, which sets its opacity in paint(), stays as
// it was.
void FavoriteControl::setIconRenderer(const Utilities::IconRenderer &renderer)
{
    if (m_icon.renderer() == renderer)
        return;
    m_icon.setRenderer(renderer);
    update();
}

void FavoriteControl::setLabelText(const QString &text)
{
    if (m_labelText == text)
        return;
    m_labelText = text;
    update();
    updateAccessibility();
}

// Returns false when an edit is already open, so a second F2 or double click does not throw away
// what has been typed.
bool FavoriteControl::startEditing()
{
    if (m_editing)
        return false;
    m_editing = true;
    m_editText = m_labelText;
    update();
    Q_EMIT labelEditStart();
    return true;
}

// Closes the edit box first, then offers the text. A cleaned text that is empty or equal to the
// present label is dropped without asking. labelEditEnd() follows each edit that was open, whether
// committed, refused or cancelled.
void FavoriteControl::endEditing(bool commit)
{
    if (!m_editing)
        return;
    m_editing = false;
    const QString text = NavigationLabels::cleanLabelText(m_editText);
    m_editText.clear();
    update();
    if (commit && !text.isEmpty() && text != m_labelText) {
        // Stored before the signal because the signal carries only the permission flag, not the
        // text.
        m_editedText = text;
        bool allowed = false;
        // The receiver answers through the reference, so it has to run before the emit returns (a
        // direct connection). With no receiver the flag stays false and the old label is kept.
        Q_EMIT labelTextChanged(allowed);
        if (allowed)
            setLabelText(text);
    }
    Q_EMIT labelEditEnd();
}

void FavoriteControl::setLabelSupportsExtendedInfo(bool supports)
{
    m_supportsExtendedInfo = supports;
    update();
}

void FavoriteControl::setLabelExtendedInfo(const QString &text)
{
    m_extendedInfo = text;
    update();
}

void FavoriteControl::setLabelDropDownItemsModels(const QList<Models::DropDownItemModel *> &models)
{
    m_dropDownModels = models;
    // An index into the old list could point at the wrong item in the new one. At -1 the row shows
    // the plain extended information.
    m_dropDownIndex = -1;
    update();
}

// Slider

void FavoriteControl::setSliderVisible(bool visible)
{
    m_sliderVisible = visible;
    update();
}

void FavoriteControl::setHideSliderOnCollapse(bool hide)
{
    m_hideSliderOnCollapse = hide;
    update();
}

void FavoriteControl::setHideSliderTextOnCollapse(bool hide)
{
    m_hideSliderTextOnCollapse = hide;
    update();
}

// The image flag governs the bar and with it dragging; the text flag only the value; the handle
// flag only whether a press may start a drag.
void FavoriteControl::setSliderComponentsVisibility(bool imageVisible, bool textVisible, bool handleVisible)
{
    m_sliderImageVisible = imageVisible;
    m_sliderTextVisible = textVisible;
    m_sliderHandleVisible = handleVisible;
    update();
}

// Neither held to the bounds nor signalled: paint() limits the filled share itself, and
// sliderValueChanged() is kept for the user's own drags.
void FavoriteControl::setSliderValue(double value)
{
    m_slider.setValue(value);
    update();
    updateAccessibility();
}

void FavoriteControl::setSliderValueStep(double step)
{
    m_slider.setValueStep(step);
}

void FavoriteControl::setSliderValuePrecision(int precision)
{
    m_slider.setValuePrecision(precision);
    update();
}

void FavoriteControl::setSliderValueFormat(const QString &format)
{
    m_slider.setValueFormat(format);
    update();
}

void FavoriteControl::setSliderValueBounds(double minValue, double maxValue, double step)
{
    m_slider.setMinValue(minValue);
    m_slider.setMaxValue(maxValue);
    m_slider.setValueStep(step);
    update();
}

// Steps are numbered from the minimum, not given as values: with a minimum of 16 and a step of
// 0.5, number 4 stands for 18. New bounds or a new step therefore change which values are barred.
void FavoriteControl::setSliderInvalidValueSteps(const QSet<int> &steps)
{
    m_slider.setInvalidValueSteps(steps);
}

QString FavoriteControl::sliderText() const
{
    return m_slider.formattedValue();
}

// Collapsed means that the command rows take no height. Painting, pressing and the label's room
// all rely on this answer.
bool FavoriteControl::isSliderShown() const
{
    return m_sliderVisible && m_sliderImageVisible
            && !(m_hideSliderOnCollapse && m_commandControlsExtent <= 0.0);
}

// Turns a point into the nearest step. With bounds 16 to 30, step 0.5 and a place 100 wide, a
// point 40 from the start gives 0.4 * 14 / 0.5 = 11.2, so step 11 and the value 21.5. It sends no
// signal; handleMouseRelease() does that once the drag ends.
void FavoriteControl::setSliderFromPoint(const QPointF &point)
{
    const QRectF place = placed(boundsOnElement(SLIDER_ID));
    // Keeps the divisions below from meeting an empty width and the clamp from getting bounds in
    // the wrong order.
    if (place.isEmpty() || m_slider.maxValue() <= m_slider.minValue())
        return;
    // Right to left the bar fills from its right end.
    const qreal from = DrawnText::rightToLeft() ? place.right() - point.x() : point.x() - place.left();
    const double share = std::clamp(from / place.width(), 0.0, 1.0);
    const double step = stepOf(m_slider);
    int k = int(std::lround(share * (m_slider.maxValue() - m_slider.minValue()) / step));
    // On a barred step the slider keeps its last value rather than jumping to a neighbor.
    if (m_slider.invalidValueSteps().contains(k))
        return;
    // The clamp matters when the range is not a whole number of steps: from 0 to 10 by 4, the far
    // end rounds to step 3, which is 12, and is brought back to 10.
    m_slider.setValue(std::clamp(m_slider.minValue() + k * step, m_slider.minValue(), m_slider.maxValue()));
    update();
}

// Command area

void FavoriteControl::layoutCommandArea()
{
    const QRectF area = boundsOnElement(COMMAND_AREA_ID);
    const qreal pitch = m_commandControl1->buttonCount() > 0
            ? m_commandControl1->buttonAt(0)->bounds().height() * 1.12
            : 0.0;
    m_commandControl1->setVisible(m_command1Shown);
    m_commandControl2->setVisible(m_command1Shown && m_command2Shown);
    const qreal before = m_commandControlsExtent;
    // Buttons 50 high give a pitch of 56, so two rows take 112, cut to the area's height if that
    // is less. With no buttons the pitch is 0 and the favorite still counts as collapsed.
    m_commandControlsExtent = !m_command1Shown ? 0.0 : (m_command2Shown ? 2 * pitch : pitch);
    if (!area.isEmpty())
        m_commandControlsExtent = std::min(m_commandControlsExtent, area.height());
    if (before != m_commandControlsExtent)
        update();
    updateAccessibility();
}

void FavoriteControl::setCommand1Buttons(const QList<CommandControl::ButtonData> &buttons)
{
    const QRectF area = placed(boundsOnElement(COMMAND_AREA_ID));
    // A quarter of the way down is the middle of the area's upper half, which leaves the lower
    // half to the second row: an area from 100, 112 high, puts the first row's center at 128.
    // Without an area the row goes to the middle of the plate.
    const QPointF rowCenter = area.isEmpty() ? m_rect.center() : QPointF(area.center().x(), area.top() + area.height() / 4);
    m_commandControl1->setAnchor(rowCenter);
    m_commandControl1->setActiveButtons(buttons, rowCenter);
    // The second row belongs to a button of the old first row, so it closes when that row is
    // replaced.
    m_command2Shown = false;
    layoutCommandArea();
}

void FavoriteControl::showCommandControl1()
{
    m_command1Shown = true;
    layoutCommandArea();
}

void FavoriteControl::setCommand2Buttons(const QList<CommandControl::ButtonData> &buttons,
                                         bool arrangementFlag, const QPointF &center)
{
    // The second row lies under the first, around the button it belongs to.
    const qreal pitch = m_commandControl1->buttonCount() > 0
            ? m_commandControl1->buttonAt(0)->bounds().height() * 1.12
            : 52.0;
    const QRectF area = placed(boundsOnElement(COMMAND_AREA_ID));
    QPointF row = center + QPointF(0, pitch);
    if (!area.isEmpty()) {
        const qreal half = m_commandControl1->buttonCount() > 0 ? m_commandControl1->buttonAt(0)->bounds().width() / 2 : 0;
        const qreal width = buttons.size() * pitch;
        // Keeps the row inside the area. With an area from 0 to 200, three buttons 50 by 50 and a
        // pitch of 56, the row is 168 wide and its center stays between 77.75 and 116. The max()
        // keeps the upper limit from falling below the lower one when the row is wider than the
        // area, which std::clamp does not allow.
        row.setX(std::clamp(row.x(), area.left() + width / 2 - half / 4,
                            std::max(area.left() + width / 2, area.right() - width / 2)));
    }
    m_commandControl2->setAnchor(row);
    m_commandControl2->setActiveButtons(buttons, arrangementFlag, row);
    layoutCommandArea();
}

void FavoriteControl::showCommandControl2()
{
    m_command2Shown = true;
    layoutCommandArea();
}

void FavoriteControl::hideCommandControl2()
{
    m_command2Shown = false;
    m_commandControl1->setSelectedButton(QString());
    layoutCommandArea();
}

void FavoriteControl::hideCommandControls()
{
    // Both flags go: a second flag left set would bring the second row back with the next
    // showCommandControl1().
    m_command1Shown = false;
    m_command2Shown = false;
    m_commandControl1->setSelectedButton(QString());
    layoutCommandArea();
}

void FavoriteControl::setCommand1SelectedButton(const QString &buttonId)
{
    m_commandControl1->setSelectedButton(buttonId);
}

QPointF FavoriteControl::getCommandButtonCenter(SvgElement *element) const
{
    for (CommandControl *c : { m_commandControl1, m_commandControl2 }) {
        const int index = c->getButtonIndex(c->getButtonId(element));
        // The element itself is compared as well as the id, so a button of the other row with the
        // same id is not taken for this one. An element in neither row gives the null point, which
        // looks the same as a center at the origin.
        if (index >= 0 && c->buttonAt(index) == element)
            return c->getButtonCenter(index);
    }
    return QPointF();
}

QString FavoriteControl::getButtonId(SvgElement *element) const
{
    const QString id = m_commandControl1->getButtonId(element);
    // The first row is asked first; an empty answer from both means that the element is no command
    // button.
    return id.isEmpty() ? m_commandControl2->getButtonId(element) : id;
}

void FavoriteControl::setCommandControlButtonIcon(const QString &buttonId, const Models::NavigationIcon &icon)
{
    // The id does not tell which row holds the button, so both are given the icon.
    m_commandControl1->setButtonIcon(buttonId, icon);
    m_commandControl2->setButtonIcon(buttonId, icon);
}

// Drawing

void FavoriteControl::updateCache()
{
    SvgControlObject::updateCache();
    // Done after the base class has updated, so that the bounds in force are the ones placed for
    // the layout's direction.
    for (SvgElement *e : elements())
        e->setBounds(placed(boundsOnElement(e->id())));
    updateGeometryInfo();
    const bool shown1 = m_command1Shown;
    const bool shown2 = m_command2Shown;
    const QList<CommandControl::ButtonData> first = m_commandControl1->activeButtons();
    setCommand1Buttons(first);
    m_command1Shown = shown1;
    m_command2Shown = shown2;
    layoutCommandArea();
}

QString FavoriteControl::toolTipAt(const QPointF &point) const
{
    // In the language shown now (a favorite is not told of a change of language).
    if (m_resizeElement->isVisible() && m_resizeElement->contains(point))
        return NavigationControl::resizeToolTip();
    return SvgControlObject::toolTipAt(point);
}

void FavoriteControl::setCustomScale(double scale)
{
    SvgControlObject::setCustomScale(scale);
}

void FavoriteControl::paint(QPainter *painter)
{
    const bool rightToLeft = DrawnText::rightToLeft();
    const QSizeF drawing = defaultSize();
    const QRectF slider = boundsOnElement(SLIDER_ID);
    // The bar runs from 72 to 94 percent of the slider's height, below the value text in the upper
    // 60: a slider from 100, 50 high, has its text down to 130 and its bar from 136 to 147.
    const QRectF bar(slider.left(), slider.top() + slider.height() * 0.72, slider.width(), slider.height() * 0.22);
    painter->save();
    // Right to left the plate, its buttons and the slider's bar are drawn as their mirror.
    if (rightToLeft) {
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    SvgControlObject::paint(painter);
    if (!slider.isEmpty() && isSliderShown() && m_slider.maxValue() > m_slider.minValue()) {
        drawTheme(painter, NavigationLabels::SLIDER_BAR_ID, bar);
        // The value may lie outside the bounds, so the share is limited to 0 to 1. The division is
        // covered by the check of the bounds above.
        const double share = std::clamp((m_slider.value() - m_slider.minValue())
                                                / (m_slider.maxValue() - m_slider.minValue()),
                                        0.0, 1.0);
        if (share > 0)
            drawTheme(painter, NavigationLabels::SLIDER_FILL_ID,
                      QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()));
    }
    // Ends the mirroring before icon and texts, which would otherwise come out reversed. They are
    // drawn in the drawing's units from here on, at places already mirrored by placed().
    painter->restore();
    if (drawing.width() > 0 && drawing.height() > 0)
        painter->scale(width() / drawing.width(), height() / drawing.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    // Device icon in the icon button, not mirrored.
    const QRectF iconPlace = placed(boundsOnElement(ICON_PLACE_ID));
    if (!iconPlace.isEmpty()) {
        qreal opacity = 1.0;
        if (m_icon.state() == Models::NavigationIcon::StateNoStatus)
            opacity = 0.4;
        else if (m_icon.state() == Models::NavigationIcon::StateOff)
            opacity = 0.6;
        else if (m_icon.state() == Models::NavigationIcon::StateDisabled)
            opacity = 0.25;
        painter->setOpacity(opacity);
        // Without a picture for the device, the theme's star stands in at the same opacity.
        if (!m_icon.renderer().isValid())
            drawTheme(painter, QStringLiteral("favoriteStar"), placed(boundsOnElement(QStringLiteral("favoriteStar"))));
        m_icon.render(painter, iconPlace);
        // Full opacity again, so the no-status mark drawn over a dimmed icon is not dimmed with
        // it.
        painter->setOpacity(1.0);
        if (m_icon.state() == Models::NavigationIcon::StateNoStatus)
            drawTheme(painter, QStringLiteral("iconNoStatus"), iconPlace);
    }
    // The label's edit box.
    if (m_editing)
        drawTheme(painter, NavigationLabels::LABEL_EDIT_ID, placed(boundsOnElement(LABEL_ID)));
    DrawnText::drawAll(painter, drawnTexts());
}

QList<DrawnText> FavoriteControl::drawnTexts() const
{
    QList<DrawnText> texts;
    // Label, or its edit box.
    const QRectF label = boundsOnElement(LABEL_ID);
    const LabelLayout &layout = labelLayout();
    QFont f = layout.font;
    if (m_editing) {
        // Typing uses the full size for the place's height, not the fitted one, which may have
        // been shrunk for a long name.
        f.setPixelSize(std::max(6, int(label.height() * LABEL_FONT_SHARE)));
        // The end being typed stays in sight, the caret after it.
        DrawnText edit = DrawnText::value(QFontMetricsF(f).elidedText(m_editText, Qt::ElideLeft, label.width() - 10)
                                                  + QLatin1Char('|'),
                                          placed(label.adjusted(4, 0, -4, 0)), Qt::AlignLeft | Qt::AlignVCenter);
        // An empty text has no direction of its own, so the lone caret follows the layout.
        if (m_editText.isEmpty())
            edit.direction = QGuiApplication::layoutDirection();
        edit.font = f;
        edit.color = TEXT_COLOR;
        texts << edit;
    } else {
        // The label is the user's name: it runs in its own direction, at the layout's start.
        const Qt::LayoutDirection direction = DrawnText::ownDirection(m_labelText);
        for (int i = 0; i < layout.lines.size() && i < layout.rects.size(); ++i) {
            DrawnText line = DrawnText::value(layout.lines.at(i), placed(layout.rects.at(i)), Qt::AlignLeft | Qt::AlignVCenter);
            line.direction = direction;
            line.font = f;
            line.color = TEXT_COLOR;
            // The lines stand closer together than the height of many fonts, so clipping each to
            // its own rectangle could cut letters.
            line.noClip = true;
            texts << line;
        }
    }
    // The slider's value, or the extended information.
    const QRectF slider = boundsOnElement(SLIDER_ID);
    if (slider.isEmpty())
        return texts;
    const QRectF textRow = placed(QRectF(slider.left(), slider.top(), slider.width(), slider.height() * SLIDER_TEXT_SHARE));
    QFont small = f;
    small.setBold(false);
    small.setPixelSize(std::max(6, int(textRow.height() * 0.75)));
    const bool textShown = m_sliderVisible && m_sliderTextVisible
            && !(m_hideSliderTextOnCollapse && m_commandControlsExtent <= 0.0);
    if (textShown) {
        // A number with its unit: its own order in either layout.
        DrawnText value = DrawnText::value(sliderText(), textRow, Qt::AlignLeft | Qt::AlignVCenter);
        value.font = small;
        value.color = VALUE_TEXT_COLOR;
        texts << value;
    } else if (m_supportsExtendedInfo) {
        // Reached only when the value text is not shown, as both use the same row. A selected
        // drop-down item replaces the plain text; an index out of range or a null model falls back
        // to it.
        QString info = m_extendedInfo;
        if (m_dropDownIndex >= 0 && m_dropDownIndex < m_dropDownModels.size() && m_dropDownModels.at(m_dropDownIndex))
            info = m_dropDownModels.at(m_dropDownIndex)->text();
        DrawnText line = DrawnText::phrase(QFontMetricsF(small).elidedText(info, Qt::ElideRight, textRow.width()),
                                           textRow, Qt::AlignLeft | Qt::AlignVCenter);
        line.font = small;
        line.color = VALUE_TEXT_COLOR;
        texts << line;
    }
    return texts;
}

// Repeats the conditions under which paint() draws the bar and drawnTexts() fills the row; a
// change to either has to be made here too, or the label runs over them. Extended information
// counts as taking the row even when its text is empty.
bool FavoriteControl::isSecondRowFree() const
{
    const bool bar = isSliderShown() && m_slider.maxValue() > m_slider.minValue();
    const bool text = m_sliderVisible && m_sliderTextVisible
            && !(m_hideSliderTextOnCollapse && m_commandControlsExtent <= 0.0);
    return !bar && !text && !m_supportsExtendedInfo;
}

// Finds the largest type that fits, trying all sizes on one line before going to two and then
// three: a name that fits on one line at 10 pixels stays there even if two lines could be larger.
// The reference is to m_labelLayout itself, so a later call that works out a new layout changes
// what the caller holds.
const FavoriteControl::LabelLayout &FavoriteControl::labelLayout() const
{
    const QRectF place = boundsOnElement(LABEL_ID);
    const QRectF slider = boundsOnElement(SLIDER_ID);
    const QRectF close = boundsOnElement(CLOSE_BUTTON_ID);
    const bool free = isSecondRowFree();
    const QString key = QStringLiteral("%1|%2|%3").arg(free).arg(place.width()).arg(m_labelText);
    // Worked out in the drawing's own places; drawnTexts() puts them where the layout does.
    if (m_labelLayout.key == key)
        return m_labelLayout;
    LabelLayout &l = m_labelLayout;
    l = LabelLayout();
    l.key = key;
    l.font = QGuiApplication::font();
    l.font.setBold(true);
    const int base = std::max(6, int(place.height() * LABEL_FONT_SHARE));
    l.font.setPixelSize(base);
    // No place means no lines, so no label is drawn; the font is set by now because drawnTexts()
    // builds the slider row's font from it.
    if (place.isEmpty())
        return l;
    // The room: the place, widened up to the close button, down to the slider's row (over
    // it when nothing is drawn there) and up by as much as it goes down.
    const qreal right = close.isEmpty() ? place.right() : std::max(place.right(), close.left() - LABEL_GAP);
    qreal bottom = free && !slider.isEmpty() ? slider.bottom()
            : slider.isEmpty() ? place.bottom() : std::max(place.bottom(), slider.top() - LABEL_GAP);
    // Clear of the refresh button under the label's end.
    const QRectF refresh = m_refreshElement->isVisible() ? boundsOnElement(REFRESH_BUTTON_ID) : QRectF();
    if (!refresh.isEmpty() && refresh.left() < right && refresh.top() > place.top())
        bottom = std::min(bottom, refresh.top() - LABEL_GAP);
    const qreal grow = std::max(0.0, bottom - place.bottom());
    // With the second row taken, the room grows equally up and down and so keeps the label's
    // center: a place from 10 to 40 that gains 12 below runs from -2 to 52, still centered on 25.
    // With the row free it grows only down, and the label is centered in the larger room.
    const QRectF room(place.left(), place.top() - (free ? 0.0 : grow), right - place.left(),
                      bottom - place.top() + (free ? 0.0 : grow));
    const QPointF middle = free ? room.center() : place.center();
    QFont f = l.font;
    for (int lines = 1; lines <= 3; ++lines) {
        // A place so low that the base size is under the minimum skips this loop altogether, for
        // example 12 high with a base of 8, and ends in the small lines below.
        for (int size = base; size >= LABEL_MIN_FONT_PX; --size) {
            f.setPixelSize(size);
            const QFontMetricsF fm(f);
            const QStringList split = Utilities::TextLines::split(m_labelText, lines, fm);
            const qreal pitch = size * LABEL_LINE_PITCH;
            const qreal height = lines == 1 ? place.height() : lines * pitch;
            // Passes over a size when the text does not break into exactly this many lines, or
            // when they are too high or too wide. The half unit allows for rounding in the height.
            if (split.size() != lines || height > room.height() + 0.5
                || Utilities::TextLines::widest(split, fm) > room.width())
                continue;
            l.font = f;
            l.lines = split;
            // The block is centered on the middle: two lines at 20 pixels have a pitch of 22 and a
            // height of 44, so around 50 they start at 28 and 50.
            for (int i = 0; i < lines; ++i)
                l.rects.append(QRectF(room.left(), middle.y() - height / 2 + i * (height / lines), room.width(),
                                      height / lines));
            return l;
        }
    }
    // Too long for every size: as many small lines as the room takes, shortened in the middle.
    f.setPixelSize(LABEL_MIN_FONT_PX);
    const QFontMetricsF fm(f);
    const qreal pitch = LABEL_MIN_FONT_PX * LABEL_LINE_PITCH;
    // Between one and three lines: a room 54 high would take four at a pitch of 11, and gets
    // three. Even a room lower than one line gets one.
    const int count = std::max(1, std::min(3, int(room.height() / pitch)));
    l.font = f;
    l.lines = Utilities::TextLines::fit(m_labelText, count, fm, room.width());
    const qreal height = l.lines.size() == 1 ? place.height() : l.lines.size() * pitch;
    for (int i = 0; i < l.lines.size(); ++i)
        l.rects.append(QRectF(room.left(), middle.y() - height / 2 + i * (height / l.lines.size()), room.width(),
                              height / l.lines.size()));
    return l;
}

// While editing this is the whole typed text, without the caret and the shortening that are drawn.
QStringList FavoriteControl::drawnLabelLines() const
{
    return m_editing ? QStringList{ m_editText } : labelLayout().lines;
}

void FavoriteControl::updateAccessibility()
{
    QString name = m_labelText;
    // The value is told whenever the slider is in use, even while a collapsed favorite hides it.
    // Both texts go into one arg() call, so a label that itself contains "%2" is not filled in.
    if (m_sliderVisible && m_slider.maxValue() > m_slider.minValue())
        name = tr("%1, %2").arg(m_labelText, sliderText());
    Utilities::AccessibleItem::set(this, QAccessible::Grouping, name,
                                   m_commandControlsExtent > 0 ? tr("commands open") : QString());
}

// Input

void FavoriteControl::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer)
{
    const QPointF point = mapFromScene(event->scenePos());
    const QRectF slider = boundsOnElement(SLIDER_ID);
    // Tested before the base class, so a press on the slider never reaches the elements. The value
    // moves to the pressed point at once, without waiting for a move.
    if (isSliderShown() && m_sliderHandleVisible && placed(slider).contains(point)
        && m_slider.maxValue() > m_slider.minValue()) {
        m_draggingSlider = true;
        setSliderFromPoint(point);
        event->setAccepted(true);
        return;
    }
    SvgControlObject::handleMousePress(event, consumer);
}

void FavoriteControl::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer)
{
    m_moving = false;
    if (m_draggingSlider) {
        m_draggingSlider = false;
        event->setAccepted(true);
        // Brought up to date once at the end, as the steps of the drag only repaint. The signal
        // follows each slider press, even one that left the value unchanged.
        updateAccessibility();
        Q_EMIT sliderValueChanged();
        return;
    }
    SvgControlObject::handleMouseRelease(event, consumer);
}

void FavoriteControl::handleMouseDoubleClick(QGraphicsSceneMouseEvent *event)
{
    SvgControlObject::handleMouseDoubleClick(event);
    // The base class comes first; only a double click it has not accepted can open the label for
    // editing.
    if (event->isAccepted())
        return;
    if (placed(boundsOnElement(LABEL_ID)).contains(mapFromScene(event->scenePos())) && startEditing())
        event->setAccepted(true);
}

void FavoriteControl::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                              void *consumer)
{
    if (m_draggingSlider) {
        setSliderFromPoint(mapFromScene(event->scenePos()));
        event->setAccepted(true);
        return;
    }
    // Only a drag that began on the icon button counts as moving the favorite; m_moving is cleared
    // both on release and when the gesture ends.
    if (consumer == m_iconElement)
        m_moving = true;
    SvgControlObject::handleMousePressAndMove(pressScenePos, event, consumer);
}

void FavoriteControl::handleEndPressAndMove(QGraphicsSceneMouseEvent *event)
{
    m_moving = false;
    SvgControlObject::handleEndPressAndMove(event);
}

void FavoriteControl::handleKeyPress(QKeyEvent *event)
{
    SvgControlObject::handleKeyPress(event);
    if (event->isAccepted())
        return;
    if (!m_editing) {
        if (event->key() == Qt::Key_F2 && startEditing())
            event->setAccepted(true);
        return;
    }
    // While editing, each key that gets this far is accepted, even one that types nothing, so it
    // is not passed on to act elsewhere.
    event->setAccepted(true);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        endEditing(true);
        return;
    case Qt::Key_Escape:
        endEditing(false);
        return;
    case Qt::Key_Backspace:
        m_editText.chop(1);
        break;
    default:
        // A key's text goes in whole or not at all: three characters on top of 126 would make 129
        // and are dropped.
        if (!event->text().isEmpty() && m_editText.size() + event->text().size() <= MAX_LABEL_LENGTH)
            m_editText += event->text();
        break;
    }
    update();
}

} // namespace Gadgets
} // namespace Kelvora
