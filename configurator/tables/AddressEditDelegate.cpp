/*
 * Turns each field of an address tree into a combo box of the values its model allows, and writes
 * the picked value back. createEditor() asks the model for the field's type, current number and
 * candidates, and stores each number as item data beside its icon and text. Picking an item ends
 * the edit, and setModelData() then reads that item data. ComboChoice links the two steps: it
 * watches the combo from its creation and later tells whether the user chose anything.
 */
#include "configurator/tables/AddressEditDelegate.h"

#include "configurator/common/IconCache.h"
#include "configurator/tables/BaseAddressTreeModel.h"
#include "configurator/tables/ComboChoice_p.h"
#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"

#include <QComboBox>

using Kelvora::Configurator::TableModels::BaseAddressTreeModel;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {
// Gives the position to open a combo on. A value that is not in the list falls back to the first
// item: 7 in the list 1, 2, 3 gives 0, while 3 gives 2.
int lastIndexOf(const QList<int> &values, int current)
{
    const qsizetype found = values.lastIndexOf(current);
    return found < 0 ? 0 : int(found);
}
} // namespace

AddressEditDelegate::AddressEditDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

QComboBox *AddressEditDelegate::getEditorCombo(const QList<int> &values, int current) const
{
    // Made without a parent; createEditor() gives it one before the view receives it.
    auto *combo = new QComboBox(nullptr);
    for (int v : values)
        combo->addItem(IconCache::icon(Devices::ConfigUtilities::getAddressValueIconPath(v)),
                       Devices::Utilities::areaIdToString(v), v);
    combo->setCurrentIndex(lastIndexOf(values, current));
    return combo;
}

// Works like getEditorCombo(), but with the icons and texts of levels.
QComboBox *AddressEditDelegate::getLevelEditCombo(const QList<int> &values, int current) const
{
    auto *combo = new QComboBox(nullptr);
    for (int v : values)
        combo->addItem(IconCache::icon(Devices::ConfigUtilities::getAddressLevelIconPath(v)),
                       Devices::ConfigUtilities::levelToString(v), v);
    combo->setCurrentIndex(lastIndexOf(values, current));
    return combo;
}

QWidget *AddressEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    const auto *model = qobject_cast<const BaseAddressTreeModel *>(index.model());
    if (!model)
        return QStyledItemDelegate::createEditor(parent, option, index);
    const int current = model->getValueForIndex(index).toInt();
    QList<int> values;
    QComboBox *combo = nullptr;
    switch (model->getFieldType(index)) {
    case BaseAddressTreeModel::FieldArea:
        model->getAreaIdValues(values);
        if (!values.isEmpty())
            combo = getEditorCombo(values, current);
        break;
    case BaseAddressTreeModel::FieldPoint:
    case BaseAddressTreeModel::FieldScenarioLevel:
        // Points and scenario levels share one list of candidates.
        model->getPointIdValues(values);
        if (!values.isEmpty())
            combo = getEditorCombo(values, current);
        break;
    case BaseAddressTreeModel::FieldLevel:
        model->getLevelValues(values);
        if (!values.isEmpty())
            combo = getLevelEditCombo(values, current);
        break;
    case BaseAddressTreeModel::FieldInterface:
        model->getInterfaceValues(values);
        if (!values.isEmpty())
            combo = getEditorCombo(values, current);
        break;
    case BaseAddressTreeModel::FieldScenarioNumber:
        // Scenario numbers have the fixed range 1 to 16 and need no list from the model. The call
        // names the base class because the getEditorCombo() declared here hides the inherited one.
        combo = BaseEditDelegate::getEditorCombo(1, 16, current);
        break;
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // A field with no allowed values gets no editor, so the view leaves the cell closed.
    if (!combo)
        return nullptr;
    combo->setParent(parent);
    combo->setAccessibleName(model->data(index.sibling(index.row(), 0)).toString());
    // A field that holds no value yet opens on no item; any item picked is written.
    ComboChoice::watchChoice(const_cast<AddressEditDelegate *>(this), combo,
                             ComboChoice::isUnset(current));
    // Connected last, so that filling the combo and selecting its opening item do not end the
    // edit.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

// Left empty on purpose: createEditor() has already selected the current value, and the default
// version would write to the combo a second time.
void AddressEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    Q_UNUSED(editor);
    Q_UNUSED(index);
}

void AddressEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    // A combo that only showed the value writes nothing: the value it opened on may be a
    // stand-in for one it cannot show.
    if (!combo || !ComboChoice::userChose(combo))
        return;
    const int value = combo->currentData().toInt();
    // Writing a value can add or remove rows in the model. A persistent index follows its row
    // through such changes and turns invalid if the row goes.
    const QPersistentModelIndex target(index);
    model->setData(target, value, Qt::DisplayRole);
    // The verifier may have corrected the value; its icon then stays the corrected one.
    if (target.isValid() && model->data(target.sibling(target.row(),
                                                        BaseAddressTreeModel::COLUMN_VALUE_INDEX))
                                    .toInt() == value)
        model->setData(target, combo->itemIcon(combo->currentIndex()), Qt::DecorationRole);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
