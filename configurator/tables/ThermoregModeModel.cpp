/*
 * Presents a list of operating mode codes as a flat table of six rows, each with a label and a
 * yes/no value. data() and setData() translate the row through code() and then test or change
 * membership in m_modes, the model's own copy, which modes() hands back after editing. The Off row
 * is displayed like the others but stays locked, because flags() gives it none and setData()
 * checks flags() before writing.
 */
#include "configurator/tables/ThermoregModeModel.h"

#include "configurator/tables/CodeListRows_p.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
// Must match the ROW_ constants and the cases in code() and label(). A new mode needs all of them
// extended, or its row has no code.
const int ROW_COUNT = 6;
const int COLUMN_COUNT = 2;
} // namespace

ThermoregModeModel::ThermoregModeModel(const QList<Code> &modes, QObject *parent)
    : BaseModel(parent), m_modes(modes)
{
}

// Ties the row order to the mode codes, so the order on screen can differ from the enum's: row 3
// gives the heating code, and row 6 or -1 gives -1.
int ThermoregModeModel::code(int row)
{
    switch (row) {
    case ROW_OFF_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerModeOff;
    case ROW_AUTOMATIC_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerModeAutomatic;
    case ROW_COOLING_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerModeCooling;
    case ROW_HEATING_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerModeHeating;
    case ROW_DRY_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerModeDry;
    case ROW_FAN_INDEX: return Kelvora::Utilities::Devices::DeviceEnums::AirConditionerModeFan;
    default: return -1;
    }
}

QString ThermoregModeModel::label(int row) const
{
    switch (row) {
    case ROW_OFF_INDEX: return tr("Off");
    case ROW_AUTOMATIC_INDEX: return tr("Automatic");
    case ROW_COOLING_INDEX: return tr("Cooling");
    case ROW_HEATING_INDEX: return tr("Heating");
    case ROW_DRY_INDEX: return tr("Dry");
    case ROW_FAN_INDEX: return tr("Fan");
    default: return QString();
    }
}

QModelIndex ThermoregModeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!CodeListRows::isCell(row, column, parent, ROW_COUNT, COLUMN_COUNT))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ThermoregModeModel::parent(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return QModelIndex();
}

int ThermoregModeModel::rowCount(const QModelIndex &parent) const
{
    return CodeListRows::countUnder(parent, ROW_COUNT);
}

int ThermoregModeModel::columnCount(const QModelIndex &parent) const
{
    return CodeListRows::countUnder(parent, COLUMN_COUNT);
}

QVariant ThermoregModeModel::data(const QModelIndex &index, int role) const
{
    // For an invalid index row() is -1, so code() yields -1 and the cell is turned down before the
    // list is consulted.
    if (!CodeListRows::isCodeCell(index, this, code(index.row())))
        return QVariant();
    if (index.column() == COLUMN_LABEL_INDEX)
        return CodeListRows::labelData(label(index.row()), role);
    // Row 2 is a yes when m_modes contains the cooling code. The Off row is looked up the same
    // way, although it cannot be edited.
    return CodeListRows::yesNoData(m_modes.contains(Code(code(index.row()))), role);
}

bool ThermoregModeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    // The flags() test is what protects the Off row: an off code in the list, or its absence,
    // passes through the dialog unchanged.
    if (!CodeListRows::isCodeCell(index, this, code(index.row())) || index.column() != COLUMN_VALUE_INDEX ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    // A false from setHeld() ends the call without dataChanged(), so views are told only about
    // edits that were accepted.
    if (!CodeListRows::setHeld(m_modes, Code(code(index.row())), value.toBool()))
        return false;
    // Only the edited cell is announced, since the rows do not depend on one another.
    Q_EMIT dataChanged(index, index);
    return true;
}

// Three cases in order: an invalid index and the Off row get no flags at all, and elsewhere the
// column decides, with only the yes/no column passed as true.
Qt::ItemFlags ThermoregModeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The Off row only shows whether the list holds off; it is never changed here.
    if (index.row() == ROW_OFF_INDEX)
        return Qt::NoItemFlags;
    return CodeListRows::cellFlags(index.column() == COLUMN_VALUE_INDEX);
}

HelpMessage ThermoregModeModel::getHelpMessage(const QModelIndex &index) const
{
    // Flags are not consulted here, so the Off row has its help text although it is locked.
    if (!index.isValid() || code(index.row()) < 0)
        return BaseMessageProvider::getHelpMessage(index);
    return HelpMessage(label(index.row()), QString());
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
