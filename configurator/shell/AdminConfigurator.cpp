/*
 * Builds the project editor: a device tree, a table for the chosen node, a sound system strip, a
 * help box and a list of validation findings. The current tree node decides which model and
 * delegate updateDevicesTable puts into the table, and the add, remove and move commands change
 * the project's records and then rebuild the views. The project reports changes through
 * registerChange, which validates again and repaints. The models point at records the project
 * holds, so the views are emptied before a project is deleted or a gateway removed. Column widths
 * are kept per node type, and m_switchingTable keeps the editor's own resizing out of them.
 */
#include "configurator/shell/AdminConfigurator.h"

#include "configurator/common/Prompter.h"
#include "configurator/shell/ActionManager.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DeviceTreeItem.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/tables/ActuatorEditDelegate.h"
#include "configurator/tables/ActuatorsTableModel.h"
#include "configurator/tables/AmplifierEditDelegate.h"
#include "configurator/tables/AmplifiersTableModel.h"
#include "configurator/tables/AutomationTableModel.h"
#include "configurator/tables/BaseTableModel.h"
#include "configurator/tables/EnergyDelegate.h"
#include "configurator/tables/EnergyTableModel.h"
#include "configurator/tables/GatewayEditDelegate.h"
#include "configurator/tables/GatewayTreeModel.h"
#include "configurator/tables/GenParametersModel.h"
#include "configurator/tables/GenParamsEditDelegate.h"
#include "configurator/tables/LoadDelegate.h"
#include "configurator/tables/LoadTableModel.h"
#include "configurator/tables/ScenarioEditDelegate.h"
#include "configurator/tables/ScenariosTableModel.h"
#include "configurator/tables/SensorEditDelegate.h"
#include "configurator/tables/SensorsTableModel.h"
#include "configurator/tables/SoundSystemEditDelegate.h"
#include "configurator/tables/SoundSystemModel.h"
#include "configurator/tables/ThermoregulationEditDelegate.h"
#include "configurator/tables/ThermoregulationTableModel.h"
#include "configurator/tables/ValidationListDelegate.h"
#include "configurator/tables/ValidationListModel.h"
#include "devices/ActuatorDeviceProperties.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Utilities.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "devices/WebServerDeviceProperties.h"
#include "log/Logger.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/NameDirection.h"
#include "utilities/WidgetUtilities.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QListView>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QToolBar>

using Kelvora::Devices::BaseDeviceProperties;
using Kelvora::Devices::Configuration;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Log::Logger;
using Kelvora::Utilities::InitSettings;

namespace Kelvora {
namespace Configurator {

AdminConfigurator::AdminConfigurator(QWidget *parent)
    : QWidget(parent), m_layout(nullptr), m_devicesTree(nullptr), m_devicesTable(nullptr),
      m_soundSystemTable(nullptr), m_configuration(nullptr), m_toolBar(nullptr),
      m_helpEdit(nullptr), m_validationList(nullptr), m_validationModel(nullptr),
      m_switchingTable(false), m_plainDelegate(nullptr)
{
    // The actions must be registered before the toolbar is built, because createToolbar looks each
    // of them up by key.
    createActions();
    createToolbar();

    m_layout = new QGridLayout(this);
    // QSplitter takes in a child as soon as it is created, but a later addWidget moves it to the
    // end. The addWidget calls therefore decide the final order: tree and work area above the
    // findings, and in the inner splitter the sound system strip, the device table, the toolbar
    // and the help box.
    auto *outerSplitter = new QSplitter(Qt::Vertical, this);
    auto *horizontalSplitter = new QSplitter(Qt::Horizontal, outerSplitter);
    auto *innerSplitter = new QSplitter(Qt::Vertical);
    outerSplitter->setChildrenCollapsible(false);
    horizontalSplitter->setChildrenCollapsible(false);
    innerSplitter->setChildrenCollapsible(false);

    m_devicesTree = new DevicesTree(horizontalSplitter);
    m_devicesTree->setMinimumWidth(100);
    m_devicesTree->setObjectName(QStringLiteral("devicesTree"));
    horizontalSplitter->addWidget(m_devicesTree);
    horizontalSplitter->addWidget(innerSplitter);
    m_layout->addWidget(outerSplitter, 0, 0);
    QMargins margins = m_layout->contentsMargins();
    margins.setBottom(0);
    m_layout->setContentsMargins(margins);

    m_validationList = new QListView(outerSplitter);
    m_validationList->setObjectName(QStringLiteral("validationList"));
    m_validationModel = new TableModels::ValidationListModel(this);
    m_validationList->setModel(m_validationModel);
    m_validationList->setItemDelegate(new EditDelegates::ValidationListDelegate(m_validationList));
    outerSplitter->addWidget(horizontalSplitter);
    outerSplitter->addWidget(m_validationList);

    m_devicesTable = new DeviceTableView(innerSplitter);
    // This delegate belongs to the view and not to a model, so it outlives every table switch.
    // clearModel falls back on it when the delegate in use is about to be deleted with its model.
    m_plainDelegate = new QStyledItemDelegate(m_devicesTable);
    m_devicesTable->setItemDelegate(m_plainDelegate);
    m_devicesTable->horizontalHeader()->setDefaultSectionSize(130);

    // The model of this strip is given the address of m_configuration rather than the project
    // itself. It therefore follows the pointer when a project is opened or closed and need not be
    // replaced, unlike the models of the tree and the device table.
    m_soundSystemTable = new DeviceTableView(innerSplitter);
    m_soundSystemTable->setMinimumHeight(46);
    m_soundSystemTable->setMaximumHeight(46);
    m_soundSystemTable->setObjectName(QStringLiteral("soundSystemTable"));
    m_soundSystemTable->hide();
    m_soundSystemTable->horizontalHeader()->hide();
    m_soundSystemTable->verticalHeader()->hide();
    m_soundSystemTable->verticalHeader()->setDefaultSectionSize(22);
    m_soundSystemTable->horizontalHeader()->setStretchLastSection(true);
    // The sound system view lives as long as the editor and reads the open project.
    m_soundSystemTable->setModel(new TableModels::SoundSystemModel(&m_configuration, this));
    m_soundSystemTable->setItemDelegate(new EditDelegates::SoundSystemEditDelegate(m_soundSystemTable));
    // The selection model exists once setModel has run, so the connection comes after it. One
    // connection is enough here because this view keeps its model, while the device table is
    // connected again at each switch.
    connect(m_soundSystemTable->selectionModel(), SIGNAL(selectionChanged(QItemSelection,QItemSelection)),
            this, SLOT(soundSystemTableSelectionChanged(QItemSelection,QItemSelection)));
    innerSplitter->addWidget(m_soundSystemTable);

    m_toolBar->setFixedHeight(32);
    m_helpEdit = new QTextEdit(innerSplitter);
    m_helpEdit->setMaximumHeight(100);
    m_helpEdit->setReadOnly(true);
    m_helpEdit->setObjectName(QStringLiteral("helpEdit"));
    innerSplitter->addWidget(m_devicesTable);
    innerSplitter->addWidget(m_toolBar);
    innerSplitter->addWidget(m_helpEdit);

    horizontalSplitter->setSizes({250, 750});
    outerSplitter->setSizes({700, 120});
    m_treeSplitter = horizontalSplitter;
    // The tree's width is the user's once the user has moved the splitter; until then it
    // follows the tree's texts (languages, gateway names) as the window is laid out.
    connect(horizontalSplitter, &QSplitter::splitterMoved, this, [this]() { m_treeWidthChosen = true; });
    // The resize of the splitter, not of the editor, is what changes the room for the tree, so
    // eventFilter watches the splitter itself.
    horizontalSplitter->installEventFilter(this);

    initializeDevicesTree();

    // The header belongs to the view and stays when models change, so it is connected once. Each
    // resize of a section then reaches saveColumnWidths, which ignores those made while
    // m_switchingTable is set.
    connect(m_devicesTable->horizontalHeader(), SIGNAL(sectionResized(int,int,int)), this,
            SLOT(saveColumnWidths()));
    m_devicesTable->verticalHeader()->setDefaultSectionSize(22);
    m_devicesTable->verticalHeader()->hide();
    m_devicesTable->setObjectName(QStringLiteral("devicesTable"));

    // The rules select by object name, so these names must match the ones given with
    // setObjectName. The border colour is put between the brackets of rgba( and ), so borderColor
    // has to supply the bare components.
    setStyleSheet(QStringLiteral("#devicesTable, #devicesTree, #helpEdit, #soundSystemTable { border: 1px solid rgba( ") +
                  InitSettings::borderColor() + QStringLiteral("); } "));
    m_devicesTable->setAccessibleName(tr("Devices table"));
    m_soundSystemTable->setAccessibleName(tr("Sound system"));
    m_helpEdit->setAccessibleName(tr("Help"));
    m_validationList->setAccessibleName(tr("Validation results"));
    m_toolBar->setAccessibleName(tr("Device commands"));
}

// The editor owns the project. The models go first because they point at its records, and the
// observer is taken off so that deleting the project cannot call back into an editor that is being
// destroyed.
AdminConfigurator::~AdminConfigurator()
{
    if (m_devicesTable)
        clearModel(m_devicesTable);
    if (m_devicesTree)
        clearModel(m_devicesTree);
    if (m_configuration) {
        m_configuration->setObserver(nullptr);
        delete m_configuration;
        m_configuration = nullptr;
    }
}

QSize AdminConfigurator::sizeHint() const
{
    return QSize(50, 600);
}

// Maps a tree node to the group of devices it lists. Nodes without a list, such as a single
// gateway or the general parameters, give DeviceGroupNone, which updateDevicesTable takes as a
// sign not to fetch records. A new kind of device node needs an entry here as well as in
// updateDevicesTable and newRecord.
int AdminConfigurator::deviceGroup(DevicesTreeModel::NodeType nodeType)
{
    switch (nodeType) {
    case DevicesTreeModel::NodePlantList: return Devices::DeviceGroupWebServers;
    case DevicesTreeModel::NodeLights: return Devices::DeviceGroupActuators;
    case DevicesTreeModel::NodeSensors: return Devices::DeviceGroupSensors;
    case DevicesTreeModel::NodeAutomation: return Devices::DeviceGroupShutters;
    case DevicesTreeModel::NodeScenarios: return Devices::DeviceGroupScenarios;
    case DevicesTreeModel::NodeThermoregulation: return Devices::DeviceGroupThermoregulation;
    case DevicesTreeModel::NodeSoundSystem: return Devices::DeviceGroupAmplifiers;
    case DevicesTreeModel::NodeEnergy: return Devices::DeviceGroupEnergy;
    case DevicesTreeModel::NodeLoad: return Devices::DeviceGroupLoads;
    default: return Devices::DeviceGroupNone;
    }
}

// Takes ownership of the project and deletes the one open before, so the argument must not be the
// project already open. Null is allowed: the views then stay empty and validate clears the
// findings and marks.
void AdminConfigurator::setConfiguration(Configuration *configuration)
{
    // The views point into the old project: empty them before it goes.
    if (m_configuration) {
        m_configuration->setObserver(nullptr);
        clearModel(m_devicesTable);
        clearModel(m_devicesTree);
        // The member is set to null before the delete, so whatever reads it meanwhile, such as the
        // sound system model that holds its address, finds no project rather than a half-deleted
        // one.
        Configuration *old = m_configuration;
        m_configuration = nullptr;
        delete old;
    }
    m_configuration = configuration;
    if (m_configuration)
        m_configuration->setObserver(this);
    initializeDevicesTree();
    updateDevicesTable();
    expandTreeNodes();
    validate();
}

void AdminConfigurator::clearConfiguration()
{
    if (m_configuration)
        m_configuration->setObserver(nullptr);
    if (m_devicesTable)
        clearModel(m_devicesTable);
    if (m_devicesTree)
        clearModel(m_devicesTree);
    // With no project updateDevicesTable returns before it reaches its own hide call, so the strip
    // is hidden here.
    if (m_soundSystemTable)
        m_soundSystemTable->hide();
    Configuration *old = m_configuration;
    m_configuration = nullptr;
    delete old;
    // No findings and no marks stay behind, and the actions follow.
    validate();
    Q_EMIT contextChanged();
}

// Detaches and deletes the view's model and selection model. Qt's setModel leaves the old ones
// alive, so without the deletes each switch of the table would leak a pair. A model set on the
// tree or the device table must therefore be allocated with new and used by that view alone.
// Calling this on a view that has no model does no harm, since deleting null does nothing.
void AdminConfigurator::clearModel(QAbstractItemView *view)
{
    if (!view)
        return;
    // Both pointers are fetched before setModel(nullptr), because afterwards the view no longer
    // returns the old objects.
    QAbstractItemModel *model = view->model();
    QItemSelectionModel *selectionModel = view->selectionModel();
    // Closes an editor open on the current cell while the model and delegate it works with still
    // exist.
    if (view->currentIndex().isValid())
        view->closePersistentEditor(view->currentIndex());
    {
        // Removing the model changes the header's sections, and the resulting signals would store
        // meaningless widths. QSignalBlocker accepts null, so for the tree nothing is blocked.
        const QSignalBlocker blocker(view == m_devicesTable ? m_devicesTable->horizontalHeader()
                                                            : nullptr);
        // A plain delegate first: the table's own delegate dies with its model.
        if (view == m_devicesTable)
            view->setItemDelegate(m_plainDelegate);
        view->setModel(nullptr);
    }
    delete model;
    delete selectionModel;
}

// Pairs each gateway's id with its description, ordered by id because QMap sorts its keys. The
// tree is built from this map, and serverDescChanged uses it again to refresh the texts.
QMap<int, QString> AdminConfigurator::serverDescriptions() const
{
    QMap<int, QString> servers;
    if (!m_configuration)
        return servers;
    const QList<Devices::WebServerDeviceProperties *> records = m_configuration->webServerRecords();
    for (const Devices::WebServerDeviceProperties *server : records)
        servers.insert(server->m_id, server->m_description);
    return servers;
}

// Rebuilds the tree from the project's gateways and empties the device table too, since its
// content belongs to a node of the old tree. Without a project both views are left empty. Indexes
// taken from the old tree are invalid afterwards, and callers that want a node to be current again
// must set it themselves.
void AdminConfigurator::initializeDevicesTree()
{
    clearModel(m_devicesTable);
    clearModel(m_devicesTree);
    if (!m_configuration)
        return;
    auto *model = new DevicesTreeModel(serverDescriptions(), m_devicesTree);
    m_devicesTree->setModel(model);
    m_devicesTree->hideColumn(1);
    m_devicesTree->hideColumn(2);
    // setModel has just created a new selection model, so the connection must be made anew after
    // each rebuild.
    connect(m_devicesTree->selectionModel(), SIGNAL(currentChanged(QModelIndex,QModelIndex)), this,
            SLOT(devicesTreeSelectionChanged(QModelIndex,QModelIndex)));
}

// Opens the path from the root node through its second child, the plant list, to the first gateway
// in it. In a project without gateways the last index is invalid, and QTreeView ignores a request
// to expand that.
void AdminConfigurator::expandTreeNodes()
{
    QAbstractItemModel *model = m_devicesTree->model();
    if (!model)
        return;
    const QModelIndex gadget = model->index(0, 0);
    const QModelIndex plantList = model->index(1, 0, gadget);
    m_devicesTree->expand(gadget);
    m_devicesTree->expand(plantList);
    m_devicesTree->expand(model->index(0, 0, plantList));
    fitTreeWidth();
}

// Widens the tree until its texts fit and does not narrow it. With sizes 250 and 750 the limit is
// 1000 * 2 / 5 = 400: texts 320 wide give 320 and 680, texts 500 wide give 400 and 600, and texts
// 200 wide change nothing. setSizes does not emit splitterMoved, so this does not count as the
// user's choice.
void AdminConfigurator::fitTreeWidth()
{
    if (m_treeWidthChosen || !m_treeSplitter || !m_devicesTree->model())
        return;
    // Before the first layout the sizes can add up to 0. There is nothing to share out then, and
    // the next resize calls this again.
    const QList<int> sizes = m_treeSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (sizes.size() != 2 || total <= 0)
        return;
    // Never more than two fifths of the editor: the table stays the larger part.
    const int wanted = qMin(m_devicesTree->textsWidth(), total * 2 / 5);
    if (sizes.at(0) < wanted)
        m_treeSplitter->setSizes({wanted, total - wanted});
}

bool AdminConfigurator::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the splitter handles its own resize, when sizes() still gives the old
    // values. The zero timer puts the fitting off until the event has been handled, and passing
    // this as context drops the call if the editor is destroyed first.
    if (watched == m_treeSplitter && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this]() { fitTreeWidth(); });
    return QWidget::eventFilter(watched, event);
}

void AdminConfigurator::updateDevicesTable()
{
    updateDevicesTable(m_devicesTree->selectedNodeType(), m_devicesTree->selectedServerId());
}

// Replaces the table's content with what the given node shows. The old model and its delegate are
// deleted, so the selection, the current cell and any pointer to that model are lost. Callers that
// need them must note them first, as move does with rows and removeDevice with the next id. The
// column widths are left to the caller, who follows up with restoreColumnWidths.
void AdminConfigurator::updateDevicesTable(DevicesTreeModel::NodeType nodeType, int serverId)
{
    if (!m_configuration)
        return;
    // Keeps saveColumnWidths from recording widths while the columns are being replaced. It is set
    // after the early return above and cleared on the last line, so a return added in between
    // would stop widths from being saved.
    m_switchingTable = true;
    clearModel(m_devicesTable);
    m_soundSystemTable->hide();

    QList<BaseDeviceProperties *> devices;
    const int group = deviceGroup(nodeType);
    // The plant list, a single gateway and the general parameters have no list of device records,
    // so for them the list stays empty.
    if (group != Devices::DeviceGroupNone && group != Devices::DeviceGroupWebServers)
        m_configuration->getDevicesByGroup(devices, group, serverId, true);

    // Each model is created without a parent and is later deleted by clearModel. Its delegate is
    // made a child of the model, so the two go together and neither is deleted separately.
    TableModels::BaseModel *model = nullptr;
    QAbstractItemDelegate *delegate = nullptr;
    switch (nodeType) {
    case DevicesTreeModel::NodeLights:
        model = new TableModels::ActuatorsTableModel(devices, nullptr);
        delegate = new EditDelegates::ActuatorEditDelegate(model);
        break;
    case DevicesTreeModel::NodeSensors:
        model = new TableModels::SensorsTableModel(devices, nullptr);
        delegate = new EditDelegates::SensorEditDelegate(model);
        break;
    case DevicesTreeModel::NodeAutomation:
        model = new TableModels::AutomationTableModel(devices, nullptr);
        // The automation table shares this delegate with the lights table, so a change to its
        // editors shows in both.
        delegate = new EditDelegates::ActuatorEditDelegate(model);
        break;
    case DevicesTreeModel::NodeScenarios:
        model = new TableModels::ScenariosTableModel(devices, nullptr);
        delegate = new EditDelegates::ScenarioEditDelegate(model);
        break;
    case DevicesTreeModel::NodeEnergy:
        model = new TableModels::EnergyTableModel(devices, nullptr);
        delegate = new EditDelegates::EnergyDelegate(model);
        break;
    case DevicesTreeModel::NodeLoad:
        model = new TableModels::LoadTableModel(devices, nullptr);
        delegate = new EditDelegates::LoadDelegate(model);
        break;
    case DevicesTreeModel::NodeSoundSystem:
        model = new TableModels::AmplifiersTableModel(devices, m_configuration, serverId, nullptr);
        delegate = new EditDelegates::AmplifierEditDelegate(model);
        // The strip's model is permanent, so it is told which gateway is now shown. The strip was
        // hidden at the start of this method and is shown again for this node type alone.
        if (auto *soundModel = qobject_cast<TableModels::SoundSystemModel *>(m_soundSystemTable->model()))
            soundModel->setCurrentServerId(serverId);
        m_soundSystemTable->show();
        break;
    case DevicesTreeModel::NodeThermoregulation:
        model = new TableModels::ThermoregulationTableModel(devices, nullptr);
        delegate = new EditDelegates::ThermoregulationEditDelegate(model);
        break;
    case DevicesTreeModel::NodePlant: {
        // A node whose record is missing or is no gateway keeps the table empty.
        auto *gateway = dynamic_cast<Devices::WebServerDeviceProperties *>(
                m_configuration->getDeviceById(serverId));
        if (!gateway)
            break;
        auto *gatewayModel = new TableModels::GatewayTreeModel(gateway, nullptr);
        // A description edited in the gateway's settings must also change its text in the tree.
        // The connection ends when clearModel deletes this model.
        connect(gatewayModel, SIGNAL(serverDescChanged()), this, SLOT(serverDescChanged()));
        model = gatewayModel;
        delegate = new EditDelegates::GatewayEditDelegate(model);
        break;
    }
    case DevicesTreeModel::NodeGeneralParams:
        model = new TableModels::GenParametersModel(m_configuration->guiProperties(), nullptr);
        delegate = new EditDelegates::GenParamsEditDelegate(model);
        break;
    default:
        // Nodes without a device table of their own show an empty table.
        break;
    }
    if (model) {
        {
            // Setting a model creates the header's sections at their default size, and this keeps
            // those sizes from being announced as resizes.
            const QSignalBlocker blocker(m_devicesTable->horizontalHeader());
            m_devicesTable->setItemDelegate(delegate);
            m_devicesTable->setModel(model);
        }
        // The header stays hidden from one model to the next, so it is shown first and then hidden
        // again for the two nodes that show settings instead of a device list.
        m_devicesTable->horizontalHeader()->show();
        if (nodeType == DevicesTreeModel::NodeGeneralParams || nodeType == DevicesTreeModel::NodePlant) {
            m_devicesTable->horizontalHeader()->hide();
            m_devicesTable->setRootIndex(QModelIndex());
        }
    }
    if (m_devicesTable->selectionModel())
        connect(m_devicesTable->selectionModel(), SIGNAL(selectionChanged(QItemSelection,QItemSelection)),
                this, SLOT(devicesTableSelectionChanged(QItemSelection,QItemSelection)));
    m_switchingTable = false;
}

// Shows the model's help for the given index. If the view has no model, or one that is not a
// BaseModel, the previous help text stays.
void AdminConfigurator::showHelp(const QAbstractItemView *view, const QModelIndex &index)
{
    auto *model = view ? qobject_cast<TableModels::BaseModel *>(view->model()) : nullptr;
    if (!model)
        return;
    m_helpEdit->setHtml(model->getHelpMessage(index).toHtml());
}

// The order matters. The table still has the previous node's columns when the first call stores
// their widths; then the table is rebuilt for the current node, and that node's own widths are
// applied. If the widths were saved after the rebuild, the new columns would be stored under the
// old node type.
void AdminConfigurator::devicesTreeSelectionChanged(QModelIndex current, QModelIndex previous)
{
    saveColumnWidths(m_devicesTree->nodeTypeAtIndex(previous));
    updateDevicesTable(m_devicesTree->nodeTypeAtIndex(current),
                       qobject_cast<DevicesTreeModel *>(m_devicesTree->model())
                               ? qobject_cast<DevicesTreeModel *>(m_devicesTree->model())->serverId(current)
                               : -1);
    restoreColumnWidths(m_devicesTree->nodeTypeAtIndex(current));
    m_devicesTable->horizontalHeader()->setStretchLastSection(true);
    showHelp(m_devicesTree, current);
    Logger(Logger::SeverityInfo) << "Devices tree selection was changed";
    Q_EMIT contextChanged();
}

void AdminConfigurator::devicesTableSelectionChanged(QItemSelection current, QItemSelection previous)
{
    // The two arguments carry only what was added to and taken from the selection, while the help
    // follows the current cell, which is read from the selection model.
    Q_UNUSED(current);
    Q_UNUSED(previous);
    if (m_devicesTable->selectionModel())
        showHelp(m_devicesTable, m_devicesTable->selectionModel()->currentIndex());
    Logger(Logger::SeverityInfo) << "Devices table selection was changed";
    Q_EMIT contextChanged();
}

// Updates the help alone. The device commands take their targets from the tree and the device
// table, so a selection in this strip does not announce a change of context.
void AdminConfigurator::soundSystemTableSelectionChanged(QItemSelection current,
                                                         QItemSelection previous)
{
    Q_UNUSED(current);
    Q_UNUSED(previous);
    if (m_soundSystemTable->selectionModel())
        showHelp(m_soundSystemTable, m_soundSystemTable->selectionModel()->currentIndex());
}

void AdminConfigurator::validate()
{
    validate(AllDevices);
}

// Checks the whole project whichever device changed; the argument only narrows what is repainted.
// Without a project the findings are empty, which clears the list and the marks.
void AdminConfigurator::validate(int changedDevice)
{
    QList<Devices::Validation::ValidationItem> items;
    if (m_configuration)
        Devices::Validation::ConfigurationValidator::validate(m_configuration, items);
    m_validationModel->setValidationItems(items);
    QHash<int, QList<int>> before;
    // The marks are kept in Configuration, shared by all who read them, and are cleared below. To
    // learn which ones changed, they must be copied first. A full repaint needs no comparison, so
    // the copy is skipped.
    if (changedDevice != AllDevices) {
        for (int id : Configuration::devicesWithErrors())
            before.insert(id, Configuration::deviceErrors(id));
    }
    Configuration::clearDevicesErrors();
    // Only errors mark their devices red; a warning shows in the validation list alone.
    for (const Devices::Validation::ValidationItem &item : std::as_const(items)) {
        if (item.isError())
            Configuration::addDevicesWithError(item.deviceIds(), item.errorType());
    }
    if (changedDevice == AllDevices) {
        m_devicesTree->viewport()->update();
        m_devicesTable->viewport()->update();
        update();
        return;
    }
    // One device changed: repaint its row and the rows and gateway nodes whose marks changed.
    QSet<int> changedMarks;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (Configuration::deviceErrors(it.key()) != it.value())
            changedMarks.insert(it.key());
    }
    for (int id : Configuration::devicesWithErrors()) {
        if (!before.contains(id))
            changedMarks.insert(id);
    }
    repaintMarks(changedDevice, changedMarks, before);
}

// Repaints only the places where a mark can look different. A gateway's tree node is drawn again
// when it passes between marked and unmarked: going from code 1 to code 2 leaves it marked, so it
// is skipped, while going from code 1 to no code repaints it.
void AdminConfigurator::repaintMarks(int changedDevice, const QSet<int> &changedMarks,
                                     const QHash<int, QList<int>> &marksBefore)
{
    // The gateway nodes of the tree show the gateway's address errors.
    const auto gatewayMarked = [](const QList<int> &codes) {
        return codes.contains(0) || codes.contains(1) || codes.contains(2);
    };
    if (m_configuration && m_devicesTree->model()) {
        for (int id : changedMarks) {
            if (gatewayMarked(marksBefore.value(id)) == gatewayMarked(Configuration::deviceErrors(id)))
                continue;
            // Ids of ordinary devices can be in the set too. Where no gateway node is found for an
            // id, the index is invalid and nothing is drawn.
            const QModelIndex node = m_devicesTree->findIndex(DevicesTreeModel::NodePlant, id);
            if (node.isValid())
                m_devicesTree->viewport()->update(m_devicesTree->visualRect(node));
        }
    }
    QWidget *viewport = m_devicesTable->viewport();
    const auto *table = qobject_cast<const TableModels::BaseTableModel *>(m_devicesTable->model());
    if (!table) {
        // The settings trees of a gateway and of the project are small: all of it.
        viewport->update();
        return;
    }
    const int rows = table->rowCount();
    // The current row too: an editor may have changed its record besides the model.
    const int current = m_devicesTable->currentIndex().row();
    // Only rows in view are examined. rowAt gives -1 where there is no row, so a table that ends
    // above the bottom of the viewport takes its final row as the last one. With 30 rows of 22
    // pixels, a viewport 220 high and no scrolling, rows 0 to 9 are checked. An empty table gives
    // a last row of -1 and the loop does not run.
    int first = m_devicesTable->rowAt(0);
    int last = m_devicesTable->rowAt(viewport->height() - 1);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = rows - 1;
    for (int row = first; row <= last && row < rows; ++row) {
        const Devices::BaseDeviceProperties *record = table->device(row);
        if (row != current
            && (!record || (record->m_id != changedDevice && !changedMarks.contains(record->m_id))))
            continue;
        // The strip spans the full width of the viewport, so every visible cell of the row is
        // drawn again, not only the edited one.
        viewport->update(QRect(0, m_devicesTable->rowViewportPosition(row), viewport->width(),
                               m_devicesTable->rowHeight(row)));
    }
}

// The project calls this as its observer, and the remove commands call it directly once the views
// have been rebuilt. It can run while a view has no model, which is why repaintMarks tests for one
// before using it.
void AdminConfigurator::registerChange(Devices::ChangeArgs args, Devices::BaseObservable *source)
{
    Q_UNUSED(source);
    // A change of one device's properties repaints only what it changed; any other change
    // (devices added, removed or moved, the project's settings) repaints everything.
    const bool oneDevice = args.type() == Devices::ChangeArgs::ChangeProperty && args.deviceId() >= 0;
    validate(oneDevice ? args.deviceId() : AllDevices);
    Q_EMIT contextChanged();
}

// Receives the header's resize signal. While the table is being switched or its widths are being
// set by code, the signal does not come from the user and must not replace the stored widths.
void AdminConfigurator::saveColumnWidths()
{
    if (m_switchingTable)
        return;
    saveColumnWidths(m_devicesTree->selectedNodeType());
}

void AdminConfigurator::saveColumnWidths(DevicesTreeModel::NodeType nodeType)
{
    QMultiMap<int, int> &widths = InitSettings::configuratorColumnWidths();
    // A multimap would keep the old widths next to the new ones, and restoreColumnWidths would
    // then find too many values for the columns. The removal comes before the model check, so a
    // node left without a model loses its stored widths and has them computed afresh next time.
    widths.remove(int(nodeType));
    QAbstractItemModel *model = m_devicesTable->model();
    if (!model)
        return;
    const int columns = model->columnCount();
    for (int c = 0; c < columns; ++c)
        widths.insert(int(nodeType), m_devicesTable->columnWidth(c));
}

void AdminConfigurator::restoreColumnWidths()
{
    restoreColumnWidths(m_devicesTree->selectedNodeType());
}

// Applies the widths stored for the node type, or computes them if there are none. Stored widths
// whose number differs from the table's columns are ignored, since they cannot be matched to
// columns.
void AdminConfigurator::restoreColumnWidths(DevicesTreeModel::NodeType nodeType)
{
    QAbstractItemModel *model = m_devicesTable->model();
    if (!model)
        return;
    const int columns = model->columnCount();
    if (columns <= 0)
        return;
    const QList<int> widths = InitSettings::configuratorColumnWidths().values(int(nodeType));
    const bool wasSwitching = m_switchingTable;
    m_switchingTable = true;
    if (widths.isEmpty()) {
        // Every header's and cell's text whole, and what the table shows beyond that shared
        // evenly. When the cells cannot all be whole, the headers are, and the room beyond
        // them goes to the columns whose cells need it, in proportion; only when the
        // headers alone are wider than the table does it scroll.
        QHeaderView *header = m_devicesTable->horizontalHeader();
        QList<int> headers;
        QList<int> wanted;
        int headersWidth = 0;
        int wantedWidth = 0;
        // wanted is never below the header's own width, so the differences used below cannot be
        // negative.
        for (int c = 0; c < columns; ++c) {
            headers.append(header->sectionSizeHint(c));
            wanted.append(qMax(headers.last(), m_devicesTable->textsWidth(c)));
            headersWidth += headers.last();
            wantedWidth += wanted.last();
        }
        const int available = m_devicesTable->viewport()->width();
        // Take headers of 50, 60 and 70 (180 in all) and wanted widths of 100, 60 and 140 (300).
        // With 360 available each column gets 20 more than it wanted: 120, 80 and 160. With 240
        // there are 60 beyond the headers for a shortage of 120, so each column gets half of what
        // it lacks: 75, 60 and 105. With 150 the headers keep 50, 60 and 70 and the table scrolls.
        for (int c = 0; c < columns; ++c) {
            int width = headers.at(c);
            // The proportional branch is reached only when the wanted total exceeds the available
            // width and the headers' total is below it, so its divisor is greater than zero. The
            // product is formed in 64 bits so that it cannot overflow an int.
            if (wantedWidth <= available)
                width = wanted.at(c) + (available - wantedWidth) / columns;
            else if (headersWidth < available)
                width += int(qint64(wanted.at(c) - headers.at(c)) * (available - headersWidth)
                             / (wantedWidth - headersWidth));
            m_devicesTable->setColumnWidth(c, width);
        }
    } else if (widths.size() == columns) {
        // QMultiMap returns the values of one key with the latest insertion first. Widths stored
        // as 100, 150, 200 come back as 200, 150, 100, so column 0 reads index 2.
        for (int c = 0; c < columns; ++c)
            m_devicesTable->setColumnWidth(c, widths.at(columns - 1 - c));
    }
    // Puts back the earlier value instead of false, so that a call made during a table switch does
    // not end the protection too early.
    m_switchingTable = wasSwitching;
}

// Updates the texts of the existing tree. Rebuilding it with initializeDevicesTree would clear the
// device table and so delete the gateway model that is sending this very signal.
void AdminConfigurator::serverDescChanged()
{
    if (auto *model = qobject_cast<DevicesTreeModel *>(m_devicesTree->model()))
        model->updateDescriptions(serverDescriptions());
    fitTreeWidth();
    Logger(Logger::SeverityInfo) << "Webserver description was changed";
}

void AdminConfigurator::retranslateUi()
{
    if (auto *soundModel = qobject_cast<TableModels::SoundSystemModel *>(m_soundSystemTable->model()))
        soundModel->retranslate();
    // The node is remembered by type and gateway id because initializeDevicesTree deletes the
    // model, and an index into it would no longer be valid. findIndex later looks for the same
    // node in the new tree.
    const DevicesTreeModel::NodeType nodeType = m_devicesTree->selectedNodeType();
    const int serverId = m_devicesTree->selectedServerId();
    initializeDevicesTree();
    expandTreeNodes();
    // Action texts are stored strings and do not follow a change of language by themselves, so
    // they are set again.
    setActionTexts();
    const QModelIndex index = m_devicesTree->findIndex(nodeType, serverId);
    if (m_devicesTree->selectionModel() && index.isValid())
        m_devicesTree->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::Select | QItemSelectionModel::Current);
    Utilities::WidgetUtilities::changeTextEditTextDirection(m_helpEdit);
    devicesTreeSelectionChanged(index, index);
    updateDevicesTable(nodeType, serverId);
    validate();
    restoreColumnWidths();
    m_devicesTable->setAccessibleName(tr("Devices table"));
    m_soundSystemTable->setAccessibleName(tr("Sound system"));
    m_helpEdit->setAccessibleName(tr("Help"));
    m_validationList->setAccessibleName(tr("Validation results"));
    m_toolBar->setAccessibleName(tr("Device commands"));
}

// ----- device list commands -----

void AdminConfigurator::createActions()
{
    // The action registry is shared by the whole process and takes each key once. A second editor
    // can therefore be built only after removeAllActions has emptied the registry. createAction
    // does not return null, so its result is connected without a test.
    struct Entry
    {
        QString key;
        const char *icon;
        const char *slot;
    };
    const Entry entries[] = {
        {ActionManager::DEVICES_ADD_ACTION, ":/Images/add.png", SLOT(addDevice())},
        {ActionManager::DEVICES_REMOVE_ACTION, ":/Images/delete.png", SLOT(removeDevice())},
        {ActionManager::DEVICES_REMOVE_ALL_ACTION, ":/Images/deleteAll.png", SLOT(removeAllDevices())},
        {ActionManager::DEVICES_MOVE_UP_ACTION, ":/Images/nav_up_blue.png", SLOT(moveUp())},
        {ActionManager::DEVICES_MOVE_DOWN_ACTION, ":/Images/nav_down_blue.png", SLOT(moveDown())},
    };
    for (const Entry &entry : entries) {
        QAction *action = ActionManager::createAction(entry.key, QIcon(QString::fromLatin1(entry.icon)));
        connect(action, SIGNAL(triggered()), this, entry.slot);
    }
    QAction *remove = ActionManager::getActionByKey(ActionManager::DEVICES_REMOVE_ACTION);
    // The Delete key should act only while the focus is in this editor. A shortcut with this
    // context works for the widgets its action has been added to and their children, so addAction
    // below is needed for the key to work from the tree and the table.
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(remove);
    setActionTexts();
}

void AdminConfigurator::createToolbar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    // The order of the keys is the order of the buttons. The toolbar shows the same action objects
    // that the registry holds, so a change of text or enabled state reaches the buttons without
    // further code.
    for (const QString &key : {ActionManager::DEVICES_ADD_ACTION, ActionManager::DEVICES_REMOVE_ACTION,
                               ActionManager::DEVICES_REMOVE_ALL_ACTION,
                               ActionManager::DEVICES_MOVE_UP_ACTION,
                               ActionManager::DEVICES_MOVE_DOWN_ACTION})
        m_toolBar->addAction(ActionManager::getActionByKey(key));
}

// Runs once when the actions are created and again at each change of language. The list is built
// on every call because tr() must look the texts up in the language then in use.
void AdminConfigurator::setActionTexts()
{
    const QList<QPair<QString, QString>> texts = {
        {ActionManager::DEVICES_ADD_ACTION, tr("Add")},
        {ActionManager::DEVICES_REMOVE_ACTION, tr("Remove")},
        {ActionManager::DEVICES_REMOVE_ALL_ACTION, tr("Remove All")},
        {ActionManager::DEVICES_MOVE_UP_ACTION, tr("Move Up")},
        {ActionManager::DEVICES_MOVE_DOWN_ACTION, tr("Move Down")},
    };
    for (const auto &text : texts) {
        if (QAction *action = ActionManager::getActionByKey(text.first)) {
            action->setText(text.second);
            action->setStatusTip(text.second);
        }
    }
}

// Answers whether the limit has been reached, so that one more device may not be added: with a
// limit of 50 it is false at 49 devices and true at 50. Without a project it logs an error and
// returns false; addDevice then tests the project itself before adding.
bool AdminConfigurator::devicesCountExceeded(DevicesTreeModel::NodeType nodeType)
{
    if (!m_configuration) {
        Logger(Logger::SeverityError)
                << "bool Kelvora::Configurator::AdminConfigurator::devicesCountExceeded(Kelvora::Configurator::DevicesTreeModel::NodeType)"
                   ": no configuration object";
        return false;
    }
    return m_configuration->devicesCountByGroup(deviceGroup(nodeType), -1) >=
            InitSettings::maxDevicesPerType();
}

namespace {

// Creates the record with which a device of the node's type starts, or null for nodes that have no
// device list. The name is translated at this moment and stored as data, so a later change of
// language does not rename devices already added.
BaseDeviceProperties *newRecord(DevicesTreeModel::NodeType nodeType)
{
    const int id = Devices::Utilities::emtpyDeviceId();
    const int E = DeviceAddress::EMPTY_INT_VALUE;
    const int A = DeviceAddress::DEFAULT_AREA_VALUE;
    const int P = DeviceAddress::DEFAULT_POINT_VALUE;
    const int L = DeviceAddress::DEFAULT_LEVEL_VALUE;
    const int I = DeviceAddress::DEFAULT_INTERFACE_VALUE;
    const int R = DeviceAddress::LEVEL_PRIVATE_RISER;
    switch (nodeType) {
    case DevicesTreeModel::NodeLights:
        return new Devices::ActuatorDeviceProperties(id, Devices::DeviceTypeActuator,
                                                     DeviceAddress(A, P, R, I, 0),
                                                     QObject::tr("Actuator"));
    case DevicesTreeModel::NodeSensors:
        return new Devices::SensorDeviceProperties(id, Devices::DeviceTypePresenceLightSensor,
                                                   DeviceAddress(A, P, L, E, 0), QObject::tr("Sensor"));
    case DevicesTreeModel::NodeAutomation:
        return new Devices::ShutterDeviceProperties(id, Devices::DeviceTypeShutter,
                                                    DeviceAddress(A, P, R, I, 0), QObject::tr("Shutter"));
    case DevicesTreeModel::NodeScenarios:
        return new Devices::ScenarioDeviceProperties(id, Devices::DeviceTypeScenario,
                                                     DeviceAddress(A, P, L, I, 0),
                                                     QObject::tr("Scenario"));
    case DevicesTreeModel::NodeThermoregulation:
        return new Devices::ThermoregulationDeviceProperties(id, Devices::DeviceTypeZone99,
                                                             DeviceAddress(A, P, E, E, 0),
                                                             QObject::tr("Probe"));
    case DevicesTreeModel::NodeSoundSystem:
        return new Devices::AmplifierDeviceProperties(id, DeviceAddress(A, P, R, I, 0),
                                                      QObject::tr("Amplifier"));
    case DevicesTreeModel::NodeEnergy:
        return new Devices::EnergyDeviceProperties(id, Devices::DeviceTypeEnergyElectricity,
                                                   DeviceAddress(A, E, E, E, 0),
                                                   QObject::tr("Interface"), 0);
    case DevicesTreeModel::NodeLoad:
        return new Devices::LoadDeviceProperties(id, Devices::DeviceTypeLoad,
                                                 DeviceAddress(A, E, E, E, 0), QObject::tr("Load"),
                                                 true);
    default:
        return nullptr;
    }
}

} // namespace

void AdminConfigurator::addDevice()
{
    const DevicesTreeModel::NodeType nodeType = m_devicesTree->selectedNodeType();
    const int serverId = m_devicesTree->selectedServerId();
    if (devicesCountExceeded(nodeType)) {
        Prompter::inform(window(), QApplication::applicationName(),
                         tr("Maximum allowed devices per page is %1").arg(InitSettings::maxDevicesPerType()));
        return;
    }
    // The rebuild below discards the columns, so their widths are stored now and applied again at
    // the end.
    saveColumnWidths(nodeType);
    if (m_configuration && nodeType == DevicesTreeModel::NodePlantList) {
        m_configuration->addDevice(Devices::WebServerDeviceProperties(
                Devices::Utilities::emtpyDeviceId(), Devices::DeviceNetworkAddress(), true,
                QObject::tr("WebServer")));
        // Gateways are nodes of the tree, so adding one means building the tree again. The new
        // tree has no current node; the second child of the root, the plant list, is made current,
        // which fills the table through devicesTreeSelectionChanged.
        initializeDevicesTree();
        expandTreeNodes();
        QAbstractItemModel *model = m_devicesTree->model();
        if (model)
            m_devicesTree->selectionModel()->setCurrentIndex(
                    model->index(1, 0, model->index(0, 0)),
                    QItemSelectionModel::Select | QItemSelectionModel::Current);
    } else if (m_configuration && nodeType >= DevicesTreeModel::NodeLights &&
               nodeType <= DevicesTreeModel::NodeLoad) {
        // The range test above relies on the order of the node types: those from NodeLights to
        // NodeLoad must be exactly the ones newRecord can serve. A type placed between them
        // without a case there would hand a null record to addDevice.
        m_configuration->addDevice(serverId, newRecord(nodeType));
        updateDevicesTable(nodeType, serverId);
    }
    restoreColumnWidths(nodeType);
    Q_EMIT contextChanged();
    Logger(Logger::SeverityInfo) << "Device successfully added";
}

// Finds what to select once the current selection has been removed, or -1 if nothing suitable
// remains. It must run before the removal, while the selection and its neighbours still exist.
int AdminConfigurator::getNextUnselectedDeviceId() const
{
    if (m_devicesTree->selectedNodeType() == DevicesTreeModel::NodePlant) {
        const int selected = m_devicesTree->selectedServerId();
        if (!m_configuration || selected < 0)
            return -1;
        const QList<Devices::WebServerDeviceProperties *> servers = m_configuration->webServerRecords();
        if (servers.size() < 2)
            return -1;
        for (int i = 0; i < servers.size(); ++i) {
            if (servers.at(i)->m_id != selected)
                continue;
            // With gateways 3, 5 and 8, removing 5 leads to 8 and removing 8 leads to 5. At least
            // two gateways are certain here, so the last one has a neighbour before it.
            return i + 1 < servers.size() ? servers.at(i + 1)->m_id : servers.at(i - 1)->m_id;
        }
        return -1;
    }
    QList<int> selected;
    m_devicesTable->selectedDevices(selected);
    if (selected.isEmpty())
        return -1;
    const QList<BaseDeviceProperties *> &devices = m_devicesTable->devices();
    if (devices.isEmpty())
        return -1;
    const int last = selected.last();
    // With devices 10, 11, 12 and 13 and a selection ending in 13, there is no row below to go to,
    // so the search runs upwards for the nearest unselected device: for 12 and 13 it returns 11.
    // If the selection ends in 12, the loop further down returns 13, the row after it.
    if (devices.last() && devices.last()->m_id == last) {
        for (int row = int(devices.size()) - 1; row >= 0; --row) {
            if (devices.at(row) && !selected.contains(devices.at(row)->m_id))
                return devices.at(row)->m_id;
        }
        return -1;
    }
    for (int row = 0; row + 1 < devices.size(); ++row) {
        if (devices.at(row) && devices.at(row)->m_id == last)
            return devices.at(row + 1) ? devices.at(row + 1)->m_id : -1;
    }
    return -1;
}

// Makes a device current by id: a gateway in the tree, any other device in the table. An id
// without a record changes nothing. The table must already show the device's node, so callers
// rebuild it first.
void AdminConfigurator::selectDevice(int id)
{
    if (!m_configuration)
        return;
    BaseDeviceProperties *record = m_configuration->getDeviceById(id);
    if (!record)
        return;
    const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Current |
            QItemSelectionModel::Rows;
    if (record->m_deviceType == Devices::DeviceTypeWebServer) {
        const QModelIndex index = m_devicesTree->findIndex(DevicesTreeModel::NodePlant, id);
        if (m_devicesTree->selectionModel())
            m_devicesTree->selectionModel()->setCurrentIndex(index, flags);
        return;
    }
    const QList<BaseDeviceProperties *> &devices = m_devicesTable->devices();
    // The search compares pointers, which works because the table lists the project's own records
    // and not copies. A device that is not in the table gives -1, and the invalid index then
    // leaves no current cell.
    const int row = int(devices.indexOf(record));
    QAbstractItemModel *model = m_devicesTable->model();
    if (model && m_devicesTable->selectionModel())
        m_devicesTable->selectionModel()->setCurrentIndex(row >= 0 ? model->index(row, 0) : QModelIndex(),
                                                         flags);
}

// Removes the gateway chosen in the tree or the devices selected in the table, after asking. The
// ids are collected first and each record is looked up by id when its turn comes, so an id whose
// record is already gone is skipped.
void AdminConfigurator::removeDevice()
{
    Logger(Logger::SeverityInfo) << "Remove was requested";
    const DevicesTreeModel::NodeType nodeType = m_devicesTree->selectedNodeType();
    const int serverId = m_devicesTree->selectedServerId();
    QList<int> ids;
    if (nodeType == DevicesTreeModel::NodePlant) {
        if (serverId >= 0)
            ids.append(serverId);
    } else {
        m_devicesTable->selectedDevices(ids);
    }
    if (ids.isEmpty() || !m_configuration) {
        Logger(Logger::SeverityError) << "void Kelvora::Configurator::AdminConfigurator::removeDevice()"
                                         ": no device to remove was found";
        return;
    }
    QString question = tr("Are you sure you want to delete selected devices?");
    if (ids.size() == 1) {
        if (const BaseDeviceProperties *record = m_configuration->getDeviceById(ids.first()))
            question = tr("Are you sure you want to delete \"%1\" device?")
                               .arg(Utilities::Localization::NameDirection::isolated(record->m_description,
                                                                                    layoutDirection()));
    }
    if (!Prompter::askYesNo(window(), QApplication::applicationName(), question)) {
        Logger(Logger::SeverityInfo) << "Remove of device cancelled from user";
        return;
    }
    saveColumnWidths(nodeType);
    // Determined before the loop, since afterwards the removed rows can no longer be used to find
    // their neighbour.
    const int next = getNextUnselectedDeviceId();
    bool gatewayRemoved = false;
    for (int id : std::as_const(ids)) {
        const BaseDeviceProperties *record = m_configuration->getDeviceById(id);
        if (!record)
            continue;
        if (record->m_deviceType == Devices::DeviceTypeWebServer) {
            // Removing a gateway affects the tree and the settings shown in the table, whose model
            // holds a pointer to its record. Both are emptied before the record goes and built
            // again after the loop.
            clearModel(m_devicesTable);
            clearModel(m_devicesTree);
            gatewayRemoved = true;
        } else {
            // The row leaves the table before the project gives up the record, so the model does
            // not list a record that is gone.
            m_devicesTable->removeDevice(id);
        }
        m_configuration->removeDevice(id);
    }
    if (gatewayRemoved) {
        initializeDevicesTree();
        expandTreeNodes();
    }
    updateDevicesTable();
    restoreColumnWidths();
    // The rebuild has dropped the selection, so this has to come after updateDevicesTable.
    selectDevice(next);
    registerChange(Devices::ChangeArgs(0), nullptr);
    Logger(Logger::SeverityInfo) << "Remove of device was successful";
}

void AdminConfigurator::removeAllDevices()
{
    Logger(Logger::SeverityInfo) << "Remove all devices was requested";
    if (!Prompter::askYesNo(window(), QApplication::applicationName(),
                            tr("Are you sure you want to delete all devices?"))) {
        Logger(Logger::SeverityInfo) << "Remove of all devices cancelled from user";
        return;
    }
    if (!m_configuration)
        return;
    // Read before any view is cleared, because the selected node goes with the tree's model.
    const DevicesTreeModel::NodeType nodeType = m_devicesTree->selectedNodeType();
    saveColumnWidths(nodeType);
    // Ids are collected before anything is removed, so the loop below does not walk a list of
    // records that shrinks or changes under it.
    QList<int> ids;
    if (nodeType == DevicesTreeModel::NodePlantList) {
        for (const Devices::WebServerDeviceProperties *server : m_configuration->webServerRecords())
            ids.append(server->m_id);
        clearModel(m_devicesTable);
        clearModel(m_devicesTree);
    } else {
        QList<BaseDeviceProperties *> records;
        // The selected gateway's id is passed along, so the request concerns the devices of the
        // page in view rather than of the whole project.
        m_configuration->getDevicesByGroup(records, deviceGroup(nodeType),
                                           m_devicesTree->selectedServerId(), true);
        for (const BaseDeviceProperties *record : std::as_const(records))
            ids.append(record->m_id);
    }
    for (int id : std::as_const(ids)) {
        m_devicesTable->removeDevice(id);
        m_configuration->removeDevice(id);
    }
    if (nodeType == DevicesTreeModel::NodePlantList) {
        initializeDevicesTree();
        expandTreeNodes();
    }
    updateDevicesTable();
    restoreColumnWidths();
    registerChange(Devices::ChangeArgs(0), nullptr);
    Logger(Logger::SeverityInfo) << "Remove all devices was successful";
}

void AdminConfigurator::moveUp()
{
    move(true);
}

void AdminConfigurator::moveDown()
{
    move(false);
}

// Moves every selected device one row, keeping their order among themselves. If the device at the
// end being moved towards is selected, nothing moves at all; otherwise the rows behind it would
// close up and the gaps in the selection would shrink.
void AdminConfigurator::move(bool up)
{
    if (!m_configuration)
        return;
    QList<int> selected;
    m_devicesTable->selectedDevices(selected);
    // A copy, not a reference: it is swapped in step with the project so that later steps see the
    // right neighbours.
    QList<BaseDeviceProperties *> devices = m_devicesTable->devices();
    if (selected.isEmpty() || devices.size() < 2)
        return;
    const BaseDeviceProperties *end = up ? devices.first() : devices.last();
    if (!end || selected.contains(end->m_id))
        return;
    QList<int> rows;
    const int count = int(devices.size());
    // Rows are taken from the side being moved towards. For devices 1, 2, 3, 4 with 2 and 3
    // selected, moving up swaps 2 with 1 and then 3 with 1, giving 2, 3, 1, 4 and rows 0 and 1.
    // Moving down starts at row 2, swaps 3 with 4 and then 2 with 4, giving 1, 4, 2, 3 and rows 3
    // and 2. The opposite direction would swap selected devices with each other.
    for (int step = 0; step < count - 1; ++step) {
        const int row = up ? step + 1 : count - 2 - step;
        const int neighbour = up ? row - 1 : row + 1;
        BaseDeviceProperties *record = devices.at(row);
        if (!record || !selected.contains(record->m_id))
            continue;
        m_configuration->moveDevice(record->m_id, devices.at(neighbour)->m_id);
        devices.swapItemsAt(row, neighbour);
        rows.append(neighbour);
    }
    updateDevicesTable();
    QAbstractItemModel *model = m_devicesTable->model();
    // The rebuilt table has no selection, so the moved devices are selected again by the rows they
    // ended on. The user can then press the same button repeatedly.
    if (model && m_devicesTable->selectionModel()) {
        for (int row : std::as_const(rows))
            m_devicesTable->selectionModel()->select(
                    model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Widths the user has dragged were stored during the dragging, so nothing had to be saved
    // before the rebuild.
    restoreColumnWidths();
    Q_EMIT contextChanged();
}

} // namespace Configurator
} // namespace Kelvora
