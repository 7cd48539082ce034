/*
 * Links nodes into a tree through child lists and parent pointers that are kept separately:
 * appending, inserting or removing a child changes this node's list and leaves the child's parent
 * pointer as it was. Callers therefore enter a node under the same parent they gave its
 * constructor.
 */
#include "configurator/shell/DeviceTreeItem.h"

namespace Kelvora {
namespace Configurator {

DeviceTreeItem::DeviceTreeItem(const QList<QVariant> &data, DeviceTreeItem *parent)
    : QObject(nullptr), m_itemData(data), m_parentItem(parent)
{
}

// Deletes the whole subtree but does not unlink the node from its parent; call removeChild() there
// first, or the parent keeps a dangling pointer.
DeviceTreeItem::~DeviceTreeItem()
{
    const QList<DeviceTreeItem *> children = m_childItems;
    m_childItems.clear();
    for (DeviceTreeItem *child : children)
        delete child;
}

DeviceTreeItem *DeviceTreeItem::child(int row) const
{
    if (row < 0 || row >= m_childItems.size())
        return nullptr;
    return m_childItems.at(row);
}

int DeviceTreeItem::childCount() const
{
    return int(m_childItems.size());
}

int DeviceTreeItem::columnCount() const
{
    return int(m_itemData.size());
}

QVariant DeviceTreeItem::data(int column) const
{
    if (column < 0 || column >= m_itemData.size())
        return QVariant();
    return m_itemData.at(column);
}

DeviceTreeItem *DeviceTreeItem::parent() const
{
    return m_parentItem;
}

int DeviceTreeItem::row() const
{
    if (!m_parentItem)
        return 0;
    // A linear search, giving -1 while the parent does not list this node yet.
    return int(m_parentItem->m_childItems.indexOf(const_cast<DeviceTreeItem *>(this)));
}

bool DeviceTreeItem::containsChild(DeviceTreeItem *item) const
{
    return m_childItems.contains(item);
}

void DeviceTreeItem::removeChild(DeviceTreeItem *item)
{
    m_childItems.removeAll(item);
}

void DeviceTreeItem::appendChild(DeviceTreeItem *item)
{
    m_childItems.append(item);
}

void DeviceTreeItem::insertChild(DeviceTreeItem *item, DeviceTreeItem *after)
{
    // With children A, B, C, inserting after A lands at index 1; after C, or after an unlisted
    // node (position -1), the item goes last.
    const qsizetype position = m_childItems.indexOf(after);
    if (position < 0 || position == m_childItems.size() - 1)
        m_childItems.append(item);
    else
        m_childItems.insert(position + 1, item);
}

void DeviceTreeItem::addData(const QVariant &value)
{
    m_itemData.append(value);
}

bool DeviceTreeItem::setData(const QVariant &value, int column)
{
    if (column < 0 || column >= m_itemData.size())
        return false;
    m_itemData[column] = value;
    return true;
}

void DeviceTreeItem::setData(const QList<QVariant> &data)
{
    m_itemData = data;
}

} // namespace Configurator
} // namespace Kelvora
