#pragma once

#include <QStyledItemDelegate>

class QComboBox;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The base of every configurator delegate: editor dialogs are centred on the window
 * that holds the view, combos cover their cell, and a combo connected to endEditing()
 * writes its choice at once.
 */
class BaseEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit BaseEditDelegate(QObject *parent);

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // A combo without parent with the numbers min to max (text and user data), the
    // current one selected when it lies in the range, else the first.
    static QComboBox *getEditorCombo(int min, int max, int current);

protected Q_SLOTS:
    void endEditing();
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
