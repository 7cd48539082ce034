/*
 * Fills a combo with No and Yes, each with its icon and text, and opens it on the given value.
 */
#include "configurator/tables/YesNoEditor.h"

#include "configurator/common/IconCache.h"
#include "devices/ConfigUtilities.h"

namespace Kelvora {
namespace Configurator {
namespace Editors {

YesNoEditor::YesNoEditor(bool value, QWidget *parent) : QComboBox(parent)
{
    setAccessibleName(tr("Yes or no"));
    addItem(IconCache::icon(Devices::ConfigUtilities::getBoolIconPath(0)),
            Devices::ConfigUtilities::getYesNoString(false), 0);
    addItem(IconCache::icon(Devices::ConfigUtilities::getBoolIconPath(1)),
            Devices::ConfigUtilities::getYesNoString(true), 1);
    // The order of the two addItem() calls matters: false must stay at index 0 and true at index
    // 1.
    setCurrentIndex(value ? 1 : 0);
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
