#pragma once

#include "configurator/shell/DevicesTreeModel.h"
#include "devices/BaseObserver.h"

#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QSet>
#include <QWidget>

class QAbstractItemDelegate;
class QAbstractItemView;
class QGridLayout;
class QListView;
class QSplitter;
class QTextEdit;
class QToolBar;

namespace Kelvora {
namespace Devices {
class Configuration;
}
namespace Configurator {

class DevicesTree;
class DeviceTableView;
namespace TableModels {
class ValidationListModel;
}

/*
 * The central editor: the devices tree beside the table of the selected node, the
 * device commands, the help pane and the validation list. It owns the open project,
 * observes it, validates it after every change and emits contextChanged(), on which
 * the main window recomputes the actions.
 */
class AdminConfigurator : public QWidget, public Devices::BaseObserver
{
    Q_OBJECT

public:
    explicit AdminConfigurator(QWidget *parent);
    ~AdminConfigurator() override;

    QSize sizeHint() const override;

    Devices::Configuration *configuration() const { return m_configuration; }
    void setConfiguration(Devices::Configuration *configuration);
    void clearConfiguration();
    void validate();
    void retranslateUi();
    void updateDevicesTable(DevicesTreeModel::NodeType nodeType, int serverId);
    void updateDevicesTable();
    void registerChange(Devices::ChangeArgs args, Devices::BaseObservable *source) override;

    void initializeDevicesTree();
    void expandTreeNodes();
    void saveColumnWidths(DevicesTreeModel::NodeType nodeType);
    void restoreColumnWidths(DevicesTreeModel::NodeType nodeType);
    void restoreColumnWidths();
    bool devicesCountExceeded(DevicesTreeModel::NodeType nodeType);
    int getNextUnselectedDeviceId() const;
    void selectDevice(int id);

    DevicesTree *devicesTree() const { return m_devicesTree; }
    DeviceTableView *devicesTable() const { return m_devicesTable; }
    DeviceTableView *soundSystemTable() const { return m_soundSystemTable; }
    QTextEdit *helpEdit() const { return m_helpEdit; }
    QListView *validationList() const { return m_validationList; }
    TableModels::ValidationListModel *validationModel() const { return m_validationModel; }
    QToolBar *toolBar() const { return m_toolBar; }
    QSplitter *treeSplitter() const { return m_treeSplitter; }

    // The device group that a node type lists, counts and removes.
    static int deviceGroup(DevicesTreeModel::NodeType nodeType);

Q_SIGNALS:
    void contextChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void addDevice();
    void removeDevice();
    void removeAllDevices();
    void moveUp();
    void moveDown();
    void serverDescChanged();
    void saveColumnWidths();
    void devicesTreeSelectionChanged(QModelIndex current, QModelIndex previous);
    void devicesTableSelectionChanged(QItemSelection current, QItemSelection previous);
    void soundSystemTableSelectionChanged(QItemSelection current, QItemSelection previous);

private:
    // validate() with the device whose properties changed, or AllDevices.
    static const int AllDevices = -2;
    void validate(int changedDevice);
    void repaintMarks(int changedDevice, const QSet<int> &changedMarks,
                      const QHash<int, QList<int>> &marksBefore);
    void clearModel(QAbstractItemView *view);
    void createActions();
    void createToolbar();
    void setActionTexts();
    void showHelp(const QAbstractItemView *view, const QModelIndex &index);
    void move(bool up);
    QMap<int, QString> serverDescriptions() const;
    // Widens the tree to show its longest node text, until the user sets its width.
    void fitTreeWidth();

    QGridLayout *m_layout;
    DevicesTree *m_devicesTree;
    DeviceTableView *m_devicesTable;
    DeviceTableView *m_soundSystemTable;
    Devices::Configuration *m_configuration;
    QToolBar *m_toolBar;
    QTextEdit *m_helpEdit;
    QListView *m_validationList;
    TableModels::ValidationListModel *m_validationModel;
    // Set while the table changes its model: the header's resizes then are not the user's.
    bool m_switchingTable;
    // The devices table's delegate while no node table is shown.
    QAbstractItemDelegate *m_plainDelegate;
    // The splitter between the tree and the table, and whether the user moved it.
    QSplitter *m_treeSplitter = nullptr;
    bool m_treeWidthChosen = false;
};

} // namespace Configurator
} // namespace Kelvora
