#pragma once

#include "configurator/tables/BaseDeviceEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of the energy meters table: the meter's number as a combo of the areas
 * 0 to 255, the units the meter's family allows and the energy type as combos, all
 * written at once when the user picks an item, and the economic evaluation dialog,
 * written when it is confirmed; the other cells as in every device table.
 */
class EnergyDelegate : public BaseDeviceEditDelegate
{
    Q_OBJECT

public:
    explicit EnergyDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
