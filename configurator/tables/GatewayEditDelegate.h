#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of the gateway settings: combos for the address type and the viewer, an
 * IP address line edit with mask, validator and normalisation while typing, a digits
 * only univocal code, and a masked password of 5 to 9 digits. The IP address and the
 * univocal code are painted red when the gateway cannot be reached with them.
 *
 * The address, code and password are written only when the user edited them: opening
 * an editor and leaving it never rewrites what the mask could not show.
 */
class GatewayEditDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit GatewayEditDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private Q_SLOTS:
    void onIpAddressEdited();
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
