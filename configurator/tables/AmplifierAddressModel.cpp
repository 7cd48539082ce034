/*
 * Keeps an amplifier address editable as a two-field tree and converts between that tree and a
 * DeviceAddress. The constructor builds the rows through setupModelData; from then on the row
 * items hold the current values, and createAddress reads them back. An edit enters through the
 * inherited setData, which writes the row and then calls validate, where the address is rebuilt,
 * checked by the verifier and written back if the two differ.
 */
#include "configurator/tables/AmplifierAddressModel.h"

#include "configurator/common/IconCache.h"
#include "configurator/shell/DeviceTreeItem.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"

using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

AmplifierAddressModel::AmplifierAddressModel(const DeviceAddress &address,
                                             Devices::AddressType type, QObject *parent)
    : BaseAddressTreeModel(address, type, parent)
{
    // The base constructor ignores the address, so the rows have to be filled here.
    setupModelData(address);
}

void AmplifierAddressModel::setupModelData(const DeviceAddress &address)
{
    beginResetModel();
    // On the first call m_groupItem is still null and there is nothing to drop. A later call takes
    // the old group out of the root before deleting it, so the root keeps no dangling pointer and
    // does not end up with two groups.
    if (m_groupItem && rootNode()->containsChild(m_groupItem)) {
        rootNode()->removeChild(m_groupItem);
        delete m_groupItem;
    }
    m_groupItem = new DeviceTreeItem({tr("Multimedia Address"), -1, -1, int(FieldAmplifierGroup), QVariant()},
                                     rootNode());
    rootNode()->appendChild(m_groupItem);
    m_areaItem = new DeviceTreeItem(
            {tr("A"), Devices::Utilities::areaIdToString(address.m_areaId), address.m_areaId,
             int(FieldArea), IconCache::icon(ConfigUtilities::getAddressValueIconPath(address.m_areaId))},
            m_groupItem);
    m_groupItem->appendChild(m_areaItem);
    m_pointItem = new DeviceTreeItem(
            {tr("PF"), Devices::Utilities::pointIdToString(address.m_pointId), address.m_pointId,
             int(FieldPoint), IconCache::icon(ConfigUtilities::getAddressValueIconPath(address.m_pointId))},
            m_groupItem);
    m_groupItem->appendChild(m_pointItem);
    endResetModel();
}

DeviceAddress AmplifierAddressModel::createAddress() const
{
    return DeviceAddress(m_areaItem->data(COLUMN_VALUE_INDEX).toInt(),
                         m_pointItem->data(COLUMN_VALUE_INDEX).toInt(), DeviceAddress::EMPTY_INT_VALUE,
                         DeviceAddress::EMPTY_INT_VALUE, 0);
}

void AmplifierAddressModel::getAreaIdValues(QList<int> &values) const
{
    Devices::AddressVerification::AddressVerifier::areaIdValues(addressType(), values);
}

void AmplifierAddressModel::getPointIdValues(QList<int> &values) const
{
    // The area comes from its row, not from the constructor's address, so the offered points
    // follow an area edit.
    Devices::AddressVerification::AddressVerifier::pointIdValues(
            addressType(), values, m_areaItem->data(COLUMN_VALUE_INDEX).toInt());
}

void AmplifierAddressModel::setField(DeviceTreeItem *item, int value, const QString &text)
{
    // Text and icon are derived from the value, so all three are written together. The item is
    // written directly because setData would call validate again.
    item->setData(value, COLUMN_VALUE_INDEX);
    item->setData(text, COLUMN_STRING_VALUE_INDEX);
    item->setData(IconCache::icon(ConfigUtilities::getAddressValueIconPath(value)), COLUMN_ICON_INDEX);
}

void AmplifierAddressModel::validate()
{
    const DeviceAddress address = createAddress();
    const DeviceAddress corrected =
            Devices::AddressVerification::AddressVerifier::validate(address, addressType());
    // Without a correction nothing is signalled here; setData still emits for the edited index.
    if (corrected == address)
        return;
    setField(m_areaItem, corrected.m_areaId, Devices::Utilities::areaIdToString(corrected.m_areaId));
    setField(m_pointItem, corrected.m_pointId, Devices::Utilities::pointIdToString(corrected.m_pointId));
    // Both fields may have changed, not only the edited one.
    Q_EMIT dataChanged(createIndex(m_areaItem->row(), 0, m_areaItem),
                       createIndex(m_pointItem->row(), COLUMN_ICON_INDEX, m_pointItem));
}

HelpMessage AmplifierAddressModel::getHelpMessage(const QModelIndex &index) const
{
    // The point row is called PF here, while the base class would answer PL; field types not
    // listed go to the base class.
    switch (getFieldType(index)) {
    case FieldAmplifierGroup:
        return HelpMessage(tr("Multimedia Address"), tr("Insert multimedia address (A, PF)"));
    case FieldArea: return HelpMessage(tr("A"), tr("Enter value of A configurator"));
    case FieldPoint: return HelpMessage(tr("PF"), tr("Enter value of PF configurator"));
    default: return BaseAddressTreeModel::getHelpMessage(index);
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
