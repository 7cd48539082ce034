/*
 * Presents a list of fan speed codes as a flat table of five rows, each with a label and a yes/no
 * value. code() turns a row into its speed code and label() into its text; data() and setData()
 * use that code to look up or change membership in m_fanSettings. The list is the model's own
 * copy, so edits do not reach the list passed to the constructor.
 */
#include "configurator/tables/ThermoregFanModel.h"

#include "configurator/tables/CodeListRows_p.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
// Has to agree with the cases in code() and label(): a row without a case there would get -1 and
// an empty label.
const int ROW_COUNT = 5;
const int COLUMN_COUNT = 2;
} // namespace

ThermoregFanModel::ThermoregFanModel(const QList<Code> &fanSettings, QObject *parent)
    : BaseModel(parent), m_fanSettings(fanSettings)
{
}

// Returns -1 for a row that stands for no speed, including the row -1 of an invalid index, so
// callers may pass index.row() unchecked.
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
    if (!CodeListRows::isCell(row, column, parent, ROW_COUNT, COLUMN_COUNT))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ThermoregFanModel::parent(const QModelIndex &index) const
{
    // No row has children, so there is no parent to report.
    Q_UNUSED(index);
    return QModelIndex();
}

int ThermoregFanModel::rowCount(const QModelIndex &parent) const
{
    return CodeListRows::countUnder(parent, ROW_COUNT);
}

int ThermoregFanModel::columnCount(const QModelIndex &parent) const
{
    return CodeListRows::countUnder(parent, COLUMN_COUNT);
}

QVariant ThermoregFanModel::data(const QModelIndex &index, int role) const
{
    if (!CodeListRows::isCodeCell(index, this, code(index.row())))
        return QVariant();
    if (index.column() == COLUMN_LABEL_INDEX)
        return CodeListRows::labelData(label(index.row()), role);
    // The value is membership in the list, not a stored flag: with only High and Low in it, those
    // two rows count as held and the other three do not.
    return CodeListRows::yesNoData(m_fanSettings.contains(Code(code(index.row()))), role);
}

bool ThermoregFanModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    // Testing flags() here as well keeps a caller that bypasses the view from writing to a cell
    // that is not editable. The role is ignored, so a value set under another role also counts as
    // an edit.
    if (!CodeListRows::isCodeCell(index, this, code(index.row())) || index.column() != COLUMN_VALUE_INDEX ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    // When setHeld() reports false, the call fails and no dataChanged() is sent.
    if (!CodeListRows::setHeld(m_fanSettings, Code(code(index.row())), value.toBool()))
        return false;
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags ThermoregFanModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only the value column is passed as true; the labels are fixed texts that setData() refuses.
    return CodeListRows::cellFlags(index.column() == COLUMN_VALUE_INDEX);
}

HelpMessage ThermoregFanModel::getHelpMessage(const QModelIndex &index) const
{
    // code() doubles as the test for a known row, and both columns of a row share one help text.
    if (!index.isValid() || code(index.row()) < 0)
        return BaseMessageProvider::getHelpMessage(index);
    return HelpMessage(label(index.row()), QString());
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
