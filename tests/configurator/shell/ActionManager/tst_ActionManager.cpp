/*
 * Checks how ActionManager registers QActions under text keys, what a second registration of the
 * same key gives, and which actions are on when there is no editor. The registry is static and
 * outlives a test, so cleanup empties it and turns the duplicate-key assert on again after each
 * one.
 */
#include "configurator/shell/ActionManager.h"
#include "log/Logger.h"

#include <QAction>
#include <QTest>

using Kelvora::Configurator::ActionManager;
using Kelvora::Log::Logger;

class tst_ActionManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void registersUnderTheKeyText();
    void duplicateKeyIsRefusedLoudlyAndGivesTheRegisteredAction();
    void rulesWithoutActionsOrEditorDoNothing();
};

void tst_ActionManager::cleanup()
{
    ActionManager::removeAllActions();
    ActionManager::setDuplicateKeyAsserts(true);
}

void tst_ActionManager::registersUnderTheKeyText()
{
    QAction *add = ActionManager::createAction(ActionManager::DEVICES_ADD_ACTION, QIcon());
    QVERIFY(add);
    QCOMPARE(add->objectName(), QStringLiteral("ADD_DEVICE_ACTION"));
    QCOMPARE(ActionManager::getActionByKey(QStringLiteral("ADD_DEVICE_ACTION")), add);
    // The constant's name is not the key: DEVICES_ADD_ACTION holds "ADD_DEVICE_ACTION", and an
    // unknown key gives a null pointer.
    QCOMPARE(ActionManager::getActionByKey(QStringLiteral("DEVICES_ADD_ACTION")), nullptr);
    QAction *save = ActionManager::createAction(ActionManager::CONFIG_SAVE_ACTION, QIcon());
    QCOMPARE(save->objectName(), QStringLiteral("SAVE_CONFIG_ACTION"));
    QCOMPARE(ActionManager::actions(), (QList<QAction *>{add, save}));
}

void tst_ActionManager::duplicateKeyIsRefusedLoudlyAndGivesTheRegisteredAction()
{
    QStringList lines;
    Logger::setSink([&lines](int severity, const QString &text, const QString &) {
        if (severity == Logger::SeverityError)
            lines.append(text);
    });
    // With the assert on, the second createAction would stop the test before its return value
    // could be checked.
    ActionManager::setDuplicateKeyAsserts(false);
    QAction *first = ActionManager::createAction(ActionManager::DEVICES_ADD_ACTION, QIcon());
    first->setText(QStringLiteral("Add"));
    QAction *second = ActionManager::createAction(ActionManager::DEVICES_ADD_ACTION, QIcon());
    // The sink holds a reference to the local list, so it is taken out before the list goes away.
    Logger::setSink(nullptr);
    QCOMPARE(second, first);
    QCOMPARE(first->text(), QStringLiteral("Add"));
    QCOMPARE(ActionManager::actions().size(), 1);
    QCOMPARE(lines, QStringList{"static QAction* Kelvora::Configurator::ActionManager::createAction(const QString&, const QIcon&): trying to create action with duplicate key"});
}

void tst_ActionManager::rulesWithoutActionsOrEditorDoNothing()
{
    // Called while nothing is registered yet: neither the absent actions nor the null editor may
    // be touched.
    ActionManager::updateActionStates(nullptr);
    QAction *save = ActionManager::createAction(ActionManager::CONFIG_SAVE_ACTION, QIcon());
    QAction *open = ActionManager::createAction(ActionManager::CONFIG_OPEN_ACTION, QIcon());
    ActionManager::updateActionStates(nullptr);
    QVERIFY(!save->isEnabled());
    QVERIFY(open->isEnabled());
}

QTEST_MAIN(tst_ActionManager)
#include "tst_ActionManager.moc"
