/*
 * Builds its item list from the meta-object of the Currency enum rather than from a hand-written
 * table, so a key added to the enum gets an item here too.
 */
#include "configurator/tables/CurrencyEvalEditor.h"

#include "devices/StringConsts.h"

#include <QMetaEnum>

namespace Kelvora {
namespace Configurator {
namespace Editors {

using Kelvora::Utilities::Devices::DeviceEnums;

CurrencyEvalEditor::CurrencyEvalEditor(DeviceEnums::Currency current, QWidget *parent)
    : QComboBox(parent)
{
    setAccessibleName(tr("Currency"));
    const QMetaObject &meta = DeviceEnums::staticMetaObject;
    const int enumerator = meta.indexOfEnumerator("Currency");
    if (enumerator < 0)
        return;
    const QMetaEnum currencies = meta.enumerator(enumerator);
    // Key numbers double as item positions, since each key adds one item; the enum's value goes
    // only into the item data.
    int currentPosition = -1;
    for (int key = 0; key < currencies.keyCount(); ++key) {
        const int value = currencies.value(key);
        addItem(Devices::StringConsts::getCurrencyString(value), value);
        if (value == int(current))
            currentPosition = key;
    }
    if (currentPosition >= 0)
        setCurrentIndex(currentPosition);
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
