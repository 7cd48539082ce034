/*
 * Serves a table of energy items, one row per id, in which only the tariff can be edited. Callers
 * address items by id, and rowOfId() turns that into a row; views use indexes, which isOwnIndex()
 * checks before m_rows is touched. A new tariff, typed in a view or given to setTariff(), passes
 * through setData(), which validates it, stores it and reports it both to the views and by id.
 * Colours and header texts are cached, so a change of theme or language must go through
 * readThemeSettings() or retranslate().
 */
#include "gadgets/Models/EnergyDataTariffModel.h"

#include "gadgets/Utilities/ThemeColor_p.h"

#include <QLocale>

#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Models {

namespace {
const QColor DEFAULT_HEADER_COLOR(0x1c, 0x2a, 0x36);
const QColor DEFAULT_HEADER_TEXT_COLOR(0xd8, 0xee, 0xfb);
const QColor DEFAULT_ROW_COLOR(0x22, 0x31, 0x3f);
const QColor DEFAULT_ALTERNATE_ROW_COLOR(0x1a, 0x26, 0x31);
const QColor DEFAULT_TEXT_COLOR(0xff, 0xff, 0xff);

// Accepts finite numbers from zero up, given as a number or as text, and leaves *tariff untouched
// when it refuses. Text is read with a decimal point first and by the user's locale only if that
// fails: "0.15" works everywhere, "0,15" where the comma is the decimal sign.
bool toTariff(const QVariant &value, double *tariff)
{
    bool ok = false;
    double v = 0.0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        v = QLocale::c().toDouble(text, &ok);
        if (!ok)
            v = QLocale().toDouble(text, &ok);
    } else if (value.canConvert<double>()) {
        v = value.toDouble(&ok);
    }
    // Text such as "inf" or "nan" can parse successfully, so success alone is not enough.
    if (!ok || !std::isfinite(v) || v < 0.0)
        return false;
    *tariff = v;
    return true;
}
} // namespace

// The row is compared with the present size because an index kept from before clear() still names
// this model but may point past the end.
bool EnergyDataTariffModel::isOwnIndex(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && !index.parent().isValid() && index.row() < m_rows.size()
            && index.column() < ColumnCount;
}

EnergyDataTariffModel::EnergyDataTariffModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_headerColor(DEFAULT_HEADER_COLOR)
    , m_headerTextColor(DEFAULT_HEADER_TEXT_COLOR)
    , m_rowColor(DEFAULT_ROW_COLOR)
    , m_alternateRowColor(DEFAULT_ALTERNATE_ROW_COLOR)
    , m_textColor(DEFAULT_TEXT_COLOR)
{
    retranslate();
}

EnergyDataTariffModel::~EnergyDataTariffModel() = default;

void EnergyDataTariffModel::setThemeElementId(const QString &id)
{
    m_themeElementId = id;
    readThemeSettings();
}

// Each colour's key is the element id plus a suffix: the id "table" looks up "tableHeader" and
// "tableRowAlternate". A colour the theme lacks falls back to its default, and an empty id uses
// the defaults throughout.
void EnergyDataTariffModel::readThemeSettings()
{
    using Utilities::ThemeColor;
    const QString id = m_themeElementId;
    const bool themed = !id.isEmpty();
    m_headerColor = themed ? ThemeColor::color(id + QStringLiteral("Header"), DEFAULT_HEADER_COLOR) : DEFAULT_HEADER_COLOR;
    m_headerTextColor = themed ? ThemeColor::color(id + QStringLiteral("HeaderText"), DEFAULT_HEADER_TEXT_COLOR)
                               : DEFAULT_HEADER_TEXT_COLOR;
    m_rowColor = themed ? ThemeColor::color(id + QStringLiteral("Row"), DEFAULT_ROW_COLOR) : DEFAULT_ROW_COLOR;
    m_alternateRowColor = themed ? ThemeColor::color(id + QStringLiteral("RowAlternate"), DEFAULT_ALTERNATE_ROW_COLOR)
                                 : DEFAULT_ALTERNATE_ROW_COLOR;
    m_textColor = themed ? ThemeColor::color(id + QStringLiteral("Text"), DEFAULT_TEXT_COLOR) : DEFAULT_TEXT_COLOR;
    // Without rows the last row would be -1, which gives no valid index.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1),
                           { Qt::BackgroundRole, Qt::ForegroundRole });
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void EnergyDataTariffModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// An id already present keeps its row and has its data replaced, so ids stay unique. Neither path
// emits energyTariffItemDataChanged(), which is left to setData().
void EnergyDataTariffModel::addEnergyItem(int id, const EnergyTariffItemData &data)
{
    const int row = rowOfId(id);
    if (row >= 0) {
        m_rows[row].data = data;
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
    const int at = int(m_rows.size());
    // The append has to stand between these two calls, or attached views would lose track of the
    // row count.
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(Row{ id, data });
    endInsertRows();
}

bool EnergyDataTariffModel::hasEnergyItem(int id) const
{
    return rowOfId(id) >= 0;
}

// Returns a copy, and a default item for an unknown id; hasEnergyItem() tells the two cases apart.
EnergyTariffItemData EnergyDataTariffModel::energyItemAt(int id) const
{
    const int row = rowOfId(id);
    return row >= 0 ? m_rows.at(row).data : EnergyTariffItemData();
}

// Searches from the top, so each access by id costs time in proportion to the rows; -1 means the
// id is absent.
int EnergyDataTariffModel::rowOfId(int id) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).id == id)
            return row;
    return -1;
}

int EnergyDataTariffModel::idAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : -1;
}

QList<int> EnergyDataTariffModel::ids() const
{
    QList<int> list;
    list.reserve(m_rows.size());
    for (const Row &row : m_rows)
        list.append(row.id);
    return list;
}

// Applies the change to the stored item and compares it with a copy taken before, so views hear
// only of real changes. Just the given column is announced, so it must be the one that shows the
// changed property. An unknown id is ignored.
void EnergyDataTariffModel::changeRow(int id, int column, const std::function<void(EnergyTariffItemData &)> &change)
{
    const int row = rowOfId(id);
    if (row < 0)
        return;
    const EnergyTariffItemData before = m_rows.at(row).data;
    change(m_rows[row].data);
    if (m_rows.at(row).data != before)
        Q_EMIT dataChanged(index(row, column), index(row, column));
}

void EnergyDataTariffModel::setFamily(int id, const QString &family)
{
    changeRow(id, ColumnFamily, [&](EnergyTariffItemData &d) { d.setFamily(family); });
}

// Currency and unit are shown together in one cell, through tariffUnitText(), so both setters
// announce ColumnUnit.
void EnergyDataTariffModel::setCurrency(int id, const QString &currency)
{
    changeRow(id, ColumnUnit, [&](EnergyTariffItemData &d) { d.setCurrency(currency); });
}

void EnergyDataTariffModel::setUnit(int id, const QString &unit)
{
    changeRow(id, ColumnUnit, [&](EnergyTariffItemData &d) { d.setUnit(unit); });
}

void EnergyDataTariffModel::setName(int id, const QString &name)
{
    changeRow(id, ColumnName, [&](EnergyTariffItemData &d) { d.setName(name); });
}

// Goes through setData() for the same checks and signals as an edit in a view. False means an
// unknown id or a refused value; a tariff equal to the present one returns true.
bool EnergyDataTariffModel::setTariff(int id, double value)
{
    const int row = rowOfId(id);
    return row >= 0 && setData(index(row, ColumnTariff), value, Qt::EditRole);
}

void EnergyDataTariffModel::retranslate()
{
    // headerData() picks the text by section number, so this order must match the order of the
    // columns.
    m_headers = QStringList{ tr("Name"), tr("Address"), tr("Family"), tr("Tariff"), tr("Unit") };
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

// Uses a decimal point in any locale, which toTariff() reads back first.
QString EnergyDataTariffModel::tariffText(double value)
{
    return QString::number(value, 'f', TARIFF_DECIMALS);
}

// The table is flat: a valid parent is a cell, and cells have no rows or columns beneath them.
int EnergyDataTariffModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EnergyDataTariffModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

// Display gives text and edit gives the raw value, so an editor starts from the full tariff and
// not from the rounded one on display.
QVariant EnergyDataTariffModel::data(const QModelIndex &index, int role) const
{
    if (!isOwnIndex(index))
        return QVariant();
    const EnergyTariffItemData &item = m_rows.at(index.row()).data;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColumnName:
            return item.name();
        case ColumnAddress:
            // Given as text so that a standard delegate does not format it as a number of the
            // locale, with group separators.
            return QString::number(item.address());
        case ColumnFamily:
            return item.family();
        case ColumnTariff:
            return tariffText(item.value());
        case ColumnUnit:
            return item.tariffUnitText();
        default:
            return QVariant();
        }
    case Qt::EditRole:
        switch (index.column()) {
        case ColumnName:
            return item.name();
        case ColumnAddress:
            return item.address();
        case ColumnFamily:
            return item.family();
        case ColumnTariff:
            return item.value();
        case ColumnUnit:
            return item.tariffUnitText();
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return index.column() == ColumnTariff || index.column() == ColumnAddress
                ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        // Rows count from 0, so the first has the plain colour and the second the alternate one.
        return index.row() % 2 ? m_alternateRowColor : m_rowColor;
    case Qt::ForegroundRole:
        return m_textColor;
    default:
        return QVariant();
    }
}

bool EnergyDataTariffModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !isOwnIndex(index)
        || index.column() != ColumnTariff)
        return false;
    double tariff = 0.0;
    if (!toTariff(value, &tariff))
        return false;
    Row &row = m_rows[index.row()];
    // The same value counts as accepted, but nothing is emitted, so listeners are not told of a
    // change that did not happen.
    if (row.data.value() == tariff)
        return true;
    row.data.setValue(tariff);
    Q_EMIT dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    Q_EMIT energyTariffItemDataChanged(row.id);
    return true;
}

QVariant EnergyDataTariffModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range are left to the base class, which numbers the
    // rows.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return m_headers.value(section);
    case Qt::BackgroundRole:
        return m_headerColor;
    case Qt::ForegroundRole:
        return m_headerTextColor;
    default:
        return QVariant();
    }
}

Qt::ItemFlags EnergyDataTariffModel::flags(const QModelIndex &index) const
{
    if (!isOwnIndex(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Matches setData(), which refuses edits in other columns; a column made editable here must be
    // handled there too.
    if (index.column() == ColumnTariff)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
