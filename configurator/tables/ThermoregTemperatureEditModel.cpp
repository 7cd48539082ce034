/*
 * Keeps a temperature range and a step as three doubles and serves them to a view as rows of a
 * label and a value. An edit goes from the delegate's editor into setData, which picks the member
 * for the row, stores the number and signals that one cell. The device record sees none of this
 * until ThermoregulationEditDelegate copies the getters' values into it after the dialog is
 * accepted.
 */
#include "configurator/tables/ThermoregTemperatureEditModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
const int ROW_COUNT = 3;
const int COLUMN_COUNT = 2;
// Built from its code point, so it does not depend on the encoding of the source file. label puts
// it in place of %1, which keeps the sign out of the strings to translate.
const QChar DEGREE_SIGN(0x00B0);
} // namespace

ThermoregTemperatureEditModel::ThermoregTemperatureEditModel(double minTemp, double maxTemp, double step,
                                                             QObject *parent)
    : BaseModel(parent), m_minTemp(minTemp), m_maxTemp(maxTemp), m_step(step)
{
}

QModelIndex ThermoregTemperatureEditModel::index(int row, int column, const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children, and row 3 or column 2 is already outside.
    if (parent.isValid() || row < 0 || row >= ROW_COUNT || column < 0 || column >= COLUMN_COUNT)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ThermoregTemperatureEditModel::parent(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return QModelIndex();
}

int ThermoregTemperatureEditModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ROW_COUNT;
}

int ThermoregTemperatureEditModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QString ThermoregTemperatureEditModel::label(int row) const
{
    switch (row) {
    case ROW_TEMP_MIN_INDEX: return tr("Min (%1C)").arg(DEGREE_SIGN);
    case ROW_TEMP_MAX_INDEX: return tr("Max (%1C)").arg(DEGREE_SIGN);
    case ROW_STEP_INDEX: return tr("Step");
    default: return QString();
    }
}

QVariant ThermoregTemperatureEditModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    if (index.column() == COLUMN_LABEL_INDEX) {
        if (role == Qt::DisplayRole)
            return label(index.row());
        return QVariant();
    }
    // The three roles all give the plain double, with no unit and no rounding.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return QVariant();
    switch (index.row()) {
    case ROW_TEMP_MIN_INDEX: return m_minTemp;
    case ROW_TEMP_MAX_INDEX: return m_maxTemp;
    case ROW_STEP_INDEX: return m_step;
    default: return QVariant();
    }
}

bool ThermoregTemperatureEditModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    if (!index.isValid() || index.model() != this || index.column() != COLUMN_VALUE_INDEX)
        return false;
    bool ok = false;
    // Text that is no number, such as "abc", clears ok, and the stored value stays as it was.
    const double number = value.toDouble(&ok);
    if (!ok)
        return false;
    // The row picks the member to write, so the three rows share one test for an unchanged value
    // and one signal. Minimum and maximum are not compared here: the temperature delegate bounds
    // each spin box by the other limit.
    double *target = nullptr;
    switch (index.row()) {
    case ROW_TEMP_MIN_INDEX: target = &m_minTemp; break;
    case ROW_TEMP_MAX_INDEX: target = &m_maxTemp; break;
    case ROW_STEP_INDEX: target = &m_step; break;
    default: return false;
    }
    if (*target == number)
        return false;
    *target = number;
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags ThermoregTemperatureEditModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == COLUMN_VALUE_INDEX)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage ThermoregTemperatureEditModel::getHelpMessage(const QModelIndex &index) const
{
    if (!index.isValid())
        return BaseMessageProvider::getHelpMessage(index);
    switch (index.row()) {
    case ROW_TEMP_MIN_INDEX: return HelpMessage(label(index.row()), tr("Set the mininum allowed temperature"));
    case ROW_TEMP_MAX_INDEX: return HelpMessage(label(index.row()), tr("Set the maximum allowed temperature"));
    case ROW_STEP_INDEX: return HelpMessage(label(index.row()), tr("Set temperature change step"));
    default: return BaseMessageProvider::getHelpMessage(index);
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
