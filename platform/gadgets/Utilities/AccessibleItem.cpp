/*
 * Stores a control's role, name and description as plain properties on the item, then writes them
 * to the attached properties through the nearest QML context, and last announces a changed name.
 */
#include "gadgets/Utilities/AccessibleItem_p.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QVariant>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

namespace {
QQmlContext *contextOf(QQuickItem *item)
{
    // Starts with the item itself and climbs its parents, so an item created in C++ borrows the
    // context of a QML item above it. With none found, only the plain properties are set.
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (QQmlContext *context = qmlContext(i))
            return context;
    return nullptr;
}

void write(QQuickItem *item, QQmlContext *context, const char *name, const QVariant &value)
{
    QQmlProperty property(item, QString::fromLatin1(name), context);
    if (property.isValid())
        property.write(value);
}
} // namespace

void AccessibleItem::set(QQuickItem *item, QAccessible::Role role, const QString &name,
                         const QString &description)
{
    if (!item)
        return;
    // Compared before the property is overwritten below, since afterwards the old name is gone.
    const bool changed = item->property("accessibleName").toString() != name;
    item->setProperty("accessibleRole", int(role));
    item->setProperty("accessibleName", name);
    item->setProperty("accessibleDescription", description);
    if (QQmlContext *context = contextOf(item)) {
        write(item, context, "Accessible.role", int(role));
        write(item, context, "Accessible.name", name);
        write(item, context, "Accessible.description", description);
    }
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent event(item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
