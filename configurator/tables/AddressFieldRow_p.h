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
 * The text of a field's value: an area-like field and a scenario level by their area
 * text, a level by its level text, any other field as a decimal number; a field that
 * holds no value shows no text.
 */
inline QString text(int fieldType, int value)
{
    if (value == Devices::DeviceAddress::EMPTY_INT_VALUE)
        return QString();
    switch (fieldType) {
    case BaseAddressTreeModel::FieldArea:
    case BaseAddressTreeModel::FieldScenarioLevel:
        return Devices::Utilities::areaIdToString(value);
    case BaseAddressTreeModel::FieldLevel:
        return Devices::ConfigUtilities::levelToString(value);
    default:
        return QString::number(value);
    }
}

/*
 * A field row of an address tree as it first shows its value (text() above); the icon
 * is the level icon for a level, the value icon otherwise. The row is made under the
 * group row but not yet entered among its children.
 */
inline DeviceTreeItem *make(const QString &label, int fieldType, int value, DeviceTreeItem *group)
{
    const QString shown = text(fieldType, value);
    const QString iconPath = fieldType == BaseAddressTreeModel::FieldLevel
            ? Devices::ConfigUtilities::getAddressLevelIconPath(value)
            : Devices::ConfigUtilities::getAddressValueIconPath(value);
    return new DeviceTreeItem({label, shown, value, fieldType, IconCache::icon(iconPath)}, group);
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
