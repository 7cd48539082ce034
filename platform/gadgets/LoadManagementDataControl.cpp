/*
 * Lays out a load's readings as rows of label and value, draws them over the theme picture and
 * turns button clicks into signals. The setters for the readings store their values and request a
 * repaint. paint() draws the picture first, then the texts of drawnTexts(), which takes its rows
 * from fieldsLayout(), which in turn measures the strings of fieldTexts(). Rows are worked out
 * left to right in drawing units and handed to DrawnText::placed() last, so the layout code needs
 * no direction of its own. Two flags decide which buttons are visible, and with them which reset
 * texts are drawn.
 */
#include "gadgets/LoadManagementDataControl.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgElement.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

using Utilities::DrawnText;

const QString LoadManagementDataControl::TITLE_CONTROL_ID = QStringLiteral("loadTitle");
const QString LoadManagementDataControl::BACKGROUND_ID = QStringLiteral("loadBackground");
const QString LoadManagementDataControl::FIELDS_ID = QStringLiteral("loadFields");
const QString LoadManagementDataControl::REFRESH_BUTTON_ID = QStringLiteral("loadRefresh");
const QString LoadManagementDataControl::RESET_COUNTER1_BUTTON_ID = QStringLiteral("loadResetCounter1");
const QString LoadManagementDataControl::RESET_COUNTER2_BUTTON_ID = QStringLiteral("loadResetCounter2");
const QString LoadManagementDataControl::CYCLE_BUTTON_ID = QStringLiteral("loadCycle");

namespace {

const QColor TITLE_COLOR(0xd8, 0xee, 0xfb);
const QColor LABEL_COLOR(0xa9, 0xcf, 0xe6);
const QColor VALUE_COLOR(0xff, 0xff, 0xff);
// A fixed pattern, day before month on a 24-hour clock, whatever the user's locale.
const QString DATE_TIME_FORMAT = QStringLiteral("dd/MM/yyyy HH:mm");
// The rows' smallest font (drawing units) and the gap between a label and its value.
const int MIN_FIELD_FONT_PX = 9;
const qreal FIELD_GAP = 8.0;

} // namespace

// The elements are added first because the three calls at the end work on them. FIELDS_ID is not
// added: only its bounds are read, to place the rows.
LoadManagementDataControl::LoadManagementDataControl(RendererContainer *renderer, QQuickItem *parent)
    : SvgControlObject(renderer, parent)
{
    addElement(BACKGROUND_ID);
    // Buttons take clicks on their whole plate.
    addButton(REFRESH_BUTTON_ID, false);
    addButton(RESET_COUNTER1_BUTTON_ID, false);
    addButton(RESET_COUNTER2_BUTTON_ID, false);
    addButton(CYCLE_BUTTON_ID, false);
    connect(this, &SvgControl::elementClick, this, &LoadManagementDataControl::onElementClick);
    // The buttons' click areas depend on the direction, so a repaint alone would leave them on the
    // wrong side.
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &LoadManagementDataControl::applyDirection);
    updateToolTips();
    updateButtons();
    applyDirection();
}

LoadManagementDataControl::~LoadManagementDataControl() = default;

void LoadManagementDataControl::onElementClick(SvgElement *const element)
{
    // A hidden button must not act, even if a click is reported for it. An element that is no
    // button, such as the background, matches no branch below and emits nothing.
    if (!element || !element->isVisible())
        return;
    const QString id = element->id();
    if (id == REFRESH_BUTTON_ID)
        Q_EMIT refreshClicked();
    else if (id == RESET_COUNTER1_BUTTON_ID)
        Q_EMIT resetCounter1Clicked();
    else if (id == RESET_COUNTER2_BUTTON_ID)
        Q_EMIT resetCounter2Clicked();
    else if (id == CYCLE_BUTTON_ID)
        Q_EMIT cycleClicked();
}

// Slots count from 0 but the user sees them from 1: slot 0 reads "Reset 1".
QString LoadManagementDataControl::resetButtonText(int counter)
{
    return tr("Reset %1").arg(counter + 1);
}

void LoadManagementDataControl::updateToolTips()
{
    const struct {
        const QString &id;
        QString text;
    } tips[] = {
        { REFRESH_BUTTON_ID, tr("Refresh the counters") },
        { RESET_COUNTER1_BUTTON_ID, tr("Reset counter 1") },
        { RESET_COUNTER2_BUTTON_ID, tr("Reset counter 2") },
        { CYCLE_BUTTON_ID, tr("Show energy or money") },
    };
    for (const auto &tip : tips)
        if (SvgElement *button = element(tip.id))
            button->setToolTip(tip.text);
}

// Refresh and reset need a panel with info, while the cycle button depends only on economic
// evaluation, so it can be visible on a panel that shows just the instant power.
void LoadManagementDataControl::updateButtons()
{
    for (const QString &id : { REFRESH_BUTTON_ID, RESET_COUNTER1_BUTTON_ID, RESET_COUNTER2_BUTTON_ID }) {
        if (SvgElement *button = element(id))
            button->setVisible(m_supportsInfo);
    }
    if (SvgElement *cycle = element(CYCLE_BUTTON_ID))
        cycle->setVisible(m_economicEvaluationEnabled);
    update();
}

void LoadManagementDataControl::setSupportsInfo(bool supports)
{
    m_supportsInfo = supports;
    updateButtons();
}

void LoadManagementDataControl::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    // Stored before the signal, so a slot that calls title() already gets the new text.
    m_title = title;
    update();
    Q_EMIT titleTextChanged(m_title);
}

void LoadManagementDataControl::setIsEconomicEvaluationEnabled(bool enabled)
{
    m_economicEvaluationEnabled = enabled;
    // Money mode cannot outlive the permission for it. Enabling again does not bring it back:
    // setShowEconomicEvaluation() has to be called anew.
    if (!enabled)
        m_showEconomicEvaluation = false;
    updateButtons();
}

// A request for money mode while economic evaluation is disabled is dropped, not remembered, so
// enable it first.
void LoadManagementDataControl::setShowEconomicEvaluation(bool show)
{
    m_showEconomicEvaluation = show && m_economicEvaluationEnabled;
    update();
}

void LoadManagementDataControl::setInstantData(double value, const QString &unit)
{
    m_instantValue = value;
    m_instantUnit = unit;
    update();
}

void LoadManagementDataControl::setCounterData(int counter, const QDateTime &since, double value,
                                               const QString &unit)
{
    if (counter < 0 || counter >= COUNTER_COUNT)
        return;
    m_counters[counter].since = since;
    m_counters[counter].value = value;
    m_counters[counter].unit = unit;
    update();
}

QDateTime LoadManagementDataControl::counterSince(int counter) const
{
    return counter >= 0 && counter < COUNTER_COUNT ? m_counters[counter].since : QDateTime();
}

double LoadManagementDataControl::counterValue(int counter) const
{
    return counter >= 0 && counter < COUNTER_COUNT ? m_counters[counter].value : 0.0;
}

QString LoadManagementDataControl::counterUnit(int counter) const
{
    return counter >= 0 && counter < COUNTER_COUNT ? m_counters[counter].unit : QString();
}

void LoadManagementDataControl::setUpdateTime(const QDateTime &time)
{
    m_updateTime = time;
    update();
}

QString LoadManagementDataControl::valueText(double value, const QString &unit)
{
    // The row keeps its label and shows an empty value. A finite 3.5 with the unit "kWh" gives
    // "3.50 kWh", and without a unit "3.50".
    if (!std::isfinite(value))
        return QString();
    const QString number = QString::number(value, 'f', 2);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

// The list must stay in pairs, since fieldsLayout() and drawnTexts() find row n at 2n and 2n + 1.
// Without info it has 2 texts (one row); with info 12, so six rows: power, two for each counter
// and the last update.
QStringList LoadManagementDataControl::fieldTexts() const
{
    QStringList texts;
    texts << tr("Instant power") << valueText(m_instantValue, m_instantUnit);
    if (!m_supportsInfo)
        return texts;
    for (int counter = 0; counter < COUNTER_COUNT; ++counter) {
        const Counter &data = m_counters[counter];
        texts << tr("Counter %1").arg(counter + 1) << valueText(data.value, data.unit);
        texts << tr("Since") << (data.since.isValid() ? data.since.toString(DATE_TIME_FORMAT) : QString());
    }
    texts << tr("Last update") << (m_updateTime.isValid() ? m_updateTime.toString(DATE_TIME_FORMAT) : QString());
    return texts;
}

LoadManagementDataControl::Fields LoadManagementDataControl::fieldsLayout() const
{
    Fields layout;
    QRectF fields = boundsOnElement(FIELDS_ID);
    // A theme without the fields area gets a default one: margins of 10 at the sides and 12 at the
    // top, with 48 left free at the bottom. A drawing of 300 by 200 gives rows 280 wide over a
    // height of 140.
    if (fields.isEmpty()) {
        const QSizeF drawing = defaultSize();
        fields = QRectF(10, 12, drawing.width() - 20, drawing.height() - 60);
    }
    const QStringList texts = fieldTexts();
    const int rows = int(texts.size() / 2);
    const qreal rowHeight = fields.height() / qMax(1, rows);
    for (int row = 0; row < rows; ++row)
        layout.rows.append(QRectF(fields.x(), fields.y() + row * rowHeight, fields.width(), rowHeight));
    // As large as the rows allow; smaller until the longest label and the longest value
    // fit side by side, each label column as wide as its longest text.
    layout.font.setBold(false);
    qreal labels = 0.0;
    qreal values = 0.0;
    // The font starts at 55% of the row height, held between 9 and 16: six rows in a height of 120
    // are 20 high each and start at 11. Even with very low rows the loop runs once, so labels and
    // values are measured and the font has a size.
    for (int size = qBound(MIN_FIELD_FONT_PX, int(rowHeight * 0.55), 16); size >= MIN_FIELD_FONT_PX; --size) {
        layout.font.setPixelSize(size);
        const QFontMetricsF metrics(layout.font);
        labels = 0.0;
        values = 0.0;
        for (int i = 0; i + 1 < texts.size(); i += 2) {
            labels = std::max(labels, metrics.horizontalAdvance(texts.at(i)));
            values = std::max(values, metrics.horizontalAdvance(texts.at(i + 1)));
        }
        if (labels + FIELD_GAP + values <= fields.width())
            break;
    }
    // Where even the smallest font is too wide, the labels keep at least their old share.
    layout.labelWidth = std::min(labels + FIELD_GAP, std::max(fields.width() * 0.45, fields.width() - values));
    const QFontMetricsF metrics(layout.font);
    for (int i = 0; i + 1 < texts.size(); i += 2) {
        layout.texts << metrics.elidedText(texts.at(i), Qt::ElideRight, layout.labelWidth - FIELD_GAP)
                     << metrics.elidedText(texts.at(i + 1), Qt::ElideRight, fields.width() - layout.labelWidth);
    }
    return layout;
}

QStringList LoadManagementDataControl::drawnFieldTexts() const
{
    return fieldsLayout().texts;
}

// Row labels and button texts are translated each time they are drawn, so a repaint renews them;
// tooltips are stored in the buttons and must be set again.
void LoadManagementDataControl::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    updateToolTips();
    update();
}

void LoadManagementDataControl::updateCache()
{
    SvgControlObject::updateCache();
    // Comes after the base class's update, so that the places are taken from the refreshed
    // drawing.
    applyDirection();
}

// Starts from boundsOnElement() by id and not from the place set last time, so repeated calls do
// not mirror an element back and forth.
void LoadManagementDataControl::applyDirection()
{
    const qreal centre = defaultSize().width() / 2;
    for (SvgElement *e : elements())
        e->setBounds(DrawnText::placed(boundsOnElement(e->id()), centre));
    update();
}

QList<DrawnText> LoadManagementDataControl::drawnTexts() const
{
    QList<DrawnText> texts;
    const qreal centre = defaultSize().width() / 2;
    const Fields layout = fieldsLayout();
    for (int row = 0; row < layout.rows.size(); ++row) {
        const QRectF line = layout.rows.at(row);
        // Label and value share the row's width without overlap. Both are left-to-right places
        // until placed() turns them about the centre.
        const QRectF label(line.x(), line.y(), layout.labelWidth, line.height());
        const QRectF value(line.x() + layout.labelWidth, line.y(), line.width() - layout.labelWidth, line.height());
        DrawnText name = DrawnText::phrase(layout.texts.at(2 * row), DrawnText::placed(label, centre),
                                           Qt::AlignLeft | Qt::AlignVCenter);
        name.font = layout.font;
        name.color = LABEL_COLOR;
        // The value, a date or a number with its unit, keeps its own order.
        DrawnText shown = DrawnText::value(layout.texts.at(2 * row + 1), DrawnText::placed(value, centre),
                                           Qt::AlignLeft | Qt::AlignVCenter);
        shown.font = layout.font;
        shown.color = VALUE_COLOR;
        texts << name << shown;
    }
    // The reset buttons' texts, shrunk to fit their plates.
    const QString resetIds[COUNTER_COUNT] = { RESET_COUNTER1_BUTTON_ID, RESET_COUNTER2_BUTTON_ID };
    for (int counter = 0; counter < COUNTER_COUNT; ++counter) {
        const SvgElement *button = element(resetIds[counter]);
        // Without info the reset buttons are hidden, and their texts must go with them.
        if (!button || !button->isVisible())
            continue;
        // The inset of 4 at the sides and 2 above and below keeps the text off the plate's edge.
        const QRectF plate = DrawnText::placed(boundsOnElement(resetIds[counter]).adjusted(4, 2, -4, -2), centre);
        const QString text = resetButtonText(counter);
        QFont small = layout.font;
        small.setBold(true);
        // Half the inset plate's height, held between 8 and 15: a height of 24 starts at 12. The
        // size then drops one pixel at a time until the text fits; at 8 it stops, and what is
        // still too wide is shortened in its middle.
        int size = qBound(8, int(plate.height() * 0.5), 15);
        small.setPixelSize(size);
        while (size > 8 && QFontMetricsF(small).horizontalAdvance(text) > plate.width())
            small.setPixelSize(--size);
        DrawnText reset = DrawnText::phrase(QFontMetricsF(small).elidedText(text, Qt::ElideMiddle, plate.width()),
                                            plate, Qt::AlignCenter);
        reset.font = small;
        reset.color = TITLE_COLOR;
        texts << reset;
    }
    return texts;
}

void LoadManagementDataControl::paint(QPainter *painter)
{
    painter->save();
    // Right to left the drawing is its own mirror (the buttons' row the other way round).
    if (QGuiApplication::isRightToLeft()) {
        // The two steps together map x to width - x: in a panel 300 wide, 20 lands at 280. Without
        // the shift the mirrored picture would lie left of the panel.
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    SvgControlObject::paint(painter);
    // The mirroring ends before the texts are drawn, or their letters would be reversed;
    // drawnTexts() has already placed them for the direction.
    painter->restore();
    painter->save();
    const QSizeF drawing = defaultSize();
    // Text places are in drawing units, so they are scaled to the panel's size. An empty drawing
    // would mean a division by zero.
    if (drawing.width() > 0 && drawing.height() > 0)
        painter->scale(width() / drawing.width(), height() / drawing.height());
    // The title is the window frame's (titleTextChanged): the panel shows only its rows.
    DrawnText::drawAll(painter, drawnTexts());
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
