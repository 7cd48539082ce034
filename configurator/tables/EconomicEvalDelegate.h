#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of the economic evaluation table: a yes/no combo for the presence, the
 * currency combo, both written at once when the user picks an item, and a spin box for
 * the tariff within the allowed range. An editor that is left without a change writes
 * nothing, so a value the editor cannot show (a currency the list lacks, a tariff with
 * more decimals than the spin box takes) stays as it was.
 */
class EconomicEvalDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit EconomicEvalDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
