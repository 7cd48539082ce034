#include "configurator/tables/EconomicEvalDelegate.h"

#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/CurrencyEvalEditor.h"
#include "configurator/tables/EconomicEvalTableModel.h"
#include "configurator/tables/EconomicEvaluation_p.h"
#include "configurator/tables/YesNoEditor.h"

#include <QDoubleSpinBox>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

using TableModels::EconomicEvalTableModel;

namespace {
const char *const OPENED_VALUE_PROPERTY = "sentrelOpenedValue";
}

EconomicEvalDelegate::EconomicEvalDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

QWidget *EconomicEvalDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    const auto *model = qobject_cast<const EconomicEvalTableModel *>(index.model());
    if (!model || index.column() != EconomicEvalTableModel::COLUMN_VALUE_INDEX)
        return QStyledItemDelegate::createEditor(parent, option, index);
    QComboBox *combo = nullptr;
    switch (index.row()) {
    case EconomicEvalTableModel::ROW_PRESENCE_INDEX:
        combo = new Editors::YesNoEditor(model->presence(), parent);
        break;
    case EconomicEvalTableModel::ROW_CURRENCY_INDEX:
        combo = new Editors::CurrencyEvalEditor(model->currency(), parent);
        break;
    case EconomicEvalTableModel::ROW_TARIFF_INDEX: {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor)) {
            // Decimals first: setting them rounds the range and the value.
            spinBox->setDecimals(EconomicEvalTableModel::TARIFF_DECIMALS);
            spinBox->setMinimum(EconomicEvalTableModel::TARIFF_MIN_VALUE);
            spinBox->setMaximum(EconomicEvalTableModel::TARIFF_MAX_VALUE);
            spinBox->setAccessibleName(tr("Tariff"));
        }
        return editor;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // Picking the item the combo opened on is a choice too (a currency the list lacks
    // opens on the first one): it is written like any other.
    ComboChoice::watchChoice(const_cast<EconomicEvalDelegate *>(this), combo);
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void EconomicEvalDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The combos are made on their value.
    if (qobject_cast<QComboBox *>(editor))
        return;
    QStyledItemDelegate::setEditorData(editor, index);
    if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor))
        spinBox->setProperty(OPENED_VALUE_PROPERTY, spinBox->value());
}

void EconomicEvalDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    if (!editor || !model)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (ComboChoice::userChose(combo))
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor)) {
        // The spin box shows the tariff to its decimals; unless the user changed it, the
        // stored tariff keeps its own precision.
        spinBox->interpretText();
        const QVariant opened = spinBox->property(OPENED_VALUE_PROPERTY);
        if (opened.isValid() && opened.toDouble() == spinBox->value())
            return;
        model->setData(index, spinBox->value(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
