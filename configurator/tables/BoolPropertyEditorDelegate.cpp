/*
 * Edits a yes/no cell with a combo that saves as soon as the user picks an entry, and writes
 * nothing when the choice is still the one it opened on.
 */
#include "configurator/tables/BoolPropertyEditorDelegate.h"

#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/YesNoEditor.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

BoolPropertyEditorDelegate::BoolPropertyEditorDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

QWidget *BoolPropertyEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    Q_UNUSED(option);
    auto *editor = new Editors::YesNoEditor(index.data(Qt::EditRole).toBool(), parent);
    // Must follow the construction, which sets the value, since setModelData() compares with this
    // choice. The signal is connected last and by text, so a renamed slot shows up only at run
    // time.
    ComboChoice::rememberOpened(editor);
    connect(editor, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return editor;
}

void BoolPropertyEditorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The editor is set when it is made.
    Q_UNUSED(editor);
    Q_UNUSED(index);
}

void BoolPropertyEditorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    auto *yesNo = qobject_cast<Editors::YesNoEditor *>(editor);
    // An empty value reads as false through toBool(); closing the editor untouched leaves it empty
    // instead of storing false.
    if (!yesNo || !model || !ComboChoice::changedSinceOpened(yesNo))
        return;
    model->setData(index, yesNo->currentData(Qt::UserRole), Qt::EditRole);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
