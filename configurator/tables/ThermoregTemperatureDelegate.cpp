#include "configurator/tables/ThermoregTemperatureDelegate.h"

#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/ThermoregTemperatureEditModel.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "utilities/MathTools.h"

#include <QComboBox>
#include <QDoubleSpinBox>

using Kelvora::Configurator::TableModels::ThermoregTemperatureEditModel;
using Kelvora::Devices::ThermoregulationDeviceProperties;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {
const char OPENED_VALUE_PROPERTY[] = "sentrelOpenedValue";
const char OPENED_AS_STORED_PROPERTY[] = "sentrelOpenedAsStored";
} // namespace

ThermoregTemperatureDelegate::ThermoregTemperatureDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

QWidget *ThermoregTemperatureDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ThermoregTemperatureEditModel *>(index.model());
    if (!model || index.row() != ThermoregTemperatureEditModel::ROW_STEP_INDEX)
        return BaseEditDelegate::createEditor(parent, option, index);
    auto *combo = new QComboBox(parent);
    combo->setAccessibleName(tr("Step"));
    combo->addItem(QString::number(0.5, 'g'), 0.5);
    combo->addItem(QStringLiteral("1"), 1);
    combo->setCurrentIndex(Utilities::MathTools::equals(model->step(), 0.5) ? 0 : 1);
    // A step other than 0.5 and 1 opens on "1": picking "1" then is written too.
    ComboChoice::watchChoice(const_cast<ThermoregTemperatureDelegate *>(this), combo);
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void ThermoregTemperatureDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (qobject_cast<QComboBox *>(editor))
        return;
    BaseEditDelegate::setEditorData(editor, index);
    const auto *model = qobject_cast<const ThermoregTemperatureEditModel *>(index.model());
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor);
    if (!model || !spinBox)
        return;
    const double stored = index.data(Qt::EditRole).toDouble();
    if (index.row() == ThermoregTemperatureEditModel::ROW_TEMP_MIN_INDEX)
        spinBox->setRange(ThermoregulationDeviceProperties::MIN_TEMPERATURE, model->maxTemp());
    else if (index.row() == ThermoregTemperatureEditModel::ROW_TEMP_MAX_INDEX)
        spinBox->setRange(model->minTemp(), ThermoregulationDeviceProperties::MAX_TEMPERATURE);
    // What the box showed when it opened, and whether that is the stored value itself (the
    // box shows two decimals and pulls an out-of-range value into its range).
    spinBox->setProperty(OPENED_VALUE_PROPERTY, spinBox->value());
    spinBox->setProperty(OPENED_AS_STORED_PROPERTY,
                         stored >= spinBox->minimum() && stored <= spinBox->maximum());
}

void ThermoregTemperatureDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A step other than 0.5 and 1 opens on "1": only a step the user picked is written.
        if (index.row() == ThermoregTemperatureEditModel::ROW_STEP_INDEX && ComboChoice::userChose(combo))
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor)) {
        // Opened and left as it was: a stored 16.125 is not rounded to the 16.13 it shows.
        const QVariant opened = spinBox->property(OPENED_VALUE_PROPERTY);
        if (opened.isValid() && spinBox->property(OPENED_AS_STORED_PROPERTY).toBool()
            && spinBox->value() == opened.toDouble())
            return;
    }
    BaseEditDelegate::setModelData(editor, model, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
