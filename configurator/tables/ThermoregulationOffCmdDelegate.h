#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

// The editors of the OFF command: its presence as a yes/no combo and its address as a
// combo of the areas an air-conditioner command allows, each written at once.
class ThermoregulationOffCmdDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit ThermoregulationOffCmdDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // A combo of the values (area texts), on the last one equal to current, else the first.
    QComboBox *getEditorCombo(const QList<int> &values, int current) const;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
