#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

// A yes/no combo for a property cell, written at once when the user picks the other item.
class BoolPropertyEditorDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit BoolPropertyEditorDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
