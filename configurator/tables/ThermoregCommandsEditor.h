#pragma once

#include "configurator/tables/BaseEditorDialog.h"
#include "devices/DeviceAddress.h"
#include "devices/DeviceType.h"

#include <QList>
#include <QModelIndex>

class QScrollArea;
class QTableView;

namespace Kelvora {
namespace Devices {
class ThermoregulationCommandProperties;
class ThermoregulationDeviceProperties;
}
namespace Configurator {
namespace TableModels {
class ThermoregulationOffCmdModel;
}
namespace Editors {

class ThermoregulationCommandEditor;

/*
 * The favourite commands and the OFF command of a basic air conditioner. The dialog
 * works on copies; the table's delegate writes them into the record once the dialog is
 * confirmed. Favourite commands and a shown OFF command together stay within the
 * record's limit.
 */
class ThermoregCommandsEditor : public BaseEditorDialog
{
    Q_OBJECT

public:
    static const int MIN_WIDTH = 320;
    static const int MIN_HEIGHT = 550;

    ThermoregCommandsEditor(const Devices::ThermoregulationDeviceProperties *device, QWidget *parent);

    bool offCommandPresence() const;
    // The OFF command's address; null for a dialog built without a record.
    const Devices::DeviceAddress *offCmdAddress() const;
    int commandsCount() const;
    QList<ThermoregulationCommandEditor *> commandEditors() const { return m_commandEditors; }
    ThermoregulationCommandEditor *getEditor(int id) const;
    ThermoregulationCommandEditor *selectedEditor() const { return m_selectedEditor; }
    TableModels::ThermoregulationOffCmdModel *offCommandModel() const { return m_offCmdModel; }
    QTableView *offCommandTable() const { return m_offCmdTable; }

protected:
    void onAddClicked() override;
    void onRemoveClicked() override;

private Q_SLOTS:
    void onEditorSelected();
    void onOffCmdPresenceChanged();
    void offCommandEditorClicked(QModelIndex index);

private:
    void initializeOffCommandEditor(const Devices::ThermoregulationDeviceProperties *device);
    void addEditor(const Devices::ThermoregulationCommandProperties *command);
    void removeEditor(ThermoregulationCommandEditor *editor);
    void selectEditor(ThermoregulationCommandEditor *editor);
    void updateEditorTitles();
    void showLimitMessage();

    QList<ThermoregulationCommandEditor *> m_commandEditors;
    Devices::AddressType m_addressType;
    ThermoregulationCommandEditor *m_selectedEditor;
    QVBoxLayout *m_editorsLayout;
    QScrollArea *m_scrollArea;
    QWidget *m_editorsWidget;
    QTableView *m_offCmdTable;
    TableModels::ThermoregulationOffCmdModel *m_offCmdModel;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
