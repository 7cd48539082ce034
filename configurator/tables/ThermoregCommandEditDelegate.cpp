/*
 * Edits the address row of a ThermoregulationCommandModel with a combo of areas, and leaves other
 * rows and other models to BaseEditDelegate. createEditor takes the address type and current area
 * from the model, fills the combo and ties a change of entry to endEditing(). setModelData later
 * asks ComboChoice whether the user picked something, and only then writes an address with the new
 * area.
 */
#include "configurator/tables/ThermoregCommandEditDelegate.h"

#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/ThermoregulationCommandModel.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/Utilities.h"

#include <QComboBox>

using Kelvora::Configurator::TableModels::ThermoregulationCommandModel;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

ThermoregCommandEditDelegate::ThermoregCommandEditDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

QComboBox *ThermoregCommandEditDelegate::getEditorCombo(const QList<int> &values, int current) const
{
    // Made without a parent: createEditor hands it to the view's widget, and a direct caller of
    // this method has to take ownership itself.
    auto *combo = new QComboBox(nullptr);
    for (int value : values)
        combo->addItem(Devices::Utilities::areaIdToString(value), value);
    // lastIndexOf gives -1 for a value not in the list. With values 1, 2, 3 a current of 2 opens
    // on index 1, while a current of 9 gives -1 and opens on index 0.
    const qsizetype found = values.lastIndexOf(current);
    combo->setCurrentIndex(found < 0 ? 0 : int(found));
    return combo;
}

QWidget *ThermoregCommandEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ThermoregulationCommandModel *>(index.model());
    if (!model || index.row() != ThermoregulationCommandModel::ROW_ADDRESS_INDEX)
        return BaseEditDelegate::createEditor(parent, option, index);
    QList<int> values;
    Devices::AddressVerification::AddressVerifier::areaIdValues(model->addressType(), values);
    const int area = model->address().m_areaId;
    QComboBox *combo = getEditorCombo(values, area);
    combo->setParent(parent);
    combo->setAccessibleName(tr("Address"));
    // An address not set yet opens on no item; any area picked is written.
    ComboChoice::watchChoice(const_cast<ThermoregCommandEditDelegate *>(this), combo,
                             ComboChoice::isUnset(area));
    // Connected only after the starting index is set, so that filling the combo does not end the
    // editing it has just begun.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void ThermoregCommandEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                const QModelIndex &index) const
{
    const auto *commandModel = qobject_cast<const ThermoregulationCommandModel *>(index.model());
    // The same test as in createEditor, so the combo made there is handled below and the base
    // class gets back its own editors.
    if (!commandModel || index.row() != ThermoregulationCommandModel::ROW_ADDRESS_INDEX) {
        BaseEditDelegate::setModelData(editor, model, index);
        return;
    }
    auto *combo = qobject_cast<QComboBox *>(editor);
    // An area the list lacks opens on the first entry: only a choice the user made is
    // written, so that just looking keeps the stored area.
    if (!combo || !ComboChoice::userChose(combo))
        return;
    const int area = combo->currentData(Qt::UserRole).toInt();
    // The new address is derived from the one the model holds now, with the picked area put in.
    model->setData(index, QVariant::fromValue(commandModel->address().cloneWithAreaId(area)),
                   Qt::EditRole);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
