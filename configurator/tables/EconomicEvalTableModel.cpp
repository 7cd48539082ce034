/*
 * Keeps the three settings in members and serves them to the view as text for display and as raw
 * values for editing. An edit comes back through setData(), which converts it, stores it only if
 * it differs and then emits dataChanged(). The getters give the stored values, not the displayed
 * text, so the rounding of the tariff's text does not reach the record.
 */
#include "configurator/tables/EconomicEvalTableModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/StringConsts.h"

#include <QMetaEnum>

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
// Must match the ROW_ and COLUMN_ indexes of the header: a row added there needs this count raised
// and a case in data(), setData() and getHelpMessage().
const int ROW_COUNT = 3;
const int COLUMN_COUNT = 2;
} // namespace

EconomicEvalTableModel::EconomicEvalTableModel(bool presence, Currency currency, double tariff,
                                               QObject *parent)
    : BaseModel(parent), m_presence(presence), m_currency(currency), m_tariff(tariff)
{
}

int EconomicEvalTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: its cells have no children.
    return parent.isValid() ? 0 : ROW_COUNT;
}

int EconomicEvalTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QModelIndex EconomicEvalTableModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex EconomicEvalTableModel::parent(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return QModelIndex();
}

Qt::ItemFlags EconomicEvalTableModel::flags(const QModelIndex &index) const
{
    // index() sets no upper limit on row and column, so cells past the table's end are turned away
    // here.
    if (!index.isValid() || index.model() != this || index.row() >= ROW_COUNT ||
        index.column() >= COLUMN_COUNT)
        return Qt::NoItemFlags;
    if (index.column() == COLUMN_VALUE_INDEX)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant EconomicEvalTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const int row = index.row();
    if (index.column() == COLUMN_LABEL_INDEX) {
        if (role != Qt::DisplayRole)
            return QVariant();
        switch (row) {
        case ROW_PRESENCE_INDEX: return QObject::tr("Presence");
        case ROW_CURRENCY_INDEX: return QObject::tr("Currency");
        case ROW_TARIFF_INDEX: return QObject::tr("Tariff");
        default: return QVariant();
        }
    }
    if (index.column() != COLUMN_VALUE_INDEX)
        return QVariant();
    const bool display = role == Qt::DisplayRole;
    switch (row) {
    case ROW_PRESENCE_INDEX:
        return display ? QVariant(Devices::ConfigUtilities::getYesNoString(m_presence))
                       : QVariant(m_presence);
    case ROW_CURRENCY_INDEX:
        return display ? QVariant(Devices::StringConsts::getCurrencyString(m_currency))
                       : QVariant(int(m_currency));
    // The edit value must stay a double: Qt's default editor factory then makes the QDoubleSpinBox
    // that the delegate sets up. The text has six significant digits, so 1234.5678 shows as
    // 1234.57 while the edit role gives the full number.
    case ROW_TARIFF_INDEX:
        return display ? QVariant(QString::number(m_tariff, 'g', 6)) : QVariant(m_tariff);
    default:
        return QVariant();
    }
}

bool EconomicEvalTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    if (!index.isValid() || index.model() != this || index.column() != COLUMN_VALUE_INDEX)
        return false;
    // A write that leaves the value as it was is no change: no signal, no success.
    switch (index.row()) {
    case ROW_PRESENCE_INDEX: {
        const bool presence = value.toBool();
        if (presence == m_presence)
            return false;
        m_presence = presence;
        break;
    }
    case ROW_CURRENCY_INDEX: {
        // valueToKey() returns null for a number that is no enum value, so a variant that does not
        // convert and an unknown code are both refused before the cast.
        bool ok = false;
        const int currency = value.toInt(&ok);
        // Only a code the currency list has can come from the editor.
        if (!ok || currency == int(m_currency) ||
            !QMetaEnum::fromType<Currency>().valueToKey(currency))
            return false;
        m_currency = Currency(currency);
        break;
    }
    case ROW_TARIFF_INDEX: {
        bool ok = false;
        double tariff = value.toDouble(&ok);
        // Input that is no number counts as 0 rather than being refused: with a stored 0.25 it
        // writes 0, with a stored 0 it changes nothing.
        if (!ok)
            tariff = 0.0;
        if (tariff == m_tariff)
            return false;
        m_tariff = tariff;
        break;
    }
    default:
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

// The column is not looked at, so label and value share one help text; an invalid index has row -1
// and gets the empty message.
HelpMessage EconomicEvalTableModel::getHelpMessage(const QModelIndex &index) const
{
    switch (index.row()) {
    case ROW_PRESENCE_INDEX:
        return HelpMessage(tr("Presence"), tr("Set whether economic evaluation will be shown"));
    case ROW_CURRENCY_INDEX:
        return HelpMessage(tr("Currency"), tr("Set the currency"));
    case ROW_TARIFF_INDEX:
        return HelpMessage(tr("Tariff"), tr("Set the tariff"));
    default:
        return s_emptyMessage;
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
