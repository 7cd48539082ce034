#pragma once

#include "configurator/tables/BaseEditDelegate.h"

#include <QList>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of one push-button command of a scheduled scenario: lists for presence,
 * command type, CEN PLUS address and button number, written as soon as the user picks
 * an item, and the CEN address dialog, written only when confirmed. A CEN command
 * without an address has its Address row marked red.
 */
class ScenarioItemEditDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit ScenarioItemEditDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    QComboBox *getPresenceEditor(bool presence) const;
    QComboBox *getCenEditCombo(int cenType) const;
    QComboBox *getEditorCombo(int from, int to, int current) const;
    QComboBox *getEditorCombo(const QList<int> &values, int current) const;
    int getCenType(const QModelIndex &index) const;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
