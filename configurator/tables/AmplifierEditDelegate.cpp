/*
 * Chooses the editor for a cell of the amplifiers table. The address cell gets an AddressEditor
 * with a new AmplifierAddressModel filled from the record; other cells, and rows without a record,
 * go to the base delegate, whose setModelData also writes an accepted address back.
 */
#include "configurator/tables/AmplifierEditDelegate.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/AmplifierAddressModel.h"
#include "configurator/tables/AmplifiersTableModel.h"
#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

AmplifierEditDelegate::AmplifierEditDelegate(QObject *parent) : BaseDeviceEditDelegate(parent)
{
}

QWidget *AmplifierEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // Another table's model gets the editors of every device table.
    const auto *tableModel = qobject_cast<const TableModels::AmplifiersTableModel *>(index.model());
    const Devices::BaseDeviceProperties *record = tableModel ? tableModel->device(index.row()) : nullptr;
    if (record && index.column() == tableModel->columnIndex(TableModels::ColumnAddress)) {
        auto *editor = new Editors::AddressEditor(parent);
        // Only the basic sound system takes the plain amplifier rules; every other type value
        // takes the multichannel ones.
        const Devices::AddressType type = tableModel->soundSystemType() == Devices::SoundSystemTypeBasic
                ? Devices::AddressTypeAmplifier
                : Devices::AddressTypeAmplifierMultichannel;
        // The editor is the model's parent, so Qt deletes the model together with it.
        editor->setModel(new TableModels::AmplifierAddressModel(record->m_address, type, editor));
        return editor;
    }
    return BaseDeviceEditDelegate::createEditor(parent, option, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
