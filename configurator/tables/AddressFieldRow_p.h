#pragma once

#include "configurator/common/IconCache.h"
#include "configurator/shell/DeviceTreeItem.h"
#include "configurator/tables/BaseAddressTreeModel.h"
#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"

#include <QIcon>

namespace Kelvora {
namespace Configurator {
namespace TableModels {
namespace AddressFieldRow {

/*
 * A field row of an address tree as it first shows its value: an area-like field and a
 * scenario level by their area text, a level by its level text, any other field as a
 * decimal number; the icon is the level icon for a level, the value icon otherwise.
 * The row is made under the group row but not yet entered among its children.
 */
inline DeviceTreeItem *make(const QString &label, int fieldType, int value, DeviceTreeItem *group)
{
    QString text;
    switch (fieldType) {
    case BaseAddressTreeModel::FieldArea:
    case BaseAddressTreeModel::FieldScenarioLevel:
        text = Devices::Utilities::areaIdToString(value);
        break;
    case BaseAddressTreeModel::FieldLevel:
        text = Devices::ConfigUtilities::levelToString(value);
        break;
    default:
        text = QString::number(value);
        break;
    }
    const QString iconPath = fieldType == BaseAddressTreeModel::FieldLevel
            ? Devices::ConfigUtilities::getAddressLevelIconPath(value)
            : Devices::ConfigUtilities::getAddressValueIconPath(value);
    return new DeviceTreeItem({label, text, value, fieldType, IconCache::icon(iconPath)}, group);
}

inline DeviceTreeItem *makeGroup(const QString &label, DeviceTreeItem *root)
{
    return new DeviceTreeItem({label, -1, -1, int(BaseAddressTreeModel::FieldGroup), QVariant()}, root);
}

inline int value(const DeviceTreeItem *row)
{
    return row ? row->data(BaseAddressTreeModel::COLUMN_VALUE_INDEX).toInt()
               : Devices::DeviceAddress::EMPTY_INT_VALUE;
}

} // namespace AddressFieldRow
} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
