/*
 * Gives language and temperature cells a combo that writes back as soon as an item is picked, and
 * leaves other cells to Qt's standard editor. createEditor() asks the model for the field type,
 * sets the opening item, registers the combo with ComboChoice and only then connects it to
 * endEditing(). setModelData() asks ComboChoice whether the user chose, so closing an untouched
 * combo leaves the model as it was.
 */
#include "configurator/tables/GenParamsEditDelegate.h"

#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/GenParametersModel.h"
#include "configurator/tables/LanguageComboEditor.h"
#include "gadgets/TemperatureUnitComboBox.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

using TableModels::GenParametersModel;

namespace {
// These values must match the results of GenParametersModel::getFieldType(); its 0 has no name
// here and leads to the standard editor.
enum FieldType { FieldLanguage = 1, FieldTemperature = 2 };
}

GenParamsEditDelegate::GenParamsEditDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

QSize GenParamsEditDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (index.column() == GenParametersModel::COLUMN_LABEL_INDEX)
        return QSize(200, option.rect.height());
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget *GenParamsEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // An index of another model class, a proxy for instance, casts to null and counts as type 0.
    const auto *model = qobject_cast<const GenParametersModel *>(index.model());
    const int type = model ? model->getFieldType(index) : 0;
    QComboBox *combo = nullptr;
    bool unset = false;
    if (type == FieldLanguage) {
        const QString code = index.data(Qt::EditRole).toString();
        // Created without a parent, so an empty combo can be deleted before it becomes a child of
        // the view; the null result then means no editor opens.
        auto *language = new Editors::LanguageComboEditor(model->availableLocales(), code, nullptr);
        if (language->count() == 0) {
            delete language;
            return nullptr;
        }
        language->setParent(parent);
        combo = language;
        // A project whose language was never chosen shows no language.
        unset = code.isEmpty();
    } else if (type == FieldTemperature) {
        auto *unit = new Gadgets::TemperatureUnitComboBox(parent);
        unit->setCurrentIndex(index.data(Qt::EditRole).toInt() == 1 ? 1 : 0);
        combo = unit;
    } else {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    ComboChoice::watchChoice(const_cast<GenParamsEditDelegate *>(this), combo, unset);
    // Connected last, so that index changes made while preparing the combo do not end the edit
    // before it begins.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void GenParamsEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    if (!editor || !model)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A stored language that the list lacks stays until the user picks one.
        if (ComboChoice::userChose(combo))
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}


} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
