/*
 * Makes one item per offered device type, in the order of the list, with the type as item data and
 * an icon where the type has one.
 */
#include "configurator/tables/DeviceTypeEditor.h"

#include "configurator/common/IconCache.h"
#include "devices/ConfigUtilities.h"
#include "devices/StringConsts.h"

namespace Kelvora {
namespace Configurator {
namespace Editors {

DeviceTypeEditor::DeviceTypeEditor(const QList<Devices::BaseDeviceProperties::DeviceType> &types,
                                   Devices::BaseDeviceProperties::DeviceType current,
                                   QWidget *parent)
    : QComboBox(parent)
{
    setAccessibleName(tr("Device type"));
    int currentIndex = -1;
    for (Devices::BaseDeviceProperties::DeviceType type : types) {
        const QString text = Devices::StringConsts::getDeviceTypeString(type);
        if (Devices::ConfigUtilities::hasIconForDevice(type))
            addItem(IconCache::icon(Devices::ConfigUtilities::getDeviceIconPath(type)), text, type);
        else
            addItem(text, type);
        // count() - 1 is the item just added; if a type were listed twice, the later one would be
        // selected.
        if (type == current)
            currentIndex = count() - 1;
    }
    // An unlisted type leaves the first item current, which QComboBox selects by itself.
    if (currentIndex >= 0)
        setCurrentIndex(currentIndex);
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
