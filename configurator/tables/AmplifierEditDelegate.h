#pragma once

#include "configurator/tables/BaseDeviceEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of the amplifiers table: the multimedia address in the address dialog,
 * under the rules of the gateway's sound system; the description as in every device
 * table.
 */
class AmplifierEditDelegate : public BaseDeviceEditDelegate
{
    Q_OBJECT

public:
    explicit AmplifierEditDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
