/*
 * Maps Qt model indexes to DeviceTreeItem nodes and back. Each index carries its node's pointer,
 * which nodeForIndex() reads and on which the counting and lookup methods build. The root is never
 * given an index: an invalid index stands for it.
 */
#include "configurator/tables/BaseTreeModel.h"

#include "configurator/shell/DeviceTreeItem.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

BaseTreeModel::BaseTreeModel(QObject *parent)
    : BaseModel(parent), m_rootNode(new DeviceTreeItem(QList<QVariant>(), nullptr))
{
}

BaseTreeModel::~BaseTreeModel()
{
    delete m_rootNode;
}

DeviceTreeItem *BaseTreeModel::nodeForIndex(const QModelIndex &index) const
{
    // An index of another model also yields the root, since its internal pointer may not be a
    // node.
    if (index.isValid() && index.model() == this)
        return static_cast<DeviceTreeItem *>(index.internalPointer());
    return m_rootNode;
}

QModelIndex BaseTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), so nothing is found under a column
    // other than 0.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    DeviceTreeItem *parentNode = nodeForIndex(parent);
    DeviceTreeItem *child = parentNode ? parentNode->child(row) : nullptr;
    if (!child)
        return QModelIndex();
    return createIndex(row, column, child);
}

QModelIndex BaseTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    DeviceTreeItem *node = static_cast<DeviceTreeItem *>(index.internalPointer());
    if (!node || node == m_rootNode)
        return QModelIndex();
    DeviceTreeItem *parentNode = node->parent();
    // A top-level row reports an invalid parent, because its parent node is the hidden root.
    if (!parentNode || parentNode == m_rootNode)
        return QModelIndex();
    // The column must be 0, the only one that has children.
    return createIndex(parentNode->row(), 0, parentNode);
}

int BaseTreeModel::rowCount(const QModelIndex &parent) const
{
    // An invalid index has column -1 and passes, so the root's rows are counted.
    if (parent.column() > 0)
        return 0;
    DeviceTreeItem *node = nodeForIndex(parent);
    return node ? node->childCount() : 0;
}

int BaseTreeModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    return m_rootNode->columnCount();
}

Qt::ItemFlags BaseTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Column 0 can be neither selected nor edited; the other columns can.
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool BaseTreeModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0 && columnCount(parent) > 0;
}

QModelIndex BaseTreeModel::sibling(int row, int column, const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    if (row == index.row() && column == index.column())
        return index;
    return this->index(row, column, parent(index));
}

void BaseTreeModel::clearTree()
{
    // Indexes and node pointers taken earlier are invalid after this, so callers with attached
    // views wrap the call in a model reset.
    delete m_rootNode;
    m_rootNode = new DeviceTreeItem(QList<QVariant>(), nullptr);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
