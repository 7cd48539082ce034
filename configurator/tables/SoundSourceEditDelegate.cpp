/*
 * Gives the area and the type of a sound source a combo each and leaves the description to Qt's
 * standard editor. createEditor() fills the combo from the model, and picking an entry ends the
 * editing. setModelData() then writes the entry's number back, as a type or as the area of a
 * cloned address. Both combos keep their numbers in the user role, which setModelData() relies on.
 */
#include "configurator/tables/SoundSourceEditDelegate.h"

#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/DeviceTypeEditor.h"
#include "configurator/tables/SoundSourceDeviceModel.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"

#include <QComboBox>

using Kelvora::Configurator::TableModels::SoundSourceDeviceModel;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {

const SoundSourceDeviceModel *sourceModel(const QModelIndex &index)
{
    return qobject_cast<const SoundSourceDeviceModel *>(index.model());
}

// True only for an index of a SoundSourceDeviceModel, so callers may use sourceModel() without a
// null check once this has passed.
bool isComboRow(const QModelIndex &index)
{
    return sourceModel(index) && index.column() == 1 &&
            (index.row() == SoundSourceDeviceModel::ROW_ADDRESS_INDEX ||
             index.row() == SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX);
}

} // namespace

SoundSourceEditDelegate::SoundSourceEditDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

QComboBox *SoundSourceEditDelegate::getEditorCombo(const QList<int> &values, int current) const
{
    auto *combo = new QComboBox(nullptr);
    int currentIndex = 0;
    for (int value : values) {
        // Before the item is added, count() is the index it will get. With the values 2, 5, 7 and
        // current 5, one item is present when 5 comes up, so index 1 is chosen; with current 9 it
        // stays 0.
        if (value == current)
            currentIndex = combo->count();
        combo->addItem(Devices::Utilities::areaIdToString(value), value);
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(currentIndex);
    return combo;
}

QWidget *SoundSourceEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    const SoundSourceDeviceModel *model = sourceModel(index);
    if (!isComboRow(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    QComboBox *combo = nullptr;
    bool unset = false;
    if (index.row() == SoundSourceDeviceModel::ROW_ADDRESS_INDEX) {
        unset = ComboChoice::isUnset(model->address().m_areaId);
        QList<int> values;
        Devices::AddressVerification::AddressVerifier::areaIdValues(model->addressType(), values);
        // With no area to offer, no editor is opened.
        if (values.isEmpty())
            return nullptr;
        combo = getEditorCombo(values, model->address().m_areaId);
        // getEditorCombo() creates the combo without a parent, so it is placed in the view here.
        combo->setParent(parent);
    } else {
        // The types a new sound source may take.
        const Devices::SoundSourceDeviceProperties source(
                Devices::Utilities::emtpyDeviceId(), Devices::DeviceTypeSoundSourceTuner,
                DeviceAddress(1, DeviceAddress::DEFAULT_POINT_VALUE, DeviceAddress::LEVEL_PRIVATE_RISER,
                              DeviceAddress::DEFAULT_INTERFACE_VALUE, 0),
                QObject::tr("Sound source"));
        // The sample source above is only asked for its list of types; it lives on the stack and
        // does not enter a project.
        combo = new Editors::DeviceTypeEditor(source.getAllowedTypes(), model->deviceType(), parent);
    }
    combo->setAccessibleName(model->data(index.sibling(index.row(), 0)).toString());
    ComboChoice::watchChoice(const_cast<SoundSourceEditDelegate *>(this), combo, unset);
    // Connected after the current entry is set, so opening the combo does not end the editing at
    // once. Qt calls slots in the order of connection, so endEditing() also runs after any slot
    // that watchChoice() has put on this signal.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void SoundSourceEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The combos open on the stored value by themselves.
    if (isComboRow(index))
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void SoundSourceEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    if (!editor || !model)
        return;
    const SoundSourceDeviceModel *source = sourceModel(index);
    if (isComboRow(index)) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo || !ComboChoice::userChose(combo))
            return;
        if (index.row() == SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX) {
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        } else {
            // The combo knows just the area, so the new address is cloned from the stored one and
            // not built from scratch.
            const DeviceAddress address =
                    source->address().cloneWithAreaId(combo->currentData(Qt::UserRole).toInt());
            model->setData(index, QVariant::fromValue(address), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
