/*
 * Picks an editor by column for rows that hold a load, and hands other rows and columns to the
 * base delegate. Two different pairs of calls detect a choice: the address combo uses
 * watchChoice() and userChose(), the yes/no combo rememberChoice() and choiceChanged(). Each pair
 * spans createEditor() and setModelData(), so a change to one half needs the matching change in
 * the other. The economic evaluation is written to the device itself instead of through setData().
 */
#include "configurator/tables/LoadDelegate.h"

#include "configurator/tables/BaseTableModel.h"
#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/EconomicEvalEditor.h"
#include "configurator/tables/EconomicEvaluation_p.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/LoadDeviceProperties.h"

#include <QComboBox>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

using Devices::LoadDeviceProperties;
using TableModels::BaseTableModel;

LoadDelegate::LoadDelegate(QObject *parent) : BaseDeviceEditDelegate(parent)
{
}

QWidget *LoadDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // No table model, or a device of another class in the row, leaves load null, and the base
    // delegate then decides on the editor.
    const BaseTableModel *tableModel = model(index);
    const auto *load = tableModel ? dynamic_cast<const LoadDeviceProperties *>(
                                            tableModel->device(index.row()))
                                  : nullptr;
    if (!load)
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    const int column = index.column();
    QComboBox *combo = nullptr;
    if (column == tableModel->columnIndex(TableModels::ColumnAddress)) {
        combo = getEditorCombo(LoadDeviceProperties::MIN_AREA, LoadDeviceProperties::MAX_AREA,
                               load->m_address.m_areaId);
        combo->setParent(parent);
        // A number outside 0 to 63 opens on 0, a number not set yet on no item; any
        // number picked is written, the one shown included.
        ComboChoice::watchChoice(const_cast<LoadDelegate *>(this), combo,
                                 ComboChoice::isUnset(load->m_address.m_areaId));
    } else if (column == tableModel->columnIndex(TableModels::ColumnCentralUnit)) {
        combo = new Editors::YesNoEditor(load->hasCentralUnit(), parent);
        rememberChoice(combo);
    } else if (column == tableModel->columnIndex(TableModels::ColumnEconomicEvaluation)) {
        // A load of the type without economic evaluation has nothing to edit there.
        if (load->m_deviceType == Devices::DeviceTypeLoad)
            return nullptr;
        // Returned directly, past the endEditing() connection below, which is meant for combos
        // where a single pick completes the edit.
        return new Editors::EconomicEvalEditor(load->isEconomicEvaluationEnabled(), load->currency(),
                                               load->tariff(), parent);
    } else {
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    }
    // Made after the opening item is set, so that only later index changes end the edit.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void LoadDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    // The parameter named model hides the inherited model() function, hence the explicit this.
    const BaseTableModel *tableModel = this->model(index);
    if (tableModel && model && index.column() == tableModel->columnIndex(TableModels::ColumnAddress)) {
        // A load number outside 0 to 63 opens on 0: only a choice the user made is written.
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (ComboChoice::userChose(combo))
                model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        }
        // Returns even when nothing was written; otherwise the base would handle the cell as well
        // and could store the untouched opening item.
        return;
    }
    if (tableModel && model && index.column() == tableModel->columnIndex(TableModels::ColumnCentralUnit)) {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (choiceChanged(combo))
                model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        }
        return;
    }
    if (tableModel && model &&
        index.column() == tableModel->columnIndex(TableModels::ColumnEconomicEvaluation)) {
        // This path bypasses the model's setData() and the signals it emits, so the row has to be
        // announced here, and only when writeBack() reports true.
        auto *load = dynamic_cast<LoadDeviceProperties *>(tableModel->device(index.row()));
        if (EconomicEvaluation::writeBack(qobject_cast<Editors::EconomicEvalEditor *>(editor), load))
            EconomicEvaluation::announceRow(model, index);
        return;
    }
    BaseDeviceEditDelegate::setModelData(editor, model, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
