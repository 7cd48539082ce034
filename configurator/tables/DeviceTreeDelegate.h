#pragma once

#include <QStyledItemDelegate>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

// Paints gateway nodes whose network address has errors in translucent red.
class DeviceTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DeviceTreeDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
