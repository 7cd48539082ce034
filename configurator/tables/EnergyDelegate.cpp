/*
 * Supplies the editors for four columns of the meter table and hands other cells to
 * BaseDeviceEditDelegate. Address, unit and energy type get a combo whose choice goes through the
 * model's setData(); the economic evaluation gets a dialog whose values are written straight into
 * the meter record. createEditor() and setModelData() choose by the same column lookups, so a
 * column added to one needs its branch in the other.
 */
#include "configurator/tables/EnergyDelegate.h"

#include "configurator/tables/BaseTableModel.h"
#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/EconomicEvalEditor.h"
#include "configurator/tables/EconomicEvaluation_p.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/StringConsts.h"

#include <QComboBox>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

using Devices::EnergyDeviceProperties;
using Devices::StringConsts;
using TableModels::BaseTableModel;

EnergyDelegate::EnergyDelegate(QObject *parent) : BaseDeviceEditDelegate(parent)
{
}

QWidget *EnergyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const BaseTableModel *tableModel = model(index);
    // A foreign model, a row without a device and a device of another class all end as null here
    // and go to the base class.
    const auto *meter = tableModel ? dynamic_cast<const EnergyDeviceProperties *>(
                                             tableModel->device(index.row()))
                                   : nullptr;
    if (!meter)
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    const int column = index.column();
    QComboBox *combo = nullptr;
    bool unset = false;
    if (column == tableModel->columnIndex(TableModels::ColumnAddress)) {
        // Only the area part of the address is offered. An unset one opens on index -1: leaving
        // the combo then writes nothing, while picking item 4 changes -1 to 4 and is written.
        unset = ComboChoice::isUnset(meter->m_address.m_areaId);
        combo = getEditorCombo(EnergyDeviceProperties::MIN_AREA, EnergyDeviceProperties::MAX_AREA,
                               meter->m_address.m_areaId);
        // getEditorCombo() is given no parent, and the view needs its editor inside parent to
        // place it over the cell.
        combo->setParent(parent);
    } else if (column == tableModel->columnIndex(TableModels::ColumnUnit)) {
        combo = new QComboBox(parent);
        const QList<int> units = EnergyDeviceProperties::allowedUnitsForDeviceType(meter->m_deviceType);
        for (int unit : units) {
            combo->addItem(StringConsts::getMeasurementUnitString(unit), unit);
            if (unit == meter->measurementUnit())
                combo->setCurrentIndex(combo->count() - 1);
        }
    } else if (column == tableModel->columnIndex(TableModels::ColumnEnergyType)) {
        combo = new QComboBox(parent);
        combo->addItem(StringConsts::getEnergyTypeString(EnergyDeviceProperties::EnergyDeviceConsumption),
                       int(EnergyDeviceProperties::EnergyDeviceConsumption));
        combo->addItem(StringConsts::getEnergyTypeString(EnergyDeviceProperties::EnergyDeviceProduction),
                       int(EnergyDeviceProperties::EnergyDeviceProduction));
        // 1 and 0 are the positions of the two items added above, so their order matters; a type
        // other than production shows as consumption.
        combo->setCurrentIndex(meter->energyDeviceType() == EnergyDeviceProperties::EnergyDeviceProduction ? 1 : 0);
    } else if (column == tableModel->columnIndex(TableModels::ColumnEconomicEvaluation)) {
        // Returned directly: the dialog is no combo and must not reach the combo wiring below.
        return new Editors::EconomicEvalEditor(meter->isEconomicEvaluationEnabled(), meter->currency(),
                                               meter->tariff(), parent);
    } else {
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    }
    combo->setAccessibleName(tableModel->headerData(column, Qt::Horizontal).toString());
    // A number or unit the list lacks opens on the first item, a number not set yet on no
    // item; only a choice the user makes is written, picking the item shown included.
    ComboChoice::watchChoice(const_cast<EnergyDelegate *>(this), combo, unset);
    // Connected last, so that setting the start item above does not already end the editing.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void EnergyDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                  const QModelIndex &index) const
{
    // this-> is needed because the parameter model hides the method of that name.
    const BaseTableModel *tableModel = this->model(index);
    if (!editor || !model)
        return;
    if (!tableModel) {
        BaseDeviceEditDelegate::setModelData(editor, model, index);
        return;
    }
    const int column = index.column();
    if (column == tableModel->columnIndex(TableModels::ColumnAddress) ||
        column == tableModel->columnIndex(TableModels::ColumnUnit) ||
        column == tableModel->columnIndex(TableModels::ColumnEnergyType)) {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (ComboChoice::userChose(combo))
                model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        }
        return;
    }
    if (column == tableModel->columnIndex(TableModels::ColumnEconomicEvaluation)) {
        auto *meter = dynamic_cast<EnergyDeviceProperties *>(tableModel->device(index.row()));
        // The record is changed directly, without setData(), so announceRow() has to tell the
        // views. writeBack() returns false for a null dialog or meter, a dialog not accepted or
        // unchanged values.
        if (EconomicEvaluation::writeBack(qobject_cast<Editors::EconomicEvalEditor *>(editor), meter))
            EconomicEvaluation::announceRow(model, index);
        return;
    }
    BaseDeviceEditDelegate::setModelData(editor, model, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
