#pragma once

#include "configurator/tables/BaseDeviceEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of the scenarios table. The Parameters cell opens the dialog that fits
 * the scenario: the scheduled scenario editor, or the address dialog with the Scenario
 * PLUS or the scenario command tree. A dialog's result is written only when confirmed:
 * first the address (or the four commands), then the scenario number or level.
 */
class ScenarioEditDelegate : public BaseDeviceEditDelegate
{
    Q_OBJECT

public:
    explicit ScenarioEditDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
