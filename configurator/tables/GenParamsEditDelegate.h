#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of the general parameters: a language combo (none when no language is
 * available) and the temperature-unit combo. A choice is written at once; an editor
 * that is left without a choice writes nothing.
 */
class GenParamsEditDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit GenParamsEditDelegate(QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
