/*
 * Checks which window has the keyboard after a KeyboardHandBack goes out of scope. Two windows are
 * shown for each row, and the second one, standing in for a dialog, is made active. The test then
 * creates the hand-back for the first window, lets one thing happen meanwhile and ends the scope.
 * The active window is compared once it has settled and again a little later.
 */
#include "SceneTestSupport.h"

#include "gadget/shell/KeyboardHandBack.h"

#include <QApplication>
#include <QQuickWidget>
#include <QTest>

#include <memory>

using Kelvora::DeviceControl::KeyboardHandBack;
using SceneTestSupport::TestSceneWindow;

class tst_KeyboardHandBack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SceneTestSupport::initialize(); }
    void init();
    void cleanup();
    void givenBackWhenTheDialogCloses_data();
    void givenBackWhenTheDialogCloses();

private:
    std::unique_ptr<TestSceneWindow> m_gadget;
    std::unique_ptr<TestSceneWindow> m_other;
};

void tst_KeyboardHandBack::init()
{
    m_gadget = std::make_unique<TestSceneWindow>();
    m_other = std::make_unique<TestSceneWindow>();
    m_gadget->showTo();
    m_other->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_gadget.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_other.get()));
    // The dialog (here: another window) has the keyboard.
    m_other->activateWindow();
    // Activation goes through the window system and arrives later, so it is waited for. Without
    // this the hand-back could be made while the gadget is still active, and the rows would prove
    // nothing.
    QTRY_COMPARE(QApplication::activeWindow(), m_other.get());
}

void tst_KeyboardHandBack::cleanup()
{
    m_gadget.reset();
    m_other.reset();
}

void tst_KeyboardHandBack::givenBackWhenTheDialogCloses_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("keyboard"); // the window active afterwards
    QTest::newRow("nothing") << QString() << QStringLiteral("gadget");
    QTest::newRow("another window given the keyboard") << QStringLiteral("give other") << QStringLiteral("other");
    QTest::newRow("a nested box handed it back") << QStringLiteral("nested") << QStringLiteral("other");
    QTest::newRow("the window hidden") << QStringLiteral("hide") << QStringLiteral("other");
    QTest::newRow("the window gone") << QStringLiteral("delete") << QStringLiteral("other");
}

// Made before a dialog runs, the hand-back gives the keyboard to its window, with the
// scene taking the keys, unless something gave it to a window meanwhile.
void tst_KeyboardHandBack::givenBackWhenTheDialogCloses()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, keyboard);
    {
        // The hand-back acts when it is destroyed, at the end of this block, which stands for the
        // dialog's closing.
        const KeyboardHandBack handBack(m_gadget->view()); // any widget of the window
        if (meanwhile == QLatin1String("give other")) {
            KeyboardHandBack::giveTo(m_other.get());
        } else if (meanwhile == QLatin1String("nested")) {
            // Destroyed at once, at the end of this branch, it gives the keyboard to the other
            // window; the outer hand-back must then leave it there.
            const KeyboardHandBack inner(m_other.get());
        } else if (meanwhile == QLatin1String("hide")) {
            m_gadget->hide();
        } else if (meanwhile == QLatin1String("delete")) {
            // The outer hand-back now outlives its window and has to notice that when it is
            // destroyed.
            m_gadget.reset();
        }
    }
    // In the "delete" row m_gadget is null here, but that row expects the other window, so the
    // null pointer is not taken.
    QWidget *expected = keyboard == QLatin1String("gadget") ? static_cast<QWidget *>(m_gadget.get()) : m_other.get();
    QTRY_COMPARE(QApplication::activeWindow(), expected);
    if (keyboard == QLatin1String("gadget"))
        QTRY_COMPARE(QApplication::focusWidget(), m_gadget->view());
    // And it stays there.
    QTest::qWait(100);
    QCOMPARE(QApplication::activeWindow(), expected);
}

QTEST_MAIN(tst_KeyboardHandBack)
#include "tst_KeyboardHandBack.moc"
