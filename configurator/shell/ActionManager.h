#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

class QAction;

namespace Kelvora {
namespace Configurator {

class AdminConfigurator;

/*
 * The process-wide registry of the configurator's shared actions, each known by a key
 * that is also its object name, and the rules that enable them from what the editor
 * shows and selects.
 *
 * A key registers once. A second registration is a programming error: it fails an
 * assertion in a debug build and writes an error line in a release build, and in both
 * the caller gets the action already registered, never null.
 */
class ActionManager : private QObject
{
    Q_OBJECT

public:
    static const QString DEVICES_ADD_ACTION;
    static const QString DEVICES_REMOVE_ACTION;
    static const QString DEVICES_REMOVE_ALL_ACTION;
    static const QString DEVICES_MOVE_UP_ACTION;
    static const QString DEVICES_MOVE_DOWN_ACTION;
    static const QString CONFIG_SAVE_ACTION;
    static const QString CONFIG_SAVE_AS_ACTION;
    static const QString CONFIG_NEW_ACTION;
    static const QString CONFIG_OPEN_ACTION;
    static const QString CONFIG_LOAD_ACTION;
    static const QString CONFIG_ACTIVATE_ACTION;
    static const QString IMPORT_DATA_ACTION;
    static const QString EXIT_ACTION;
    static const QString ABOUT_ACTION;
    static const QString BRAND_SITE_ACTION;
    static const QString CHECK_FOR_UPDATE_ACTION;

    static ActionManager *instance();
    static QAction *createAction(const QString &key, const QIcon &icon);
    static QAction *getActionByKey(const QString &key);
    static QList<QAction *> actions();

    // Whether a duplicate key fails an assertion (debug builds only); tests turn it off
    // to see the release behaviour.
    static void setDuplicateKeyAsserts(bool asserts);
    // Deletes every registered action, so that a test can build a second window.
    static void removeAllActions();

    static void updateActionStates(const AdminConfigurator *configurator);
    static void updateAddDeviceAction(const AdminConfigurator *configurator);
    static void updateRemoveAllAction(const AdminConfigurator *configurator);
    static void updateRemoveDeviceAction(const AdminConfigurator *configurator);
    static void updateMoveDownAction(const AdminConfigurator *configurator);
    static void updateMoveUpAction(const AdminConfigurator *configurator);
    static void updateSaveAsConfig(const AdminConfigurator *configurator);
    static void updateActivateConfig(const AdminConfigurator *configurator);
    static void updateSaveConfigAction(const AdminConfigurator *configurator);

private:
    ActionManager();

    static QList<QAction *> m_actions;
    static bool s_duplicateKeyAsserts;
};

} // namespace Configurator
} // namespace Kelvora
