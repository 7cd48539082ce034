#pragma once

#include "configurator/tables/BaseEditorDialog.h"
#include "devices/DeviceType.h"

#include <QList>

class QScrollArea;
class QTableWidget;
class QVBoxLayout;

namespace Kelvora {
namespace Devices {
class BaseDeviceProperties;
class Configuration;
}
namespace Configurator {
namespace Editors {

class SoundSourceDeviceEditor;

/*
 * The sound sources dialog of one gateway: the sound system's type, then one panel per
 * source, at most as many as the gateway's sound system takes. Sources are added and
 * removed with the tool bar; Confirm refuses two sources on one address. The panels
 * hold copies; the delegate writes them into the project once the dialog is confirmed.
 */
class SoundSystemEditor : public BaseEditorDialog
{
    Q_OBJECT

public:
    SoundSystemEditor(const Devices::Configuration *configuration, int serverId, QWidget *parent);

    QList<SoundSourceDeviceEditor *> deviceEditors() const { return m_deviceEditors; }
    // The project's sources that got a panel when the dialog was made; only these can
    // be removed through the dialog.
    QList<int> shownDeviceIds() const { return m_shownDeviceIds; }
    int maxSourcesCount() const { return m_maxSourcesCount; }
    Devices::AddressType addressType() const { return m_addressType; }
    int serverId() const { return m_serverId; }
    SoundSourceDeviceEditor *selectedEditor() const { return m_selectedEditor; }

    void onAddClicked() override;
    void onRemoveClicked() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void onEditorSelected();

private:
    void initializeTypeTable(int soundSystemType);
    void addEditor(const Devices::BaseDeviceProperties &device);
    void removeEditor(SoundSourceDeviceEditor *editor);
    void selectEditor(SoundSourceDeviceEditor *editor);
    void updateEditorTitles();

    int m_maxSourcesCount;
    QList<SoundSourceDeviceEditor *> m_deviceEditors;
    QVBoxLayout *m_editorsLayout;
    QScrollArea *m_scrollArea;
    QWidget *m_editorsWidget;
    Devices::AddressType m_addressType;
    int m_serverId;
    SoundSourceDeviceEditor *m_selectedEditor;
    QList<int> m_shownDeviceIds;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
