#include "configurator/tables/ThermoregFanModel.h"

#include "devices/ConfigUtilities.h"

using Kelvora::Devices::ConfigUtilities;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
const int ROW_COUNT = 5;
const int COLUMN_COUNT = 2;
} // namespace

ThermoregFanModel::ThermoregFanModel(const QList<Code> &fanSettings, QObject *parent)
    : BaseModel(parent), m_fanSettings(fanSettings)
{
}

int ThermoregFanModel::code(int row)
{
    switch (row) {
    case ROW_AUTOMATIC_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSpeedAutomatic;
    case ROW_HIGHT_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSpeedHigh;
    case ROW_MEDIUM_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSpeedMedium;
    case ROW_LOW_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSpeedLow;
    case ROW_SILENT_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSpeedSilent;
    default: return -1;
    }
}

QString ThermoregFanModel::label(int row) const
{
    switch (row) {
    case ROW_AUTOMATIC_INDEX: return tr("Automatic");
    case ROW_HIGHT_INDEX: return tr("High");
    case ROW_MEDIUM_INDEX: return tr("Medium");
    case ROW_LOW_INDEX: return tr("Low");
    case ROW_SILENT_INDEX: return tr("Silent");
    default: return QString();
    }
}

QModelIndex ThermoregFanModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= ROW_COUNT || column < 0 || column >= COLUMN_COUNT)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ThermoregFanModel::parent(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return QModelIndex();
}

int ThermoregFanModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ROW_COUNT;
}

int ThermoregFanModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ThermoregFanModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || code(index.row()) < 0)
        return QVariant();
    if (index.column() == COLUMN_LABEL_INDEX)
        return role == Qt::DisplayRole ? QVariant(label(index.row())) : QVariant();
    const bool offered = m_fanSettings.contains(Code(code(index.row())));
    if (role == Qt::DisplayRole)
        return ConfigUtilities::getYesNoString(offered);
    if (role == Qt::EditRole || role == Qt::UserRole)
        return offered;
    return QVariant();
}

bool ThermoregFanModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    if (!index.isValid() || index.model() != this || index.column() != COLUMN_VALUE_INDEX ||
        code(index.row()) < 0 || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const bool on = value.toBool();
    const Code rowCode = Code(code(index.row()));
    if (on && !m_fanSettings.contains(rowCode))
        m_fanSettings.append(rowCode);
    else if (!on && m_fanSettings.contains(rowCode))
        m_fanSettings.removeAll(rowCode);
    else
        return false;
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags ThermoregFanModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == COLUMN_VALUE_INDEX)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage ThermoregFanModel::getHelpMessage(const QModelIndex &index) const
{
    if (!index.isValid() || code(index.row()) < 0)
        return BaseMessageProvider::getHelpMessage(index);
    return HelpMessage(label(index.row()), QString());
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
