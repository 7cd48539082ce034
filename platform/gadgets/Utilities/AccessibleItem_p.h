#pragma once

#include <QAccessible>
#include <QString>

class QQuickItem;

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * Accessible role, name and description of a control, as Qt Quick's Accessible attached
 * properties, so that the window's accessibility tree names the control. Controls not
 * made by a QML engine get the attached properties through the context of the nearest
 * item that has one; the texts are also kept as the item's properties "accessibleRole",
 * "accessibleName" and "accessibleDescription". Announces a name change to assistive
 * technologies when accessibility is active.
 */
class AccessibleItem
{
public:
    static void set(QQuickItem *item, QAccessible::Role role, const QString &name,
                    const QString &description = QString());
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
