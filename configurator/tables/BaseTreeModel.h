#pragma once

#include "configurator/tables/BaseModel.h"

namespace Kelvora {
namespace Configurator {

class DeviceTreeItem;

namespace TableModels {

/*
 * A tree over DeviceTreeItem nodes. Every row has the root's number of columns; only
 * column 0 has children. The table base would report no children and flat siblings,
 * so the tree answers hasChildren() and sibling() itself.
 */
class BaseTreeModel : public BaseModel
{
    Q_OBJECT

public:
    explicit BaseTreeModel(QObject *parent);
    ~BaseTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;

    DeviceTreeItem *rootNode() const { return m_rootNode; }
    // Deletes the whole tree and starts a new empty root; sends no model signal.
    void clearTree();

protected:
    // The node of an index of this model; the root for an invalid index.
    DeviceTreeItem *nodeForIndex(const QModelIndex &index) const;

private:
    DeviceTreeItem *m_rootNode;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
