/*
 * Keeps the presence, type, button number and address of one command and offers them as table
 * cells. Edits enter through setData, which passes presence and type to their own setters because
 * these affect other rows, and stores address and button number itself. Each path compares first
 * and returns false without a signal when nothing would change. createItem assembles a new item
 * from the current fields, whether or not the command is present.
 */
#include "configurator/tables/ScenarioItemModel.h"

#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"

using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::ScheduledScenarioItem;
using Kelvora::Devices::AddressVerification::AddressVerifier;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
// Has to match the ROW_ constants, which run from 0 to 3.
const int PRESENT_ROWS = 4;
const int COLUMN_COUNT = 2;
} // namespace

ScenarioItemModel::ScenarioItemModel(const ScheduledScenarioItem &item, QObject *parent)
    : BaseModel(parent), m_presence(item.presence()), m_cenType(item.cenType()),
      m_pushButton(item.pushButton()),
      m_address(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0)
{
    m_address = item.address();
}

// The table is flat, so a valid parent has no rows. Without the command only the Presence row
// remains.
int ScenarioItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_presence ? PRESENT_ROWS : 1;
}

int ScenarioItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags ScenarioItemModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant ScenarioItemModel::data(const QModelIndex &index, int role) const
{
    // The row test also rejects an index to a row that went away when the command was switched
    // off.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() ||
        index.column() >= COLUMN_COUNT)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return QVariant();
    // Display gets translated text, while the edit and user roles get the raw value that the
    // delegate needs to open its editors.
    const bool shown = role == Qt::DisplayRole;
    if (index.column() == 0) {
        if (!shown)
            return QVariant();
        switch (index.row()) {
        case ROW_PRESENCE: return QObject::tr("Presence");
        case ROW_CEN_TYPE: return QObject::tr("Command type");
        case ROW_ADDRESS: return QObject::tr("Address");
        case ROW_PUSH_BUTTON: return QObject::tr("Button number");
        default: return QVariant();
        }
    }
    switch (index.row()) {
    case ROW_PRESENCE:
        if (shown)
            return m_presence ? QObject::tr("Yes") : QObject::tr("No");
        return m_presence;
    case ROW_CEN_TYPE:
        if (shown)
            return m_cenType == ScheduledScenarioItem::CenTypeCenPlus ? QObject::tr("CEN PLUS")
                                                                        : QObject::tr("CEN");
        // Passed as a plain int so that readers can use toInt on the result.
        return int(m_cenType);
    case ROW_ADDRESS:
        // A CEN PLUS address is shown as its area number alone; a CEN address is formatted from
        // the whole address.
        if (shown)
            return m_cenType == ScheduledScenarioItem::CenTypeCenPlus
                    ? QString::number(m_address.m_areaId)
                    : Devices::ConfigUtilities::addressString(m_address, Devices::DeviceTypeScheduledScenario);
        return QVariant::fromValue(m_address);
    case ROW_PUSH_BUTTON:
        return m_pushButton;
    default:
        return QVariant();
    }
}

bool ScenarioItemModel::setPresence(bool presence)
{
    if (presence == m_presence)
        return false;
    // The command's other rows exist only while it is present.
    if (presence) {
        // Views must hear of the insertion before rowCount changes, so the flag flips between the
        // begin and end calls. Rows 1 to 3 are added and the count goes from 1 to 4.
        beginInsertRows(QModelIndex(), ROW_CEN_TYPE, ROW_PUSH_BUTTON);
        m_presence = true;
        endInsertRows();
    } else {
        // Only the rows go away. Type, address and button number stay in their fields and reappear
        // when the command is switched on again.
        beginRemoveRows(QModelIndex(), ROW_CEN_TYPE, ROW_PUSH_BUTTON);
        m_presence = false;
        endRemoveRows();
    }
    // Sent after the row change is complete, so a listener that measures the table already sees
    // the new row count.
    Q_EMIT dataChanged(index(ROW_PRESENCE, 0), index(ROW_PRESENCE, 1));
    return true;
}

bool ScenarioItemModel::setCenType(int cenType)
{
    // Every value other than CEN is taken as CEN PLUS.
    const ScheduledScenarioItem::CenType type = cenType == ScheduledScenarioItem::CenTypeCen
            ? ScheduledScenarioItem::CenTypeCen
            : ScheduledScenarioItem::CenTypeCenPlus;
    // The address is corrected to what the new kind of command allows, and a CEN PLUS
    // command takes no push button above its last one.
    const DeviceAddress address = AddressVerifier::validate(
            m_address, type == ScheduledScenarioItem::CenTypeCen ? Devices::AddressTypeCen
                                                                 : Devices::AddressTypeCenPlus);
    // A temporary item is built just to ask for the highest button of the new type; its button
    // number 0 is a placeholder.
    const int maxPushButton = ScheduledScenarioItem(true, type, 0, address).maxPushButton();
    // Brings the stored number into range instead of refusing the new type: if the maximum were
    // 10, a stored 12 would become 10, and a negative number becomes 0.
    const int pushButton = qBound(0, m_pushButton, maxPushButton);
    // Compared after the corrections, so choosing the current type again still counts as a change
    // if the address or button number had to be adjusted.
    if (type == m_cenType && address == m_address && pushButton == m_pushButton)
        return false;
    m_cenType = type;
    m_address = address;
    m_pushButton = pushButton;
    // Address and button number follow the type.
    const int last = rowCount() - 1;
    // With the command present, last is 3 and the signal covers rows 1 to 3 in both columns.
    Q_EMIT dataChanged(index(ROW_CEN_TYPE, 0), index(last, 1));
    return true;
}

bool ScenarioItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    if (!index.isValid() || index.model() != this || index.column() != 1)
        return false;
    switch (index.row()) {
    case ROW_PRESENCE:
        return setPresence(value.toBool());
    case ROW_CEN_TYPE:
        return setCenType(value.toInt());
    case ROW_ADDRESS: {
        // A value that holds no DeviceAddress leaves this empty one in place, and so clears the
        // stored address.
        DeviceAddress address(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                              DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
        if (value.canConvert<DeviceAddress>())
            address = value.value<DeviceAddress>();
        if (address == m_address)
            return false;
        m_address = address;
        break;
    }
    case ROW_PUSH_BUTTON: {
        bool ok = false;
        const int pushButton = value.toInt(&ok);
        // An unsuitable number is refused here, not brought into range as in setCenType. The upper
        // limit comes from an item built with the current type.
        if (!ok || pushButton == m_pushButton || pushButton < 0 ||
            pushButton > createItem().maxPushButton())
            return false;
        m_pushButton = pushButton;
        break;
    }
    default:
        return false;
    }
    // Reached by address and button number only; the presence and type setters send their own
    // signals.
    Q_EMIT dataChanged(index, index);
    return true;
}

ScheduledScenarioItem ScenarioItemModel::createItem() const
{
    return ScheduledScenarioItem(m_presence, m_cenType, m_pushButton, m_address);
}

HelpMessage ScenarioItemModel::getHelpMessage(const QModelIndex &index) const
{
    if (!index.isValid())
        return s_emptyMessage;
    // Only the row counts, so a label and its value give the same help.
    switch (index.row()) {
    case ROW_PRESENCE: return HelpMessage(tr("Presence"), tr("Set whether scenario is available"));
    case ROW_CEN_TYPE: return HelpMessage(tr("Command type"), tr("Set the command type"));
    case ROW_ADDRESS: return HelpMessage(tr("Address"), tr("Set the NBS Address"));
    case ROW_PUSH_BUTTON: return HelpMessage(tr("Button number"), QString());
    default: return s_emptyMessage;
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
