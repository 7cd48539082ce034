/*
 * Supplies the editors for the value column of a ScenarioItemModel table and writes their results
 * back. createEditor picks the widget by row and gives it its starting value, so setEditorData has
 * nothing to add for these cells. When editing ends, setModelData turns the widget's state into a
 * value and hands it to the model, whose setData decides whether it is stored. Cells of other
 * models, or outside column 1, go to QStyledItemDelegate instead.
 */
#include "configurator/tables/ScenarioItemEditDelegate.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/ScenarioItemModel.h"
#include "configurator/tables/ScheduledCENAddressModel.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/Utilities.h"

#include <QComboBox>
#include <QPainter>

using Kelvora::Configurator::TableModels::ScenarioItemModel;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::ScheduledScenarioItem;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

ScenarioItemEditDelegate::ScenarioItemEditDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

// The order of the two items is a contract: setModelData reads position 1 as present, so Yes has
// to stay second.
QComboBox *ScenarioItemEditDelegate::getPresenceEditor(bool presence) const
{
    // Made without a parent, as in the other combo helpers; createEditor attaches it to the view's
    // widget afterwards.
    auto *combo = new QComboBox(nullptr);
    combo->addItem(QObject::tr("No"), false);
    combo->addItem(QObject::tr("Yes"), true);
    combo->setCurrentIndex(presence ? 1 : 0);
    return combo;
}

QComboBox *ScenarioItemEditDelegate::getCenEditCombo(int cenType) const
{
    auto *combo = new QComboBox(nullptr);
    combo->addItem(QObject::tr("CEN"), int(ScheduledScenarioItem::CenTypeCen));
    combo->addItem(QObject::tr("CEN PLUS"), int(ScheduledScenarioItem::CenTypeCenPlus));
    // Any type other than CEN PLUS opens the list on CEN.
    combo->setCurrentIndex(cenType == ScheduledScenarioItem::CenTypeCenPlus ? 1 : 0);
    return combo;
}

// Lists each number from from to to, both included. A range with from above to gives an empty list
// with nothing selected.
QComboBox *ScenarioItemEditDelegate::getEditorCombo(int from, int to, int current) const
{
    auto *combo = new QComboBox(nullptr);
    for (int number = from; number <= to; ++number)
        combo->addItem(QString::number(number), number);
    // The position is the distance from the start of the range: with from 2 and to 6, a current
    // value of 5 selects position 3, while 9 lies outside and selects position 0.
    if (from <= to)
        combo->setCurrentIndex(current >= from && current <= to ? current - from : 0);
    return combo;
}

// The label is the text made by areaIdToString, while the item data keeps the plain integer that
// setModelData later reads.
QComboBox *ScenarioItemEditDelegate::getEditorCombo(const QList<int> &values, int current) const
{
    auto *combo = new QComboBox(nullptr);
    for (int value : values)
        combo->addItem(Devices::Utilities::areaIdToString(value), value);
    // indexOf gives -1 for a value that is not listed, and the list then opens on its first item.
    const qsizetype found = values.indexOf(current);
    if (!values.isEmpty())
        combo->setCurrentIndex(found < 0 ? 0 : int(found));
    return combo;
}

// Reads the type from its own row rather than from the edited cell, so it works for an index on
// any row. An index without a model counts as CEN.
int ScenarioItemEditDelegate::getCenType(const QModelIndex &index) const
{
    if (!index.model())
        return ScheduledScenarioItem::CenTypeCen;
    return index.model()->index(ScenarioItemModel::ROW_CEN_TYPE, 1).data(Qt::UserRole).toInt();
}

QWidget *ScenarioItemEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ScenarioItemModel *>(index.model());
    if (!model || index.column() != 1)
        return QStyledItemDelegate::createEditor(parent, option, index);
    // The command type decides both which address editor opens and how far the button numbers run.
    const bool cenPlus = getCenType(index) == ScheduledScenarioItem::CenTypeCenPlus;
    QComboBox *combo = nullptr;
    // Becomes true only for a CEN PLUS address whose area ComboChoice regards as unset; the other
    // lists pass false to watchChoice.
    bool unset = false;
    switch (index.row()) {
    case ScenarioItemModel::ROW_PRESENCE:
        combo = getPresenceEditor(index.data(Qt::EditRole).toBool());
        break;
    case ScenarioItemModel::ROW_CEN_TYPE:
        combo = getCenEditCombo(index.data(Qt::EditRole).toInt());
        break;
    case ScenarioItemModel::ROW_ADDRESS:
        if (!cenPlus) {
            auto *editor = new Editors::AddressEditor(parent);
            // The address model is a child of the editor and is destroyed with it. This branch
            // returns early because the editor is not a combo box, so the choice watching and the
            // signal connection below do not apply to it.
            editor->setModel(new TableModels::ScheduledCENAddressModel(model->address(), editor));
            return editor;
        } else {
            QList<int> areas;
            Devices::AddressVerification::AddressVerifier::areaIdValues(Devices::AddressTypeCenPlus, areas);
            combo = getEditorCombo(areas, model->address().m_areaId);
            unset = ComboChoice::isUnset(model->address().m_areaId);
        }
        break;
    case ScenarioItemModel::ROW_PUSH_BUTTON:
        // Button numbers start at 0 and the upper end is included. The model checks the limit
        // again when the value is written.
        combo = getEditorCombo(0, cenPlus ? ScheduledScenarioItem::CEN_PLUS_MAX_PUSH_BUTTON
                                          : ScheduledScenarioItem::CEN_MAX_PUSH_BUTTON,
                               index.data(Qt::EditRole).toInt());
        break;
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // The helpers create the list without a parent. Attaching it here places it inside the view
    // and lets Qt delete it along with its parent.
    combo->setParent(parent);
    // The list has no visible caption of its own, so assistive tools get the row's label from
    // column 0.
    combo->setAccessibleName(index.sibling(index.row(), 0).data().toString());
    // createEditor is const, hence the cast to pass this delegate as a non-const object.
    ComboChoice::watchChoice(const_cast<ScenarioItemEditDelegate *>(this), combo, unset);
    // Connected after the starting item was selected, so that selection does not end the editing
    // before the user has done anything.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void ScenarioItemEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Every editor opens on the value it was made with.
    if (qobject_cast<const ScenarioItemModel *>(index.model()) && index.column() == 1)
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void ScenarioItemEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                            const QModelIndex &index) const
{
    // The same test as in createEditor: a cell that got a default editor there must also be
    // written back by the default code.
    if (!model || !qobject_cast<ScenarioItemModel *>(model) || index.column() != 1) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // An address editor that was not accepted leaves the model untouched.
    if (auto *addressEditor = qobject_cast<Editors::AddressEditor *>(editor)) {
        if (addressEditor->accepted())
            model->setData(index, QVariant::fromValue(addressEditor->createAddress()), Qt::EditRole);
        return;
    }
    auto *combo = qobject_cast<QComboBox *>(editor);
    // A list opened on a value it lacks shows its first item: only a choice the user
    // made is written.
    if (!combo || !ComboChoice::userChose(combo))
        return;
    switch (index.row()) {
    case ScenarioItemModel::ROW_PRESENCE:
        model->setData(index, combo->currentIndex() == 1, Qt::EditRole);
        break;
    case ScenarioItemModel::ROW_ADDRESS:
        // Only CEN PLUS addresses arrive here, since CEN ones use the address editor above. The
        // list supplies just the area; point, level and interface take their default constants.
        model->setData(index,
                       QVariant::fromValue(DeviceAddress(combo->currentData().toInt(),
                                                         DeviceAddress::DEFAULT_POINT_VALUE,
                                                         DeviceAddress::DEFAULT_LEVEL_VALUE,
                                                         DeviceAddress::DEFAULT_INTERFACE_VALUE, 0)),
                       Qt::EditRole);
        break;
    // Command type and button number both keep their integer as item data, so one branch serves
    // both.
    default:
        model->setData(index, combo->currentData(), Qt::EditRole);
        break;
    }
}

void ScenarioItemEditDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // The normal cell is drawn first, because the translucent red has to lie on top of it; text
    // stays readable through an alpha of 100 out of 255. The column is not tested, so label and
    // value are both tinted.
    QStyledItemDelegate::paint(painter, option, index);
    const auto *model = qobject_cast<const ScenarioItemModel *>(index.model());
    if (model && index.row() == ScenarioItemModel::ROW_ADDRESS &&
        model->cenType() == ScheduledScenarioItem::CenTypeCen && model->address().isDefaultOrEmpty())
        painter->fillRect(option.rect, QColor(255, 0, 0, 100));
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
