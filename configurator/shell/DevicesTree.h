#pragma once

#include "configurator/shell/DevicesTreeModel.h"

#include <QTreeView>

namespace Kelvora {
namespace Configurator {

// The view of the devices tree; the current index names the selected node.
class DevicesTree : public QTreeView
{
    Q_OBJECT

public:
    explicit DevicesTree(QWidget *parent);

    DevicesTreeModel::NodeType nodeTypeAtIndex(const QModelIndex &index) const;
    DevicesTreeModel::NodeType selectedNodeType() const;
    int selectedServerId() const;
    QModelIndex findIndex(DevicesTreeModel::NodeType nodeType, int serverId) const;
    QModelIndex findIndex(DevicesTreeModel *model, const QModelIndex &index,
                          DevicesTreeModel::NodeType nodeType, int serverId) const;
    // The width that shows the text of every node whole, expanded or not, with the frame
    // and a vertical scroll bar.
    int textsWidth() const;
};

} // namespace Configurator
} // namespace Kelvora
