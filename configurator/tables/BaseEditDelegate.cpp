/*
 * Places cell editors and lets a combo store its choice without a further key press. The view
 * calls updateEditorGeometry() when it lays out an editor, which treats dialogs, combos and other
 * widgets differently. A combo signal connected to endEditing() makes the view save the value and
 * close the editor.
 */
#include "configurator/tables/BaseEditDelegate.h"

#include "configurator/tables/BaseEditorDialog.h"
#include "devices/ConfigUtilities.h"

#include <QComboBox>
#include <QIcon>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

BaseEditDelegate::BaseEditDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

void BaseEditDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    if (auto *dialog = qobject_cast<Editors::BaseEditorDialog *>(editor)) {
        QWidget *window = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        if (window) {
            // With the window's centre at (500, 400) on the screen, a 300 by 420 dialog moves to
            // (350, 190).
            const QPoint centre = window->mapToGlobal(window->rect().center());
            dialog->move(centre.x() - dialog->width() / 2, centre.y() - dialog->height() / 2);
        }
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setGeometry(option.rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

QComboBox *BaseEditDelegate::getEditorCombo(int min, int max, int current)
{
    auto *combo = new QComboBox(nullptr);
    const QIcon icon(Devices::ConfigUtilities::getAddressValueIconPath(0));
    for (int i = min; i <= max; ++i)
        combo->addItem(icon, QString::number(i), i);
    // In a range of 1 to 15, current 4 gives index 3 and current 20 gives index 0; with min above
    // max the combo stays empty.
    if (min <= max)
        combo->setCurrentIndex(current >= min && current <= max ? current - min : 0);
    return combo;
}

void BaseEditDelegate::endEditing()
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    // The commit must come first: it makes the view call setModelData() while the editor is still
    // open.
    Q_EMIT commitData(combo);
    Q_EMIT closeEditor(combo, QAbstractItemDelegate::NoHint);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
