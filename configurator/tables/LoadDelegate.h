#pragma once

#include "configurator/tables/BaseDeviceEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of the loads table: the load's number as a combo of the areas 0 to 63
 * and the central unit presence as a yes/no combo, both written at once when the user
 * picks another item, and the economic evaluation dialog, written when it is confirmed;
 * the other cells as in every device table.
 */
class LoadDelegate : public BaseDeviceEditDelegate
{
    Q_OBJECT

public:
    explicit LoadDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
