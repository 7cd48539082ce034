/*
 * Shows one sound source as a small table and turns several user actions into the single
 * selected() signal. The constructor puts a SoundSourceDeviceModel behind the table and
 * SoundSourceEditDelegate over it, so edits go into that model. The getters read the model, so
 * they return the edited values.
 */
#include "configurator/tables/SoundSourceDeviceEditor.h"

#include "configurator/tables/SoundSourceDeviceModel.h"
#include "configurator/tables/SoundSourceEditDelegate.h"

#include <QTableView>

using Kelvora::Configurator::TableModels::SoundSourceDeviceModel;

namespace Kelvora {
namespace Configurator {
namespace Editors {

SoundSourceDeviceEditor::SoundSourceDeviceEditor(const Devices::DeviceAddress &address,
                                                 const QString &description,
                                                 Devices::BaseDeviceProperties::DeviceType deviceType,
                                                 int originalDeviceId,
                                                 Devices::AddressType addressType,
                                                 const QString &title, QWidget *parent)
    : BasePropertyEditorControl(title, parent), m_model(nullptr)
{
    m_model = new SoundSourceDeviceModel(address, description, deviceType, originalDeviceId,
                                         addressType, this);
    table()->setModel(m_model);
    // A view does not take ownership of its delegate, so the table is made its parent.
    table()->setItemDelegate(new EditDelegates::SoundSourceEditDelegate(table()));
    updateTableHeight();
    // The selection model exists only after setModel(), so this connection has to follow it.
    connect(table()->selectionModel(), SIGNAL(currentChanged(QModelIndex,QModelIndex)), this,
            SLOT(currentIndexChanged(QModelIndex,QModelIndex)));
    // A click on the cell that is already current changes no current index, so clicks are reported
    // as well.
    connect(table(), SIGNAL(clicked(QModelIndex)), this, SIGNAL(selected()));
}

Devices::DeviceAddress SoundSourceDeviceEditor::address() const
{
    return m_model->address();
}

QString SoundSourceDeviceEditor::description() const
{
    return m_model->description();
}

Devices::BaseDeviceProperties::DeviceType SoundSourceDeviceEditor::deviceType() const
{
    return m_model->deviceType();
}

int SoundSourceDeviceEditor::originalDeviceId() const
{
    return m_model->originalDeviceId();
}

void SoundSourceDeviceEditor::currentIndexChanged(QModelIndex current, QModelIndex previous)
{
    Q_UNUSED(previous);
    if (auto *model = qobject_cast<TableModels::BaseModel *>(table()->model()))
        Q_EMIT helpMessageChanged(model->getHelpMessage(current).toHtml());
    Q_EMIT selected();
}

void SoundSourceDeviceEditor::onShowButtonClicked()
{
    // The base class does its own work first; using the button also counts as picking this panel.
    BasePropertyEditorControl::onShowButtonClicked();
    Q_EMIT selected();
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
