/*
 * Draws an editable table of tariffs from a shared model and turns clicks, keys and the wheel into
 * selection, edits and scrolling. The rows live in the model; the control keeps only the selected
 * row, the edit text and the first row shown, and drops them when the model is replaced, is reset
 * or loses rows. cellRect gives the one geometry that painting, texts and hit testing share,
 * already mirrored for right to left. An edit starts in beginEdit, gathers keys in handleKeyPress
 * and reaches the model through commitEdit, while stepTariff writes to the model directly.
 */
#include "gadgets/EnergyDataTariffControl.h"

#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/Utilities/PixelSnap_p.h"
#include "gadgets/Utilities/ThemeColor_p.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

using Models::EnergyDataTariffModel;
using Utilities::DrawnText;

const QString EnergyDataTariffControl::DRAWING_ID = QStringLiteral("energyDataTariff");
const QString EnergyDataTariffControl::BACKGROUND_ID = QStringLiteral("energyTariffBackground");
const QString EnergyDataTariffControl::TABLE_AREA_ID = QStringLiteral("energyTariffTable");
const QString EnergyDataTariffControl::DECREASE_BUTTON_ID = QStringLiteral("energyTariffDecrease");
const QString EnergyDataTariffControl::INCREASE_BUTTON_ID = QStringLiteral("energyTariffIncrease");

namespace {
// Shares of the table's width per column (name, address, family, tariff, unit).
const qreal COLUMN_SHARES[EnergyDataTariffModel::ColumnCount] = { 0.24, 0.17, 0.19, 0.18, 0.22 };
const QColor DEFAULT_SELECTION_COLOR(0x2f, 0x5f, 0x80);
} // namespace

EnergyDataTariffControl::EnergyDataTariffControl(QQuickItem *parent)
    : SvgControlObject(DRAWING_ID, parent)
{
    // TABLE_AREA_ID is not added as an element: tableArea only reads its place from the drawing,
    // and paint fills the table itself.
    addElement(BACKGROUND_ID);
    addButton(DECREASE_BUTTON_ID, false);
    addButton(INCREASE_BUTTON_ID, false);
    connect(this, &SvgControl::elementClick, this, &EnergyDataTariffControl::onElementClick);
    // The direction can change while the control lives. With this as the receiver, the connection
    // ends with the control.
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &EnergyDataTariffControl::applyDirection);
    applyDirection();
}

void EnergyDataTariffControl::applyDirection()
{
    // Each call starts from the drawing's own bounds, not from the element's present ones, so a
    // second call does not mirror a button back. With a centre of 150, a button from x 20 to 50
    // lies at 250 to 280 right to left.
    const qreal centre = defaultSize().width() / 2;
    for (SvgElement *e : elements())
        e->setBounds(DrawnText::placed(boundsOnElement(e->id()), centre));
    update();
}

EnergyDataTariffControl::~EnergyDataTariffControl() = default;

void EnergyDataTariffControl::setTariffTableModel(EnergyDataTariffModel *model)
{
    // Setting the same model again keeps the selection and a running edit.
    if (m_model == model)
        return;
    // Cut by their handles, so that only the connections made here end and others between the two
    // objects stay.
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_model = model;
    if (model) {
        auto repaint = [this] { update(); };
        // A changed value or title moves no row, so a repaint is enough. Removing rows shifts the
        // numbers of those below, and m_selectedRow could then name another meter, so the state is
        // dropped as for a reset.
        m_modelConnections << connect(model, &QAbstractItemModel::dataChanged, this, repaint)
                           << connect(model, &QAbstractItemModel::headerDataChanged, this, repaint)
                           << connect(model, &QAbstractItemModel::modelReset, this,
                                      &EnergyDataTariffControl::onModelReset)
                           << connect(model, &QAbstractItemModel::rowsInserted, this, repaint)
                           << connect(model, &QAbstractItemModel::rowsRemoved, this,
                                      &EnergyDataTariffControl::onModelReset);
    }
    // Runs for a null model too, so that nothing selected or typed for the old one is left.
    onModelReset();
}

void EnergyDataTariffControl::onModelReset()
{
    m_selectedRow = -1;
    m_editing = false;
    m_editText.clear();
    m_firstRow = 0;
    update();
}

void EnergyDataTariffControl::selectRow(int row)
{
    const int rows = m_model ? m_model->rowCount() : 0;
    // A row outside the model, or any row without a model, clears the selection and ends an edit
    // without storing it.
    m_selectedRow = row >= 0 && row < rows ? row : -1;
    if (m_selectedRow < 0)
        m_editing = false;
    // Scrolls by the least that brings the row into view. With 6 visible rows and the first at 0,
    // selecting row 8 makes the first row 8 - 6 + 1 = 3, so rows 3 to 8 show.
    if (m_selectedRow >= 0) {
        if (m_selectedRow < m_firstRow)
            m_firstRow = m_selectedRow;
        else if (m_selectedRow >= m_firstRow + VISIBLE_ROWS)
            m_firstRow = m_selectedRow - VISIBLE_ROWS + 1;
    }
    update();
}

void EnergyDataTariffControl::beginEdit(int row)
{
    // selectRow checks the range and scrolls to the row. A selection left at 0 or above also
    // proves that m_model is set, which the data call below relies on.
    selectRow(row);
    if (m_selectedRow < 0)
        return;
    m_editing = true;
    m_editText = m_model->data(m_model->index(m_selectedRow, EnergyDataTariffModel::ColumnTariff)).toString();
    update();
}

bool EnergyDataTariffControl::commitEdit()
{
    // The model may have gone since the edit began: m_model is a QPointer and turns null with it.
    if (!m_editing || !m_model || m_selectedRow < 0)
        return false;
    const bool stored =
            m_model->setData(m_model->index(m_selectedRow, EnergyDataTariffModel::ColumnTariff), m_editText, Qt::EditRole);
    // Refused text stays in place, so that the user can correct it and press Enter again.
    if (stored) {
        m_editing = false;
        m_editText.clear();
    }
    update();
    return stored;
}

void EnergyDataTariffControl::cancelEdit()
{
    // The model is not touched while typing, so dropping the text is enough. The row stays
    // selected.
    m_editing = false;
    m_editText.clear();
    update();
}

void EnergyDataTariffControl::stepTariff(int steps)
{
    // Steps from the value stored in the model, not from text being typed; that text is discarded.
    // A stored 0.123 stepped up gives round(13.3) = 13 hundredths, so 0.13, and stepped down gives
    // round(11.3) = 11, so 0.11. At 0 a step down stays at 0.
    if (!m_model || m_selectedRow < 0)
        return;
    const QModelIndex index = m_model->index(m_selectedRow, EnergyDataTariffModel::ColumnTariff);
    const double value = m_model->data(index, Qt::EditRole).toDouble();
    // Whole hundredths, so that repeated steps do not gather rounding errors.
    const double next = std::max(0.0, std::round((value + steps * TARIFF_STEP) / TARIFF_STEP) * TARIFF_STEP);
    m_editing = false;
    m_editText.clear();
    m_model->setData(index, next, Qt::EditRole);
    update();
}

void EnergyDataTariffControl::scrollRows(int rows)
{
    const int count = m_model ? m_model->rowCount() : 0;
    // The last page stays full: 10 rows allow a first row of at most 4, and a table of 6 rows or
    // fewer does not scroll. The selection stays on its row even when that leaves the view.
    m_firstRow = std::clamp(m_firstRow + rows, 0, std::max(0, count - VISIBLE_ROWS));
    update();
}

QRectF EnergyDataTariffControl::tableArea() const
{
    // Unmirrored; callers mirror the result. Without a table element the area comes from the
    // drawing's size, so 300 by 200 gives 280 by 144 at (10, 10). The lower limits of 10 keep it
    // from being empty when the drawing has no size.
    const QRectF r = boundsOnElement(TABLE_AREA_ID);
    if (!r.isEmpty())
        return r;
    const QSizeF drawing = defaultSize();
    return QRectF(10, 10, std::max(10.0, drawing.width() - 20), std::max(10.0, drawing.height() - 56));
}

QRectF EnergyDataTariffControl::cellRect(int row, int column) const
{
    if (column < 0 || column >= EnergyDataTariffModel::ColumnCount)
        return QRectF();
    const QRectF table = tableArea();
    const qreal rowHeight = table.height() / (VISIBLE_ROWS + 1);
    qreal x = table.left();
    for (int c = 0; c < column; ++c)
        x += table.width() * COLUMN_SHARES[c];
    // Any negative row means the header. Rows out of view are not rejected: the one just above the
    // first visible row would land on the header line, so callers keep to the visible rows.
    const int line = row < 0 ? 0 : row - m_firstRow + 1;
    // Right to left the columns run from the right.
    return DrawnText::placed(QRectF(x, table.top() + line * rowHeight, table.width() * COLUMN_SHARES[column], rowHeight),
                             defaultSize().width() / 2);
}

void EnergyDataTariffControl::onElementClick(SvgElement *const element)
{
    if (!element || !element->isVisible())
        return;
    if (element->id() == DECREASE_BUTTON_ID)
        stepTariff(-1);
    else if (element->id() == INCREASE_BUTTON_ID)
        stepTariff(1);
}

void EnergyDataTariffControl::handleMouseClick(QGraphicsSceneMouseEvent *event)
{
    // The base class goes first; an event it accepts is not taken as a click on the table as well.
    SvgControlObject::handleMouseClick(event);
    if (event->isAccepted() || !m_model)
        return;
    const QPointF point = mapFromScene(event->scenePos());
    const int rows = m_model->rowCount();
    for (int row = m_firstRow; row < std::min(rows, m_firstRow + VISIBLE_ROWS); ++row) {
        // Uniting the first and last cells gives the whole line in either direction, since the
        // order of the two does not matter.
        const QRectF line = cellRect(row, 0).united(cellRect(row, EnergyDataTariffModel::ColumnCount - 1));
        if (!line.contains(point))
            continue;
        if (cellRect(row, EnergyDataTariffModel::ColumnTariff).contains(point))
            beginEdit(row);
        else
            selectRow(row);
        event->setAccepted(true);
        return;
    }
}

void EnergyDataTariffControl::handleKeyPress(QKeyEvent *event)
{
    SvgControlObject::handleKeyPress(event);
    // Outside an edit the keys stay unaccepted and are free for others.
    if (event->isAccepted() || !m_editing)
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitEdit();
        break;
    case Qt::Key_Escape:
        cancelEdit();
        break;
    case Qt::Key_Backspace:
        // chop on an empty text does nothing, so Backspace needs no check.
        m_editText.chop(1);
        update();
        break;
    default: {
        const QString text = event->text();
        // Keys that give no single character, such as the arrows, leave the event unaccepted.
        if (text.size() != 1)
            return;
        const QChar c = text.at(0);
        // A comma is stored as a point and only one point is let in: typing "0,1.5" gives "0.15".
        // Whether the text is a tariff is decided by the model in commitEdit.
        if (c.isDigit())
            m_editText += c;
        else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !m_editText.contains(QLatin1Char('.')))
            m_editText += QLatin1Char('.');
        else
            return;
        update();
        break;
    }
    }
    event->setAccepted(true);
}

void EnergyDataTariffControl::handleMouseWheel(QGraphicsSceneWheelEvent *event)
{
    SvgControlObject::handleMouseWheel(event);
    if (event->isAccepted() || !m_model)
        return;
    // One row per event, whatever the size of the delta. Turning the wheel up moves towards the
    // first row.
    scrollRows(event->delta() > 0 ? -1 : 1);
    event->setAccepted(true);
}

void EnergyDataTariffControl::retranslateTexts()
{
    // The column titles and the note of an empty table are fetched anew in drawnTexts, so a
    // repaint brings in the new language.
    SvgControlObject::retranslateTexts();
    update();
}

void EnergyDataTariffControl::updateCache()
{
    SvgControlObject::updateCache();
    // After the base class, so that the buttons are placed from the drawing as it then stands.
    applyDirection();
}

QList<DrawnText> EnergyDataTariffControl::drawnTexts() const
{
    QList<DrawnText> texts;
    if (!m_model)
        return texts;
    QFont font;
    const qreal rowHeight = tableArea().height() / (VISIBLE_ROWS + 1);
    // Half the line height, kept between 8 and 13 pixels: a line of 20 gives 10.
    font.setPixelSize(std::clamp(int(rowHeight * 0.5), 8, 13));
    QFont header = font;
    header.setBold(true);
    const QFontMetricsF metrics(font);
    for (int column = 0; column < EnergyDataTariffModel::ColumnCount; ++column) {
        // The title is shortened with the bold font's own metrics, as bold text runs wider than
        // the cells' font.
        const QRectF cell = cellRect(-1, column).adjusted(4, 0, -4, 0);
        DrawnText t = DrawnText::phrase(QFontMetricsF(header).elidedText(m_model->headerData(column, Qt::Horizontal).toString(),
                                                                         Qt::ElideRight, cell.width()),
                                        cell, Qt::AlignLeft | Qt::AlignVCenter);
        t.font = header;
        t.color = m_model->headerTextColor();
        texts << t;
    }
    const int rows = m_model->rowCount();
    for (int row = m_firstRow; row < std::min(rows, m_firstRow + VISIBLE_ROWS); ++row) {
        for (int column = 0; column < EnergyDataTariffModel::ColumnCount; ++column) {
            const QModelIndex index = m_model->index(row, column);
            const bool edited = m_editing && row == m_selectedRow && column == EnergyDataTariffModel::ColumnTariff;
            // Names, addresses, tariffs and units run in their own direction; the caret
            // follows the typed number.
            const QString text = edited ? m_editText + QLatin1Char('|') : m_model->data(index).toString();
            const QRectF cell = cellRect(row, column).adjusted(4, 0, -4, 0);
            const auto align = Qt::Alignment(m_model->data(index, Qt::TextAlignmentRole).toInt());
            DrawnText t = DrawnText::value(metrics.elidedText(text, Qt::ElideRight, cell.width()), cell, align);
            t.font = font;
            t.color = m_model->textColor();
            texts << t;
        }
    }
    if (rows == 0) {
        DrawnText t = DrawnText::phrase(tr("No meter with economic evaluation"),
                                        DrawnText::placed(tableArea(), defaultSize().width() / 2), Qt::AlignCenter);
        t.font = font;
        t.color = m_model->textColor();
        texts << t;
    }
    return texts;
}

void EnergyDataTariffControl::paint(QPainter *painter)
{
    painter->save();
    // Right to left the drawing is its own mirror (the minus and plus buttons swapped).
    if (DrawnText::rightToLeft()) {
        // Mirrors about the item's own width, as the scaling to drawing units is only set further
        // down.
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    SvgControlObject::paint(painter);
    // The mirroring must end here: cellRect has already mirrored its places, and text drawn under
    // it would read backwards.
    painter->restore();
    if (!m_model)
        return;
    painter->save();
    const QSizeF drawing = defaultSize();
    // From here on the painter works in the drawing's units, the ones cellRect returns.
    if (drawing.width() > 0 && drawing.height() > 0)
        painter->scale(width() / drawing.width(), height() / drawing.height());
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QColor selection = Utilities::ThemeColor::color(m_model->themeElementId() + QStringLiteral("Selection"),
                                                          DEFAULT_SELECTION_COLOR);
    const QRectF headerLine = cellRect(-1, 0).united(cellRect(-1, EnergyDataTariffModel::ColumnCount - 1));
    painter->fillRect(Utilities::snapToDevicePixels(painter, headerLine), m_model->headerColor());
    const int rows = m_model->rowCount();
    for (int row = m_firstRow; row < std::min(rows, m_firstRow + VISIBLE_ROWS); ++row) {
        const QRectF line = cellRect(row, 0).united(cellRect(row, EnergyDataTariffModel::ColumnCount - 1));
        const QColor background = row == m_selectedRow
                ? selection
                : m_model->data(m_model->index(row, 0), Qt::BackgroundRole).value<QColor>();
        painter->fillRect(Utilities::snapToDevicePixels(painter, line), background);
    }
    DrawnText::drawAll(painter, drawnTexts());
    // The wheel can move the edited row out of view, and its frame would then be drawn over the
    // header or below the table.
    if (m_editing && m_selectedRow >= m_firstRow && m_selectedRow < std::min(rows, m_firstRow + VISIBLE_ROWS)) {
        painter->setPen(Utilities::hairlinePen(m_model->textColor()));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cellRect(m_selectedRow, EnergyDataTariffModel::ColumnTariff).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
