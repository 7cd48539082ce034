#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

// The editors of a favourite command: the description as text, the address as a combo of
// the areas its address type allows, written at once when the user picks another one.
class ThermoregCommandEditDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit ThermoregCommandEditDelegate(QObject *parent);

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
