#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

// The delegate of the address dialog: each field becomes a combo of its allowed values.
class AddressEditDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit AddressEditDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    QComboBox *getEditorCombo(const QList<int> &values, int current) const;
    QComboBox *getLevelEditCombo(const QList<int> &values, int current) const;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
