/*
 * Holds one bus address as a group row with the fields A, PL, Level and Interface address, and
 * shows only the fields that apply. setupModelData() creates all four rows, but PL is linked into
 * the tree only when the area is not general, and the interface only at local bus level. An edit
 * passes through setData(), after which showHideItems() links or unlinks those two rows.
 * validate() replaces the fields with what the verifier returns, and createAddress() reads them
 * back into an address.
 */
#include "configurator/tables/AddressTreeModel.h"

#include "configurator/common/IconCache.h"
#include "configurator/shell/DeviceTreeItem.h"
#include "configurator/tables/AddressFieldRow_p.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"

#include <QIcon>

using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

AddressTreeModel::AddressTreeModel(const DeviceAddress &address, Devices::AddressType type,
                                   QObject *parent)
    : BaseAddressTreeModel(address, type, parent)
{
    setupModelData(address);
}

AddressTreeModel::~AddressTreeModel()
{
    deleteDetachedRows();
}

// Rows linked under the group row are skipped, because they go with the tree and would otherwise
// be deleted twice. Both pointers are cleared, so a second call does nothing.
void AddressTreeModel::deleteDetachedRows()
{
    // Rows not linked into the tree belong to the model alone.
    for (DeviceTreeItem *item : {m_plItem, m_interfaceItem}) {
        if (item && !(m_addressItem && m_addressItem->containsChild(item)))
            delete item;
    }
    m_plItem = nullptr;
    m_interfaceItem = nullptr;
}

void AddressTreeModel::setupModelData(const DeviceAddress &address)
{
    beginResetModel();
    if (m_addressItem && rootNode()->containsChild(m_addressItem)) {
        // Must come before the group row is deleted: the check for detached rows asks that row for
        // its children, and without it every row would count as detached.
        deleteDetachedRows();
        rootNode()->removeChild(m_addressItem);
        delete m_addressItem;
        m_addressItem = nullptr;
    }
    m_addressItem = new DeviceTreeItem({tr("NBS Address"), -1, -1, int(FieldGroup), QVariant()},
                                       rootNode());
    rootNode()->appendChild(m_addressItem);

    m_areaItem = new DeviceTreeItem(
            {tr("A"), Devices::Utilities::areaIdToString(address.m_areaId), address.m_areaId,
             int(FieldArea), IconCache::icon(ConfigUtilities::getAddressValueIconPath(address.m_areaId))},
            m_addressItem);
    m_addressItem->appendChild(m_areaItem);
    // Created even when it will not be shown, like the interface row below. The other methods can
    // therefore use all four rows without null checks.
    m_plItem = new DeviceTreeItem(
            {tr("PL"), AddressFieldRow::text(FieldPoint, address.m_pointId), address.m_pointId, int(FieldPoint),
             IconCache::icon(ConfigUtilities::getAddressValueIconPath(address.m_pointId))},
            m_addressItem);
    m_levelItem = new DeviceTreeItem(
            {tr("Level"), ConfigUtilities::levelToString(address.m_level), address.m_level,
             int(FieldLevel), IconCache::icon(ConfigUtilities::getAddressLevelIconPath(address.m_level))},
            m_addressItem);
    m_addressItem->appendChild(m_levelItem);
    m_interfaceItem = new DeviceTreeItem(
            {tr("Interface address"), AddressFieldRow::text(FieldInterface, address.m_interface), address.m_interface,
             int(FieldInterface),
             IconCache::icon(ConfigUtilities::getAddressValueIconPath(address.m_interface))},
            m_addressItem);
    // Yields the order A, PL, Level, Interface address. A general area at a level other than local
    // bus leaves just A in row 0 and Level in row 1.
    if (address.m_areaId != DeviceAddress::ADDRESS_GEN)
        m_addressItem->insertChild(m_plItem, m_areaItem);
    if (address.m_level == DeviceAddress::LEVEL_LOCAL_BUS)
        m_addressItem->appendChild(m_interfaceItem);
    endResetModel();
}

// Index of the group row, which is the parent that row insertions and removals under it are
// announced with.
QModelIndex AddressTreeModel::groupIndex() const
{
    return createIndex(m_addressItem->row(), 0, m_addressItem);
}

// Compares what the current level and area call for with what is linked, and signals only a
// difference. Rows are unlinked and not deleted, so a hidden field keeps its value until it
// returns. Starting from A and Level, choosing local bus adds the interface as row 2; a change to
// a non-general area then inserts PL as row 1 and moves the interface to row 3.
void AddressTreeModel::showHideItems()
{
    const QModelIndex group = groupIndex();
    const bool localBus = m_levelItem->data(COLUMN_VALUE_INDEX).toInt() == DeviceAddress::LEVEL_LOCAL_BUS;
    const bool interfaceShown = m_addressItem->containsChild(m_interfaceItem);
    if (!localBus && interfaceShown) {
        // Read while the row is still linked, as its position is needed for the announcement that
        // must precede the removal.
        const int row = m_interfaceItem->row();
        beginRemoveRows(group, row, row);
        m_addressItem->removeChild(m_interfaceItem);
        endRemoveRows();
    } else if (localBus && !interfaceShown) {
        const int row = m_addressItem->childCount();
        beginInsertRows(group, row, row);
        m_addressItem->appendChild(m_interfaceItem);
        endInsertRows();
    }
    const bool general = m_areaItem->data(COLUMN_VALUE_INDEX).toInt() == DeviceAddress::ADDRESS_GEN;
    const bool pointShown = m_addressItem->containsChild(m_plItem);
    if (general && pointShown) {
        const int row = m_plItem->row();
        beginRemoveRows(group, row, row);
        m_addressItem->removeChild(m_plItem);
        endRemoveRows();
    } else if (!general && !pointShown) {
        // PL belongs directly after A, and the announced row has to match where insertChild() puts
        // it.
        const int row = m_areaItem->row() + 1;
        beginInsertRows(group, row, row);
        m_addressItem->insertChild(m_plItem, m_areaItem);
        endInsertRows();
    }
}

void AddressTreeModel::dataChanged()
{
    showHideItems();
}

bool AddressTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A refused value leaves the set of rows as it is.
    if (!BaseAddressTreeModel::setData(index, value, role))
        return false;
    // Rows come and go only once every view has seen the cells change.
    dataChanged();
    return true;
}

// Reads hidden rows too, so PL and the interface contribute their stored values even while they
// are not shown.
DeviceAddress AddressTreeModel::createAddress() const
{
    return DeviceAddress(m_areaItem->data(COLUMN_VALUE_INDEX).toInt(),
                         m_plItem->data(COLUMN_VALUE_INDEX).toInt(),
                         m_levelItem->data(COLUMN_VALUE_INDEX).toInt(),
                         m_interfaceItem->data(COLUMN_VALUE_INDEX).toInt(), 0);
}

// The allowed points depend on the area now in the tree, so the list is worked out anew for each
// request, as it is for levels.
void AddressTreeModel::getPointIdValues(QList<int> &values) const
{
    Devices::AddressVerification::AddressVerifier::pointIdValues(
            addressType(), values, m_areaItem->data(COLUMN_VALUE_INDEX).toInt());
}

void AddressTreeModel::getLevelValues(QList<int> &values) const
{
    Devices::AddressVerification::AddressVerifier::levelValues(
            addressType(), values, m_areaItem->data(COLUMN_VALUE_INDEX).toInt());
}

// Keeps a row's number, text and icon in step. It writes to the row itself and not through the
// model's setData(), so the caller has to tell the views.
void AddressTreeModel::setField(DeviceTreeItem *item, int value, const QString &text,
                                const QString &iconPath)
{
    item->setData(value, COLUMN_VALUE_INDEX);
    item->setData(text, COLUMN_STRING_VALUE_INDEX);
    item->setData(IconCache::icon(iconPath), COLUMN_ICON_INDEX);
}

void AddressTreeModel::validate()
{
    const DeviceAddress address = createAddress();
    const DeviceAddress corrected =
            Devices::AddressVerification::AddressVerifier::validate(address, addressType());
    // An address the verifier accepts unchanged causes no writes and no signal.
    if (corrected == address)
        return;
    // All four rows are rewritten, hidden ones included, so a field that is shown again later
    // already holds its corrected value.
    setField(m_areaItem, corrected.m_areaId, Devices::Utilities::areaIdToString(corrected.m_areaId),
             ConfigUtilities::getAddressValueIconPath(corrected.m_areaId));
    setField(m_plItem, corrected.m_pointId, Devices::Utilities::pointIdToString(corrected.m_pointId),
             ConfigUtilities::getAddressValueIconPath(corrected.m_pointId));
    setField(m_levelItem, corrected.m_level, ConfigUtilities::levelToString(corrected.m_level),
             ConfigUtilities::getAddressLevelIconPath(corrected.m_level));
    setField(m_interfaceItem, corrected.m_interface,
             AddressFieldRow::text(FieldInterface, corrected.m_interface),
             ConfigUtilities::getAddressValueIconPath(corrected.m_interface));
    // Every shown field may have changed, not only the edited one.
    const int rows = m_addressItem->childCount();
    // The signal is named through the base class because the dataChanged() of this class takes no
    // arguments and hides it. The range runs from the first cell of the first field to the icon
    // cell of the last.
    if (rows > 0)
        Q_EMIT BaseAddressTreeModel::dataChanged(createIndex(0, 0, m_addressItem->child(0)),
                                                 createIndex(rows - 1, COLUMN_ICON_INDEX,
                                                             m_addressItem->child(rows - 1)));
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
