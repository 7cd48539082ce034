#include "utilities/KeyboardHandBack.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using Kelvora::Utilities::KeyboardHandBack;

namespace {

// A window whose keys go to a field of its own (as a scene window's go to its view), with
// a button beside it that the hand-back is made from.
class TestWindow : public QWidget
{
public:
    TestWindow()
    {
        auto *layout = new QVBoxLayout(this);
        m_field = new QLineEdit(this);
        m_button = new QPushButton(QStringLiteral("button"), this);
        layout->addWidget(m_field);
        layout->addWidget(m_button);
        setFocusProxy(m_field);
        resize(200, 100);
    }
    QLineEdit *field() const { return m_field; }
    QPushButton *button() const { return m_button; }

private:
    QLineEdit *m_field;
    QPushButton *m_button;
};

} // namespace

class tst_KeyboardHandBack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void givenBackWhenTheDialogCloses_data();
    void givenBackWhenTheDialogCloses();
    void givenBackWhenAShownDialogCloses_data();
    void givenBackWhenAShownDialogCloses();

private:
    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<TestWindow> m_other;
};

void tst_KeyboardHandBack::init()
{
    m_window = std::make_unique<TestWindow>();
    m_other = std::make_unique<TestWindow>();
    m_window->show();
    m_other->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_other.get()));
    // The dialog (here: another window) has the keyboard.
    m_other->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_other.get());
}

void tst_KeyboardHandBack::cleanup()
{
    m_window.reset();
    m_other.reset();
}

void tst_KeyboardHandBack::givenBackWhenTheDialogCloses_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("keyboard"); // the window active afterwards
    QTest::newRow("nothing") << QString() << QStringLiteral("window");
    QTest::newRow("another window given the keyboard") << QStringLiteral("give other") << QStringLiteral("other");
    QTest::newRow("a nested box handed it back") << QStringLiteral("nested") << QStringLiteral("other");
    QTest::newRow("a box on a dialog that closed") << QStringLiteral("nested, closed") << QStringLiteral("window");
    QTest::newRow("the window hidden") << QStringLiteral("hide") << QStringLiteral("other");
    QTest::newRow("the window gone") << QStringLiteral("delete") << QStringLiteral("other");
}

// Made before a dialog runs, the hand-back gives the keyboard to its window, with the
// window's focus proxy taking the keys, unless something gave it meanwhile to a window
// that is still shown.
void tst_KeyboardHandBack::givenBackWhenTheDialogCloses()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, keyboard);
    {
        const KeyboardHandBack handBack(m_window->button()); // any widget of the window
        if (meanwhile == QLatin1String("give other")) {
            KeyboardHandBack::giveTo(m_other.get());
        } else if (meanwhile == QLatin1String("nested")) {
            const KeyboardHandBack inner(m_other.get());
        } else if (meanwhile == QLatin1String("nested, closed")) {
            // A box on the dialog (here: the other window) gave the keyboard back to the
            // dialog, and then the dialog closed.
            {
                const KeyboardHandBack inner(m_other.get());
            }
            m_other->hide();
        } else if (meanwhile == QLatin1String("hide")) {
            m_window->hide();
        } else if (meanwhile == QLatin1String("delete")) {
            m_window.reset();
        }
    }
    QWidget *expected = keyboard == QLatin1String("window") ? static_cast<QWidget *>(m_window.get()) : m_other.get();
    QTRY_COMPARE(QApplication::activeWindow(), expected);
    if (keyboard == QLatin1String("window"))
        QTRY_COMPARE(QApplication::focusWidget(), m_window->field());
    // And it stays there.
    QTest::qWait(100);
    QCOMPARE(QApplication::activeWindow(), expected);
}

void tst_KeyboardHandBack::givenBackWhenAShownDialogCloses_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("hidden") << QStringLiteral("hide");
    QTest::newRow("a box on it first") << QStringLiteral("box");
    QTest::newRow("deleted while shown") << QStringLiteral("delete");
    QTest::newRow("shown twice") << QStringLiteral("twice");
}

// A dialog that is shown rather than run gives the keyboard to the window it was opened
// from when it hides, each time it does.
void tst_KeyboardHandBack::givenBackWhenAShownDialogCloses()
{
    QFETCH(QString, close);
    auto *dialog = new QDialog(m_window->button());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    KeyboardHandBack::whileShown(dialog);
    KeyboardHandBack::whileShown(dialog); // once is enough
    const int rounds = close == QLatin1String("twice") ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        dialog->show();
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        if (close == QLatin1String("box")) {
            const KeyboardHandBack box(dialog);
        }
        if (close == QLatin1String("delete")) {
            delete dialog;
        } else if (round == rounds - 1) {
            dialog->close();
        } else {
            dialog->hide();
            QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        }
    }
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QTRY_COMPARE(QApplication::focusWidget(), m_window->field());
}

QTEST_MAIN(tst_KeyboardHandBack)
#include "tst_KeyboardHandBack.moc"
