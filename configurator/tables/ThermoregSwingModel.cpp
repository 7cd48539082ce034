/*
 * Shows swing as three rows of a label and a yes/no value, and turns an edit of the first value
 * into a rewrite of the whole settings list. A view asks flags whether a cell can be edited,
 * setData stores the presence and rebuilds the list, and one dataChanged makes the view read the
 * values again through data. ThermoregulationEditDelegate takes the resulting presence from here
 * once the dialog is accepted.
 */
#include "configurator/tables/ThermoregSwingModel.h"

#include "configurator/tables/CodeListRows_p.h"

using Kelvora::Utilities::Devices::DeviceEnums;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
const int ROW_COUNT = 3;
const int COLUMN_COUNT = 2;
} // namespace

ThermoregSwingModel::ThermoregSwingModel(const QList<Code> &swingSettings, bool presence, QObject *parent)
    : BaseModel(parent), m_presence(presence), m_swingSettings(swingSettings)
{
}

QString ThermoregSwingModel::label(int row) const
{
    switch (row) {
    case ROW_PRESENCE_INDEX: return tr("Presence");
    case ROW_ON_INDEX: return tr("On");
    case ROW_OFF_INDEX: return tr("Off");
    default: return QString();
    }
}

QModelIndex ThermoregSwingModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!CodeListRows::isCell(row, column, parent, ROW_COUNT, COLUMN_COUNT))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ThermoregSwingModel::parent(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return QModelIndex();
}

int ThermoregSwingModel::rowCount(const QModelIndex &parent) const
{
    return CodeListRows::countUnder(parent, ROW_COUNT);
}

int ThermoregSwingModel::columnCount(const QModelIndex &parent) const
{
    return CodeListRows::countUnder(parent, COLUMN_COUNT);
}

QVariant ThermoregSwingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= ROW_COUNT)
        return QVariant();
    if (index.column() == COLUMN_LABEL_INDEX)
        return CodeListRows::labelData(label(index.row()), role);
    // The presence serves row 0, and the other two rows replace it with a lookup in the list. With
    // just the on setting in the list, row 1 gives true and row 2 gives false.
    bool value = m_presence;
    if (index.row() == ROW_ON_INDEX)
        value = m_swingSettings.contains(DeviceEnums::AirConditionerSwingOn);
    else if (index.row() == ROW_OFF_INDEX)
        value = m_swingSettings.contains(DeviceEnums::AirConditionerSwingOff);
    return CodeListRows::yesNoData(value, role);
}

bool ThermoregSwingModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    // Only the presence is edited; the settings follow it.
    if (!index.isValid() || index.model() != this || index.column() != COLUMN_VALUE_INDEX ||
        index.row() != ROW_PRESENCE_INDEX)
        return false;
    const bool presence = value.toBool();
    // Writing the presence it already has reports false and leaves the list alone, so settings
    // passed to the constructor survive such a write.
    if (presence == m_presence)
        return false;
    m_presence = presence;
    if (presence)
        m_swingSettings = {DeviceEnums::AirConditionerSwingOff, DeviceEnums::AirConditionerSwingOn};
    else
        m_swingSettings.clear();
    // One range from row 0 to row 2, since the rebuilt list changes the On and Off values as well
    // as the edited one.
    Q_EMIT dataChanged(index, this->index(ROW_OFF_INDEX, COLUMN_VALUE_INDEX));
    return true;
}

Qt::ItemFlags ThermoregSwingModel::flags(const QModelIndex &index) const
{
    // The On and Off rows get no flags at all, so a view shows them disabled.
    if (!index.isValid() || index.row() != ROW_PRESENCE_INDEX)
        return Qt::NoItemFlags;
    return CodeListRows::cellFlags(index.column() == COLUMN_VALUE_INDEX);
}

HelpMessage ThermoregSwingModel::getHelpMessage(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= ROW_COUNT)
        return BaseMessageProvider::getHelpMessage(index);
    return HelpMessage(label(index.row()), QString());
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
