/*
 * Fills a combo with the two address types, each at the index equal to its user data; any
 * currentType but 1 selects item 0.
 */
#include "configurator/tables/IpTypeEditor.h"

#include "devices/ConfigUtilities.h"

namespace Kelvora {
namespace Configurator {
namespace Editors {

IpTypeEditor::IpTypeEditor(int currentType, QWidget *parent) : QComboBox(parent)
{
    addItem(Devices::ConfigUtilities::getIpTypeString(0), 0);
    addItem(Devices::ConfigUtilities::getIpTypeString(1), 1);
    setCurrentIndex(currentType == 1 ? 1 : 0);
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
