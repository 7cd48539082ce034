#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {
class BaseTableModel;
}
namespace EditDelegates {

/*
 * The delegate of every device table: column widths, red marks on invalid and faulty
 * devices, the description limit, the type combo and the address dialog's result,
 * written only when the dialog was confirmed.
 */
class BaseDeviceEditDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit BaseDeviceEditDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    const TableModels::BaseTableModel *model(const QModelIndex &index) const;

protected:
    // Marks a combo with the choice it opened on; see choiceChanged().
    static void rememberChoice(QWidget *combo);
    // False for a combo whose choice is still the one it opened on: it writes nothing,
    // since that choice may stand in for a value the combo cannot show.
    static bool choiceChanged(QWidget *combo);
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
