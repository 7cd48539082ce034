#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of an air conditioner's temperatures: spin boxes for the minimum (up to
 * the maximum) and the maximum (from the minimum), and a combo of the steps 0.5 and 1
 * that writes the step the user picks at once.
 */
class ThermoregTemperatureDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit ThermoregTemperatureDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
