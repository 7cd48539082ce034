/*
 * Shows the devices tree and translates between view indexes and the node type and gateway id that
 * the model keeps for each row. Queries about the selection go through the current index to the
 * model, while the findIndex pair goes the other way, from a type and id back to an index. The
 * model is looked up afresh in each call, so a view with no model, or with one of another class,
 * answers None, -1 or an invalid index.
 */
#include "configurator/shell/DevicesTree.h"

#include "configurator/tables/DeviceTreeDelegate.h"

#include <QHeaderView>
#include <QScrollBar>

#include <functional>

namespace Kelvora {
namespace Configurator {

DevicesTree::DevicesTree(QWidget *parent) : QTreeView(parent)
{
    header()->hide();
    setItemDelegate(new EditDelegates::DeviceTreeDelegate(this));
    setAccessibleName(tr("Devices tree"));
}

DevicesTreeModel::NodeType DevicesTree::nodeTypeAtIndex(const QModelIndex &index) const
{
    auto *treeModel = qobject_cast<DevicesTreeModel *>(model());
    if (!treeModel)
        return DevicesTreeModel::None;
    return treeModel->nodeType(index);
}

DevicesTreeModel::NodeType DevicesTree::selectedNodeType() const
{
    if (!selectionModel())
        return DevicesTreeModel::None;
    return nodeTypeAtIndex(selectionModel()->currentIndex());
}

int DevicesTree::selectedServerId() const
{
    auto *treeModel = qobject_cast<DevicesTreeModel *>(model());
    if (!treeModel || !selectionModel())
        return -1;
    return treeModel->serverId(selectionModel()->currentIndex());
}

QModelIndex DevicesTree::findIndex(DevicesTreeModel::NodeType nodeType, int serverId) const
{
    auto *treeModel = qobject_cast<DevicesTreeModel *>(model());
    if (!treeModel)
        return QModelIndex();
    // The search starts at the first top-level row, the gadget node, under which the model hangs
    // the other nodes.
    return findIndex(treeModel, treeModel->index(0, 0), nodeType, serverId);
}

QModelIndex DevicesTree::findIndex(DevicesTreeModel *model, const QModelIndex &index,
                                   DevicesTreeModel::NodeType nodeType, int serverId) const
{
    if (!model || !index.isValid())
        return QModelIndex();
    // Both values must match: the eight family nodes of a gateway share its id, and nodes of one
    // family differ only by id. Nodes above the gateways are found with -1.
    if (model->nodeType(index) == nodeType && model->serverId(index) == serverId)
        return index;
    const int rows = model->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex found = findIndex(model, model->index(row, 0, index), nodeType, serverId);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

int DevicesTree::textsWidth() const
{
    const QAbstractItemModel *treeModel = model();
    if (!treeModel)
        return 0;
    int widest = 0;
    const int decorated = rootIsDecorated() ? 1 : 0;
    const std::function<void(const QModelIndex &, int)> visit = [&](const QModelIndex &parent, int depth) {
        const int rows = treeModel->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex node = treeModel->index(row, 0, parent);
            // With a decorated root, a family node at depth 3 is charged 4 indentations; at 20
            // pixels each, that is 80 plus its size hint.
            widest = qMax(widest, indentation() * (depth + decorated) + sizeHintForIndex(node).width());
            visit(node, depth + 1);
        }
    };
    visit(QModelIndex(), 0);
    return widest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

} // namespace Configurator
} // namespace Kelvora
