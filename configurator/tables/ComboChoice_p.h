#pragma once

#include "devices/DeviceAddress.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QSignalBlocker>
#include <QVariant>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {
namespace ComboChoice {

/*
 * A combo editor opens on the stored value; on no item at all (an empty current text)
 * when the value is unset, so that nothing looks chosen that is not; and on its first
 * item when its list lacks a value that is set. Qt commits an editor on focus-out too,
 * so the delegates write a combo's choice only when the user made one: the current item
 * changed since the editor opened, or an item was picked (activated) explicitly, the
 * one it opened on included.
 */
inline const char *openedIndexProperty()
{
    return "sentrelOpenedIndex";
}

inline const char *pickedProperty()
{
    return "sentrelPicked";
}

inline void rememberOpened(QComboBox *combo)
{
    combo->setProperty(openedIndexProperty(), combo->currentIndex());
}

inline void markPicked(QComboBox *combo)
{
    combo->setProperty(pickedProperty(), true);
}

inline bool changedSinceOpened(const QComboBox *combo)
{
    const QVariant opened = combo->property(openedIndexProperty());
    return !opened.isValid() || opened.toInt() != combo->currentIndex();
}

inline bool userChose(const QComboBox *combo)
{
    if (combo->currentIndex() < 0)
        return false;
    if (combo->property(pickedProperty()).toBool())
        return true;
    return changedSinceOpened(combo);
}

// An address field, area or number that holds no value yet.
inline bool isUnset(int value)
{
    return value == Devices::DeviceAddress::EMPTY_INT_VALUE;
}

/*
 * Opens the combo on no item when its value is unset (else it stays on the item it was
 * made with), remembers the item it opened on and counts an explicit pick of that same
 * item as a choice: it is committed and closed like a change. The delegate connects
 * currentIndexChanged() to its endEditing() itself, after this call.
 */
inline void watchChoice(QAbstractItemDelegate *delegate, QComboBox *combo, bool unset = false)
{
    if (unset) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(-1);
    }
    rememberOpened(combo);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), delegate, [delegate, combo]() {
        markPicked(combo);
        if (!changedSinceOpened(combo)) {
            Q_EMIT delegate->commitData(combo);
            Q_EMIT delegate->closeEditor(combo, QAbstractItemDelegate::NoHint);
        }
    });
}

} // namespace ComboChoice
} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
