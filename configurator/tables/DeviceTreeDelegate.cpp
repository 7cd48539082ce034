/*
 * Draws a tree item the standard way, then tints it when it is a NodePlant node whose error list
 * holds 0, 1 or 2.
 */
#include "configurator/tables/DeviceTreeDelegate.h"

#include "configurator/shell/DevicesTreeModel.h"
#include "devices/Configuration.h"

#include <QPainter>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

DeviceTreeDelegate::DeviceTreeDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

void DeviceTreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // Painted first, so that the red lies over it; alpha 100 of 255 keeps the text visible.
    QStyledItemDelegate::paint(painter, option, index);
    // Indexes of a proxy model would fail this cast and stay untinted.
    const auto *model = qobject_cast<const DevicesTreeModel *>(index.model());
    if (!model || model->nodeType(index) != DevicesTreeModel::NodePlant)
        return;
    const QList<int> errors = Devices::Configuration::deviceErrors(model->serverId(index));
    if (errors.contains(0) || errors.contains(1) || errors.contains(2))
        painter->fillRect(option.rect, QColor(255, 0, 0, 100));
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
