/*
 * Gives the two value cells of the OFF command table their combos and carries the picked entry
 * back. Each combo entry holds its raw value as user data, which setModelData() reads once
 * ComboChoice says that the user chose. The writing goes through the model's setData(), which
 * decides whether anything changed. Cells of other models are left to BaseEditDelegate.
 */
#include "configurator/tables/ThermoregulationOffCmdDelegate.h"

#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/ThermoregulationOffCmdModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/Utilities.h"

#include <QComboBox>

using Kelvora::Configurator::TableModels::ThermoregulationOffCmdModel;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

ThermoregulationOffCmdDelegate::ThermoregulationOffCmdDelegate(QObject *parent)
    : BaseEditDelegate(parent)
{
}

// The combo is made without a parent, so the caller must give it one or delete it. With the values
// 1, 2, 1 and current 1 it opens on index 2; with current 7 nothing is found and it opens on index
// 0.
QComboBox *ThermoregulationOffCmdDelegate::getEditorCombo(const QList<int> &values, int current) const
{
    auto *combo = new QComboBox(nullptr);
    for (int value : values)
        combo->addItem(Devices::Utilities::areaIdToString(value), value);
    const qsizetype found = values.lastIndexOf(current);
    combo->setCurrentIndex(found < 0 ? 0 : int(found));
    return combo;
}

QWidget *ThermoregulationOffCmdDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    // An index that belongs to a proxy model fails this cast too and gets the base editor.
    const auto *model = qobject_cast<const ThermoregulationOffCmdModel *>(index.model());
    if (!model)
        return BaseEditDelegate::createEditor(parent, option, index);
    QComboBox *combo = nullptr;
    if (index.row() == ThermoregulationOffCmdModel::ROW_PRESENCE_INDEX) {
        // Yes or No is always shown as stored: picking it again changes nothing.
        combo = new Editors::YesNoEditor(model->presence(), parent);
        ComboChoice::rememberOpened(combo);
    } else if (index.row() == ThermoregulationOffCmdModel::ROW_ADDRESS_INDEX) {
        QList<int> values;
        Devices::AddressVerification::AddressVerifier::areaIdValues(
                Devices::AddressTypeAirConditionerCommand, values);
        const int area = model->address().m_areaId;
        combo = getEditorCombo(values, area);
        combo->setParent(parent);
        combo->setAccessibleName(tr("OFF command address"));
        // An address not set yet opens on no item; any area picked is written.
        ComboChoice::watchChoice(const_cast<ThermoregulationOffCmdDelegate *>(this), combo,
                                 ComboChoice::isUnset(area));
    } else {
        return BaseEditDelegate::createEditor(parent, option, index);
    }
    // Connected last, so that setting the opening entry above does not already call endEditing().
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void ThermoregulationOffCmdDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                  const QModelIndex &index) const
{
    // Used only to read the stored address: index.model() is const, so the writing goes through
    // the model argument.
    const auto *offModel = qobject_cast<const ThermoregulationOffCmdModel *>(index.model());
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!offModel || !combo) {
        BaseEditDelegate::setModelData(editor, model, index);
        return;
    }
    // A combo that only showed the value writes nothing: its first entry may stand in
    // for an area the list lacks.
    if (!ComboChoice::userChose(combo))
        return;
    if (index.row() == ThermoregulationOffCmdModel::ROW_PRESENCE_INDEX) {
        model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
    } else if (index.row() == ThermoregulationOffCmdModel::ROW_ADDRESS_INDEX) {
        // The area goes into a clone of the stored address, because the model's setData() expects
        // a whole DeviceAddress, not a bare area.
        const int area = combo->currentData(Qt::UserRole).toInt();
        model->setData(index, QVariant::fromValue(offModel->address().cloneWithAreaId(area)),
                       Qt::EditRole);
    }
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
