#pragma once

#include "configurator/tables/BaseDeviceEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

// The delegate of the lights and automation tables: address dialog, PUL combo, groups.
class ActuatorEditDelegate : public BaseDeviceEditDelegate
{
    Q_OBJECT

public:
    explicit ActuatorEditDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
