/*
 * Keeps QActions in one static list and enables or disables them to suit the state of the
 * configurator. createAction() stores the key as the action's object name, and getActionByKey()
 * finds it again by that name. updateActionStates() runs the update methods, which read the
 * selected tree node, the device table and the project and pass their answer to setEnabled(). The
 * states are worked out at the moment of the call, so a caller has to call again once the
 * selection or the project has changed.
 */
#include "configurator/shell/ActionManager.h"

#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "devices/Configuration.h"
#include "log/Logger.h"

#include <QAction>

using Kelvora::Log::Logger;

namespace Kelvora {
namespace Configurator {

const QString ActionManager::DEVICES_ADD_ACTION = QStringLiteral("ADD_DEVICE_ACTION");
const QString ActionManager::DEVICES_REMOVE_ACTION = QStringLiteral("REMOVE_DEVICE_ACTION");
const QString ActionManager::DEVICES_REMOVE_ALL_ACTION = QStringLiteral("REMOVE_ALL_DEVICES_ACTION");
const QString ActionManager::DEVICES_MOVE_UP_ACTION = QStringLiteral("MOVE_UP_DEVICES_ACTION");
const QString ActionManager::DEVICES_MOVE_DOWN_ACTION = QStringLiteral("MOVE_DOWN_DEVICES_ACTION");
const QString ActionManager::CONFIG_SAVE_ACTION = QStringLiteral("SAVE_CONFIG_ACTION");
const QString ActionManager::CONFIG_SAVE_AS_ACTION = QStringLiteral("CONFIG_SAVE_AS_ACTION");
const QString ActionManager::CONFIG_NEW_ACTION = QStringLiteral("CONFIG_NEW_ACTION");
const QString ActionManager::CONFIG_OPEN_ACTION = QStringLiteral("CONFIG_OPEN_ACTION");
const QString ActionManager::CONFIG_LOAD_ACTION = QStringLiteral("CONFIG_LOAD_ACTION");
const QString ActionManager::CONFIG_ACTIVATE_ACTION = QStringLiteral("CONFIG_ACTIVATE_ACTION");
const QString ActionManager::IMPORT_DATA_ACTION = QStringLiteral("IMPORT_DATA_ACTION");
const QString ActionManager::EXIT_ACTION = QStringLiteral("EXIT_ACTION");
const QString ActionManager::ABOUT_ACTION = QStringLiteral("ABOUT_ACTION");
const QString ActionManager::BRAND_SITE_ACTION = QStringLiteral("BRAND_SITE_ACTION");
const QString ActionManager::CHECK_FOR_UPDATE_ACTION = QStringLiteral("CHECK_FOR_UPDATE_ACTION");

// Plain pointers that are not told when an action is deleted elsewhere; removeAllActions() deletes
// the actions and empties the list together.
QList<QAction *> ActionManager::m_actions;
bool ActionManager::s_duplicateKeyAsserts = true;

ActionManager::ActionManager() : QObject(nullptr)
{
}

// Made on the first call. It is the parent of the actions createAction() makes.
ActionManager *ActionManager::instance()
{
    static ActionManager manager;
    return &manager;
}

// For a key already in use it logs an error and returns the existing action, whose icon stays as
// it was; the icon passed in is dropped. In builds with Qt's asserts on, the assert stops the
// program first, unless setDuplicateKeyAsserts(false) was called.
QAction *ActionManager::createAction(const QString &key, const QIcon &icon)
{
    if (QAction *existing = getActionByKey(key)) {
        Logger(Logger::SeverityError)
                << "static QAction* Kelvora::Configurator::ActionManager::createAction(const QString&, const QIcon&)"
                   ": trying to create action with duplicate key";
        if (s_duplicateKeyAsserts)
            Q_ASSERT_X(false, "ActionManager::createAction", "duplicate action key");
        return existing;
    }
    auto *action = new QAction(instance());
    action->setObjectName(key);
    action->setIcon(icon);
    m_actions.append(action);
    return action;
}

QAction *ActionManager::getActionByKey(const QString &key)
{
    // Goes by the object name, so an action renamed after its creation is no longer found.
    // as_const keeps the loop from detaching the shared list.
    for (QAction *action : std::as_const(m_actions)) {
        if (action->objectName() == key)
            return action;
    }
    return nullptr;
}

QList<QAction *> ActionManager::actions()
{
    return m_actions;
}

void ActionManager::setDuplicateKeyAsserts(bool asserts)
{
    s_duplicateKeyAsserts = asserts;
}

void ActionManager::removeAllActions()
{
    // The list is emptied before the actions are deleted, so that code run by their destroyed()
    // signals cannot find a half-deleted action by its key. Pointers handed out earlier are
    // invalid afterwards.
    const QList<QAction *> actions = m_actions;
    m_actions.clear();
    qDeleteAll(actions);
}

// Each call sets one action of its own, so their order does not matter. A null configurator is
// allowed and disables all of these actions.
void ActionManager::updateActionStates(const AdminConfigurator *configurator)
{
    updateAddDeviceAction(configurator);
    updateRemoveAllAction(configurator);
    updateRemoveDeviceAction(configurator);
    updateMoveDownAction(configurator);
    updateMoveUpAction(configurator);
    updateSaveAsConfig(configurator);
    updateActivateConfig(configurator);
    updateSaveConfigAction(configurator);
}

namespace {

// Without a configurator or a tree the answer is None, as if nothing were selected.
DevicesTreeModel::NodeType selectedNode(const AdminConfigurator *configurator)
{
    if (!configurator || !configurator->devicesTree())
        return DevicesTreeModel::None;
    return configurator->devicesTree()->selectedNodeType();
}

const DeviceTableView *table(const AdminConfigurator *configurator)
{
    return configurator ? configurator->devicesTable() : nullptr;
}

// Whether moving the selection towards one end is possible: two devices at least, one
// selected at least, and the device at that end not among the selected.
bool canMove(const AdminConfigurator *configurator, bool up)
{
    const DeviceTableView *view = table(configurator);
    if (!view || view->devicesCount() < 2 || !view->hasSelectedDevice())
        return false;
    QList<int> selected;
    view->selectedDevices(selected);
    const auto &devices = view->devices();
    // first() and last() must not be called on an empty list.
    if (devices.isEmpty())
        return false;
    const Devices::BaseDeviceProperties *end = up ? devices.first() : devices.last();
    // With devices 4, 7 and 9 in this order and 7 and 9 selected, moving up is possible because 4
    // is not selected; moving down is not, because 9 already stands at the end.
    return end && !selected.contains(end->m_id);
}

// A key without an action is passed over, so the states can be updated before every action has
// been created.
void setEnabled(const QString &key, bool enabled)
{
    if (QAction *action = ActionManager::getActionByKey(key))
        action->setEnabled(enabled);
}

} // namespace

// Devices can be added at the plant list and at the node types from NodeLights to NodeLoad. The
// range relies on the order of the enum: a type inserted between the two enables the action as
// well.
void ActionManager::updateAddDeviceAction(const AdminConfigurator *configurator)
{
    const DevicesTreeModel::NodeType node = selectedNode(configurator);
    setEnabled(DEVICES_ADD_ACTION,
               node == DevicesTreeModel::NodePlantList ||
                       (node >= DevicesTreeModel::NodeLights && node <= DevicesTreeModel::NodeLoad));
}

// Enabled when the table has rows, or when the plant list is selected and the project has web
// servers; the second case does not depend on the table.
void ActionManager::updateRemoveAllAction(const AdminConfigurator *configurator)
{
    const DeviceTableView *view = table(configurator);
    const Devices::Configuration *project = configurator ? configurator->configuration() : nullptr;
    const bool enabled = (view && view->devicesCount() > 0) ||
            (project && selectedNode(configurator) == DevicesTreeModel::NodePlantList &&
             !project->webServers().isEmpty());
    setEnabled(DEVICES_REMOVE_ALL_ACTION, enabled);
}

// A selected plant node can be removed by itself, without a selected device in the table.
void ActionManager::updateRemoveDeviceAction(const AdminConfigurator *configurator)
{
    const DeviceTableView *view = table(configurator);
    setEnabled(DEVICES_REMOVE_ACTION, selectedNode(configurator) == DevicesTreeModel::NodePlant ||
                                              (view && view->hasSelectedDevice()));
}

void ActionManager::updateMoveDownAction(const AdminConfigurator *configurator)
{
    setEnabled(DEVICES_MOVE_DOWN_ACTION, canMove(configurator, false));
}

void ActionManager::updateMoveUpAction(const AdminConfigurator *configurator)
{
    setEnabled(DEVICES_MOVE_UP_ACTION, canMove(configurator, true));
}

// An open project is enough here, with or without changes, unlike updateSaveConfigAction().
void ActionManager::updateSaveAsConfig(const AdminConfigurator *configurator)
{
    setEnabled(CONFIG_SAVE_AS_ACTION, configurator && configurator->configuration());
}

void ActionManager::updateActivateConfig(const AdminConfigurator *configurator)
{
    setEnabled(CONFIG_ACTIVATE_ACTION, configurator && configurator->configuration());
}

// Needs changes in the project, so it has to run again after an edit and after a save.
void ActionManager::updateSaveConfigAction(const AdminConfigurator *configurator)
{
    const Devices::Configuration *project = configurator ? configurator->configuration() : nullptr;
    setEnabled(CONFIG_SAVE_ACTION, project && project->hasChanges());
}

} // namespace Configurator
} // namespace Kelvora
