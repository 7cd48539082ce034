#include "gadgets/EnergyDataTariffControl.h"

#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/Utilities/PixelSnap_p.h"
#include "gadgets/Utilities/ThemeColor_p.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

using Models::EnergyDataTariffModel;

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
    addElement(BACKGROUND_ID);
    addButton(DECREASE_BUTTON_ID, false);
    addButton(INCREASE_BUTTON_ID, false);
    connect(this, &SvgControl::elementClick, this, &EnergyDataTariffControl::onElementClick);
}

EnergyDataTariffControl::~EnergyDataTariffControl() = default;

void EnergyDataTariffControl::setTariffTableModel(EnergyDataTariffModel *model)
{
    if (m_model == model)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_model = model;
    if (model) {
        auto repaint = [this] { update(); };
        m_modelConnections << connect(model, &QAbstractItemModel::dataChanged, this, repaint)
                           << connect(model, &QAbstractItemModel::headerDataChanged, this, repaint)
                           << connect(model, &QAbstractItemModel::modelReset, this,
                                      &EnergyDataTariffControl::onModelReset)
                           << connect(model, &QAbstractItemModel::rowsInserted, this, repaint)
                           << connect(model, &QAbstractItemModel::rowsRemoved, this,
                                      &EnergyDataTariffControl::onModelReset);
    }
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
    m_selectedRow = row >= 0 && row < rows ? row : -1;
    if (m_selectedRow < 0)
        m_editing = false;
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
    selectRow(row);
    if (m_selectedRow < 0)
        return;
    m_editing = true;
    m_editText = m_model->data(m_model->index(m_selectedRow, EnergyDataTariffModel::ColumnTariff)).toString();
    update();
}

bool EnergyDataTariffControl::commitEdit()
{
    if (!m_editing || !m_model || m_selectedRow < 0)
        return false;
    const bool stored =
            m_model->setData(m_model->index(m_selectedRow, EnergyDataTariffModel::ColumnTariff), m_editText, Qt::EditRole);
    if (stored) {
        m_editing = false;
        m_editText.clear();
    }
    update();
    return stored;
}

void EnergyDataTariffControl::cancelEdit()
{
    m_editing = false;
    m_editText.clear();
    update();
}

void EnergyDataTariffControl::stepTariff(int steps)
{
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
    m_firstRow = std::clamp(m_firstRow + rows, 0, std::max(0, count - VISIBLE_ROWS));
    update();
}

QRectF EnergyDataTariffControl::tableArea() const
{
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
    const int line = row < 0 ? 0 : row - m_firstRow + 1;
    return QRectF(x, table.top() + line * rowHeight, table.width() * COLUMN_SHARES[column], rowHeight);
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
    SvgControlObject::handleMouseClick(event);
    if (event->isAccepted() || !m_model)
        return;
    const QPointF point = mapFromScene(event->scenePos());
    const int rows = m_model->rowCount();
    for (int row = m_firstRow; row < std::min(rows, m_firstRow + VISIBLE_ROWS); ++row) {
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
        m_editText.chop(1);
        update();
        break;
    default: {
        const QString text = event->text();
        if (text.size() != 1)
            return;
        const QChar c = text.at(0);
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
    scrollRows(event->delta() > 0 ? -1 : 1);
    event->setAccepted(true);
}

void EnergyDataTariffControl::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    update();
}

void EnergyDataTariffControl::updateCache()
{
    SvgControlObject::updateCache();
    update();
}

void EnergyDataTariffControl::paint(QPainter *painter)
{
    SvgControlObject::paint(painter);
    if (!m_model)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    QFont font = painter->font();
    const qreal rowHeight = tableArea().height() / (VISIBLE_ROWS + 1);
    font.setPixelSize(std::clamp(int(rowHeight * 0.5), 8, 13));
    QFont header = font;
    header.setBold(true);
    const QFontMetricsF metrics(font);
    const QColor selection = Utilities::ThemeColor::color(m_model->themeElementId() + QStringLiteral("Selection"),
                                                          DEFAULT_SELECTION_COLOR);
    const QRectF headerLine = cellRect(-1, 0).united(cellRect(-1, EnergyDataTariffModel::ColumnCount - 1));
    painter->fillRect(Utilities::snapToDevicePixels(painter, headerLine), m_model->headerColor());
    painter->setFont(header);
    painter->setPen(m_model->headerTextColor());
    for (int column = 0; column < EnergyDataTariffModel::ColumnCount; ++column) {
        const QRectF cell = cellRect(-1, column).adjusted(4, 0, -4, 0);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetricsF(header).elidedText(m_model->headerData(column, Qt::Horizontal).toString(),
                                                           Qt::ElideRight, cell.width()));
    }
    painter->setFont(font);
    const int rows = m_model->rowCount();
    for (int row = m_firstRow; row < std::min(rows, m_firstRow + VISIBLE_ROWS); ++row) {
        const QRectF line = cellRect(row, 0).united(cellRect(row, EnergyDataTariffModel::ColumnCount - 1));
        const QColor background = row == m_selectedRow
                ? selection
                : m_model->data(m_model->index(row, 0), Qt::BackgroundRole).value<QColor>();
        painter->fillRect(Utilities::snapToDevicePixels(painter, line), background);
        painter->setPen(m_model->textColor());
        for (int column = 0; column < EnergyDataTariffModel::ColumnCount; ++column) {
            const QModelIndex index = m_model->index(row, column);
            QString text = m_model->data(index).toString();
            const bool edited = m_editing && row == m_selectedRow && column == EnergyDataTariffModel::ColumnTariff;
            if (edited)
                text = m_editText + QLatin1Char('|');
            const QRectF cell = cellRect(row, column).adjusted(4, 0, -4, 0);
            const auto align = Qt::Alignment(m_model->data(index, Qt::TextAlignmentRole).toInt());
            painter->drawText(cell, align, metrics.elidedText(text, Qt::ElideRight, cell.width()));
            if (edited) {
                painter->setPen(Utilities::hairlinePen(m_model->textColor()));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(cellRect(row, column).adjusted(1, 1, -1, -1));
            }
        }
    }
    if (rows == 0) {
        painter->setPen(m_model->textColor());
        painter->drawText(tableArea(), Qt::AlignCenter, tr("No meter with economic evaluation"));
    }
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
