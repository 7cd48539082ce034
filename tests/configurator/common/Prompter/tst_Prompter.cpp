/*
 * Drives Prompter's questions and file choosers as a user would, with real dialogs on the screen.
 * A call to Prompter blocks until its dialog is closed, so a timer started beforehand, or a helper
 * object, finds the open dialog and answers it. What was seen meanwhile is kept in local variables
 * and compared once the call has returned. One test sets an environment variable instead, under
 * which Prompter writes its questions to a file and shows no box.
 */
#include "configurator/common/Prompter.h"

#include "ButtonIconsStyle.h"
#include "ChooserAnswer.h"
#include "DrawnText.h"
#include "ProgramCatalogs.h"

#include "utilities/Globals.h"
#include "utilities/Localization/RightToLeftStyle.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Kelvora::Configurator::Prompter;
using TestSupport::DrawnText;

namespace {

// Clicks the button of this text, or closes the box with Escape for "".
void answer(QMessageBox *box, const QString &button)
{
    // The empty text stands for closing the box without choosing a button.
    if (button.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // The text has to match the button's label exactly. If no button carries it, nothing is
    // clicked and the box stays open, so the Prompter call that waits for it does not return.
    for (QAbstractButton *shown : box->buttons()) {
        if (shown->text() == button)
            shown->click();
    }
}

} // namespace

class tst_Prompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void realBoxShowsPlainTextAndTellsTheButton_data();
    void realBoxShowsPlainTextAndTellsTheButton();
    void recordingAnswersWithTheDefault();
    void defaultSuffixOfAFilter_data();
    void defaultSuffixOfAFilter();
    void saveDialogAddsTheSuffix_data();
    void saveDialogAddsTheSuffix();
    void choosersInEveryLanguage_data();
    void choosersInEveryLanguage();
    void choosersOpenInAnExistingFolder_data();
    void choosersOpenInAnExistingFolder();
};

void tst_Prompter::initTestCase()
{
    // Qt's dialogs' buttons carry icons, as on an X11 desktop; the program's style over it.
    TestSupport::ButtonIconsStyle::install();
    Kelvora::Utilities::Localization::RightToLeftStyle::install();
}

void tst_Prompter::realBoxShowsPlainTextAndTellsTheButton_data()
{
    QTest::addColumn<QString>("click"); // "" closes the box with Escape
    QTest::addColumn<int>("result");
    QTest::newRow("first") << "Yes" << 0;
    QTest::newRow("second") << "No" << 1;
    // Escape has to count as No, so that closing the box does not confirm what was asked.
    QTest::newRow("escape") << QString() << 1;
}

void tst_Prompter::realBoxShowsPlainTextAndTellsTheButton()
{
    QFETCH(QString, click);
    QFETCH(int, result);
    // The device's name holds markup on purpose: read as rich text, the box would show a bold Hall
    // and lose the tags.
    const QString text = QStringLiteral("Are you sure you want to delete \"<b>Hall</b>\" device?");
    // Stays false if askYesNo returns without having shown a box, which the result alone would not
    // tell.
    bool seen = false;
    QString shown;
    // Starts on a value other than the expected one, so the comparison with PlainText cannot pass
    // unless the box was read.
    Qt::TextFormat format = Qt::AutoText;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, so that a later tick does not answer a box that is still
        // closing.
        poll.stop();
        seen = true;
        shown = box->text();
        format = box->textFormat();
        answer(box, click);
    });
    poll.start();
    const bool yes = Prompter::askYesNo(nullptr, QStringLiteral("SentrelAdmin"), text);
    QVERIFY(seen);
    QCOMPARE(shown, text);
    QCOMPARE(format, Qt::PlainText);
    // The row gives the index of the button: 0 is Yes, 1 is No, and Escape is expected to give 1
    // as well.
    QCOMPARE(yes, result == 0);
}

// With the variable set, askYesNo answers yes and the open chooser gives an empty name, both at
// once. No timer runs here, so a dialog that did open would hold the test up.
void tst_Prompter::recordingAnswersWithTheDefault()
{
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("boxes.txt"));
    qputenv(Prompter::RECORD_ENVIRONMENT_VARIABLE, record.toLocal8Bit());
    QVERIFY(Prompter::askYesNo(nullptr, QStringLiteral("Title"), QStringLiteral("Two\nlines")));
    QVERIFY(Prompter::instance()->getOpenFileName(nullptr, QString(), QString(), QString()).isEmpty());
    // The variable counts for the whole process and the tests that follow need real dialogs.
    qunsetenv(Prompter::RECORD_ENVIRONMENT_VARIABLE);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A question takes one line of the file: title, tab, text, with the line break inside the text
    // turned into a space. The chooser leaves no line of its own.
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("Title\tTwo lines\n"));
}

// A suffix comes out only when the first filter has a single pattern and what follows its "*." is
// plain: no wildcard and no second dot. Any other filter gives an empty suffix, and then none is
// to be added.
void tst_Prompter::defaultSuffixOfAFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("one pattern") << "*.sxprj" << "sxprj";
    QTest::newRow("named") << "Projects (*.sxprj)" << "sxprj";
    QTest::newRow("the first of several filters") << "Projects (*.sxprj);;All files (*)" << "sxprj";
    QTest::newRow("two patterns") << "Images (*.png *.jpg)" << "";
    QTest::newRow("any file") << "*" << "";
    QTest::newRow("a wildcard suffix") << "*.sx*" << "";
    QTest::newRow("a double suffix") << "*.tar.gz" << "";
    QTest::newRow("none") << "" << "";
}

void tst_Prompter::defaultSuffixOfAFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QCOMPARE(Prompter::defaultSuffix(filter), suffix);
}

// The lists are scripts: each showing of the dialog takes the next typed name, an empty one
// cancelling it, and each question takes the next answer. The test also checks that typed names
// and answers are used up.
void tst_Prompter::saveDialogAddsTheSuffix_data()
{
    QTest::addColumn<QStringList>("existing"); // files already in the folder
    QTest::addColumn<QStringList>("typed");    // one name per showing of the dialog
    QTest::addColumn<QStringList>("answers");  // one answer per question about replacing
    QTest::addColumn<QString>("result");       // the name given back, in the folder
    QTest::addColumn<QStringList>("asked");    // the files the questions named
    const QStringList none;
    QTest::newRow("no suffix") << none << QStringList{"my-home"} << none << "my-home.sxprj" << none;
    QTest::newRow("the suffix") << none << QStringList{"my-home.sxprj"} << none << "my-home.sxprj" << none;
    QTest::newRow("dots and the suffix") << none << QStringList{"My.Home.sxprj"} << none << "My.Home.sxprj" << none;
    // A name that already has a suffix keeps it: "home.xml" does not become "home.xml.sxprj".
    QTest::newRow("another suffix") << none << QStringList{"home.xml"} << none << "home.xml" << none;
    // Whether to ask is decided on the completed name. "my-home" exists, but "my-home.sxprj" is
    // what will be written and is not there, so no question comes.
    QTest::newRow("a file without the suffix exists")
            << QStringList{"my-home"} << QStringList{"my-home"} << none << "my-home.sxprj" << none;
    QTest::newRow("replaced")
            << QStringList{"my-home.sxprj"} << QStringList{"my-home"} << QStringList{"Yes"} << "my-home.sxprj"
            << QStringList{"my-home.sxprj"};
    // Typed in full, the name exists from the start, and still there may be just one question
    // about it, not one from the dialog and a second from Prompter.
    QTest::newRow("typed in full and replaced")
            << QStringList{"my-home.sxprj"} << QStringList{"my-home.sxprj"} << QStringList{"Yes"}
            << "my-home.sxprj" << QStringList{"my-home.sxprj"};
    QTest::newRow("not replaced, another name")
            << QStringList{"my-home.sxprj"} << QStringList{"my-home", "other"} << QStringList{"No"}
            << "other.sxprj" << QStringList{"my-home.sxprj"};
    // The first "my-home" is asked about and Escape refuses it; the dialog comes back, the same
    // name is typed again and Yes accepts it. So two questions name the same file.
    QTest::newRow("not replaced, escape")
            << QStringList{"my-home.sxprj"} << QStringList{"my-home", "my-home"} << QStringList{"", "Yes"}
            << "my-home.sxprj" << QStringList{"my-home.sxprj", "my-home.sxprj"};
    QTest::newRow("cancelled") << none << QStringList{""} << none << "" << none;
}

// The real dialog, answered as a user would: a name typed into it and the Save key, then
// each question about replacing a file answered.
void tst_Prompter::saveDialogAddsTheSuffix()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, answers);
    QFETCH(QString, result);
    QFETCH(QStringList, asked);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &name : existing) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList dialogs;
    QStringList questions;
    // QVERIFY in the timer's lambda would leave only the lambda, not the test, so a fault found
    // there is noted here and checked after the call.
    QString failure;
    // Each showing is answered once: the dialog comes back as the same widget.
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&]() {
        QWidget *shown = QApplication::activeModalWidget();
        if (!shown || !shown->isVisible()) {
            // With no modal window on the screen the memory is cleared, so that the same dialog
            // widget, shown again after a refused name, counts as a new showing.
            answered = nullptr;
            return;
        }
        if (shown == answered)
            return;
        answered = shown;
        if (auto *dialog = qobject_cast<QFileDialog *>(shown)) {
            dialogs.append(dialog->windowTitle());
            // The dialog is rejected here so that getSaveFileName returns and the failure can be
            // reported, instead of the test waiting on an open dialog.
            if (typed.isEmpty()) {
                failure = QStringLiteral("the dialog was shown once too often");
                dialog->reject();
                return;
            }
            const QString name = typed.takeFirst();
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // of the platform has no such child.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!edit) {
                failure = QStringLiteral("the dialog has no name field");
                dialog->reject();
                return;
            }
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(shown);
        if (!box)
            return;
        questions.append(box->text());
        // When the answers have run out, Escape closes the box; the extra question then shows up
        // in the comparison of the questions below.
        answer(box, answers.isEmpty() ? QString() : answers.takeFirst());
    });
    poll.start();
    const QString fileName = Prompter::instance()->getSaveFileName(
            nullptr, QStringLiteral("Save Configuration"), folder.path(), QStringLiteral("*.sxprj"));
    poll.stop();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // An empty expected name means cancelled. It is handled apart because filePath of an empty
    // name gives the folder itself, not an empty string.
    QCOMPARE(fileName, result.isEmpty() ? QString() : folder.filePath(result));
    // A name left over means that the dialog was shown fewer times than the row foresees.
    QVERIFY2(typed.isEmpty(), "the dialog was not shown again after a name was refused");
    QVERIFY(answers.isEmpty());
    // The question names the file without its folder, so the rows can hold bare names.
    QStringList expected;
    for (const QString &name : asked)
        expected.append(name + QStringLiteral(" already exists.\nDo you want to replace it?"));
    QCOMPARE(questions, expected);
    for (const QString &title : dialogs)
        QCOMPARE(title, QStringLiteral("Save Configuration"));
}

void tst_Prompter::choosersInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("save");
    // Five languages, each once for opening and once for saving, make ten rows. Arabic is the one
    // that lays the dialogs out right to left.
    for (const char *language : {"en", "de", "fr", "it", "ar"}) {
        QTest::addRow("%s, open", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, save", language) << QString::fromLatin1(language) << true;
    }
}

// The project choosers (Qt's own) over the main window in every language, right to left
// too: the folder they look in reads left to right, every button of the chooser and of the
// question about replacing a file draws its label whole, beside its icon, centred; the
// question names the file as it reads.
void tst_Prompter::choosersInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, save);
    const ProgramCatalogs catalogs(QStringLiteral("SentrelAdmin"));
    ProgramCatalogs::use(language);
    const Qt::LayoutDirection direction
            = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    // The new direction may arrive through events, so the test waits for it before a chooser is
    // opened.
    QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A project named for its year: "2024.sxprj" laid out right to left reads "sxprj.2024".
    const QString existing = folder.filePath(QStringLiteral("2024.sxprj"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The main window's style sheet reaches its dialogs.
    QMainWindow window;
    window.setStyleSheet(QStringLiteral("QMainWindow { background: rgb(240, 240, 240); } "
                                        "QMenuBar { color: black; }"));
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int choosers = 0;
    QString lookIn;
    QStringList lookInDrawn;
    QStringList directions;
    QStringList faults;
    QStringList questions;
    QStringList questionTexts;
    QStringList questionStarts; // what the line naming the file starts with
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&]() {
        QWidget *shown = QApplication::activeModalWidget();
        // Unlike the save test above, nothing is cleared between showings. None is needed: the
        // question box comes between the two showings of the save chooser and takes its place in
        // this pointer.
        if (!shown || !shown->isVisible() || shown == answered)
            return;
        answered = shown;
        if (shown->layoutDirection() != direction)
            directions.append(QString::fromLatin1(shown->metaObject()->className()));
        // Runs on every window the timer meets, so both the chooser's buttons and those of the
        // question are checked.
        faults += DrawnText::buttonLabelFaults(shown);
        if (auto *chooser = qobject_cast<QFileDialog *>(shown)) {
            // The save chooser comes back after its question was refused. Rejecting it then ends
            // the call with an empty name; without this the same file would be asked about again.
            if (++choosers > 1) {
                chooser->reject();
                return;
            }
            // Read while the chooser is on the screen, before accept closes it.
            if (auto *combo = chooser->findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
                lookIn = combo->currentText();
                lookInDrawn = DrawnText(combo).lines();
            }
            if (auto *edit = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(QStringLiteral("2024.sxprj"));
            // QFileDialog's own accept is protected, while QDialog's is public. The call is
            // virtual, so the file dialog's version still runs.
            static_cast<QDialog *>(chooser)->accept();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(shown)) {
            // The object name that Qt gives to the label with a message box's text. The label is
            // what gets measured, since box->text() tells only what was set and not how it is
            // drawn.
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                const DrawnText drawn(label);
                questions += drawn.lines();
                questionStarts += drawn.firstRunsOfLines(QStringLiteral("2024.sxprj"), direction);
            }
            questionTexts += box->text();
            // Refuses the replacement, which brings the save chooser back for its second showing.
            box->reject();
        }
    });
    poll.start();
    const QString chosen = save
            ? Prompter::instance()->getSaveFileName(&window, QStringLiteral("Save Configuration"),
                      folder.path(), QStringLiteral("*.sxprj"))
            : Prompter::instance()->getOpenFileName(&window, QStringLiteral("Open configuration"),
                      folder.path(), QStringLiteral("*.sxprj"));
    poll.stop();

    // Chosen, or asked about and not replaced, the chooser shown again and left.
    QCOMPARE(chosen, save ? QString() : existing);
    QCOMPARE(choosers, save ? 2 : 1);
    QCOMPARE(lookIn, QDir(folder.path()).absolutePath());
    // The folder's path must be drawn as a single line that reads the same as the text of the
    // combo box, in a right to left layout too.
    QCOMPARE(lookInDrawn, QStringList {lookIn});
    QVERIFY2(directions.isEmpty(), qPrintable(directions.join(QLatin1Char(' '))));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (save) {
        QCOMPARE(questionTexts.size(), 1);
        // The question names the file as it reads and, when it starts with the name
        // ("2024.sxprj already exists."), reads in the language's direction from there.
        QVERIFY2(!questions.isEmpty() && questions.first().contains(QStringLiteral("2024.sxprj")),
                qPrintable(questions.join(QLatin1Char('|'))));
        QCOMPARE(questionStarts.size(), 1);
        QVERIFY2(questionStarts.first().startsWith(QStringLiteral("2024.sxprj")),
                qPrintable(questionStarts.first()));
    }
}

void tst_Prompter::choosersOpenInAnExistingFolder_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("start");  // below the test folder, which holds "house.sxprj"
    QTest::addColumn<QString>("shownIn"); // the folder the chooser shows, below the test folder
    QTest::addColumn<QString>("name");   // what its name field holds
    QTest::newRow("open, an existing folder") << false << "" << "" << "";
    QTest::newRow("open, a missing folder") << false << "documents" << "" << "";
    QTest::newRow("open, missing folders") << false << "documents/projects/2024" << "" << "";
    // The test makes the folder "sub" but not "documents", so the search upwards has to stop at
    // "sub" and not go on to the test folder.
    QTest::newRow("open, a missing folder in an existing one") << false << "sub/documents" << "sub" << "";
    QTest::newRow("save, an existing folder") << true << "" << "" << "";
    QTest::newRow("save, a name in an existing folder") << true << "my-home.sxprj" << "" << "my-home.sxprj";
    // The proposed path falls apart: the missing folder "documents" is dropped in favour of the
    // one above it, while the name "my-home.sxprj" stays in the name field.
    QTest::newRow("save, a name in a missing folder") << true << "documents/my-home.sxprj" << "" << "my-home.sxprj";
    QTest::newRow("save, a name in missing folders") << true << "documents/projects/my-home.sxprj" << ""
                                                      << "my-home.sxprj";
}

// A chooser whose start folder is not there opens in the nearest folder above it that is,
// its name field empty (a save chooser keeps the name it proposes) and its Open or Save
// key usable there; no folder is made for it.
void tst_Prompter::choosersOpenInAnExistingFolder()
{
    QFETCH(bool, save);
    QFETCH(QString, start);
    QFETCH(QString, shownIn);
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("sub")));
    // For an empty shownIn this is the test folder itself, for "sub" the folder made just above.
    const QString shownFolder = QDir(QDir(folder.path()).filePath(shownIn)).absolutePath();
    // The open chooser needs a file to choose in whichever folder it ends up in. When both paths
    // are the same, the one file is simply opened twice.
    for (const QString &existing : {folder.filePath(QStringLiteral("house.sxprj")),
                                    QDir(shownFolder).filePath(QStringLiteral("house.sxprj"))}) {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Taken after the files and "sub" were made and before the chooser runs, so a difference at
    // the end can come only from the chooser.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // A project of that folder typed in (a new one to save): the key takes it.
    const QString typed = save ? QStringLiteral("new.sxprj") : QStringLiteral("house.sxprj");
    // Has to exist before the call below, which blocks until the chooser has been answered. It
    // keeps what the chooser showed for the checks afterwards.
    const ChooserAnswer answer(typed);
    const QString start0 = QDir(folder.path()).filePath(start);
    const QString chosen = save
            ? Prompter::instance()->getSaveFileName(nullptr, QStringLiteral("Save Configuration"), start0,
                                                    QStringLiteral("*.sxprj"))
            : Prompter::instance()->getOpenFileName(nullptr, QStringLiteral("Open configuration"), start0,
                                                    QStringLiteral("*.sxprj"));
    QVERIFY(answer.shown());
    QCOMPARE(answer.folder(), shownFolder);
    QCOMPARE(answer.name(), name);
    QVERIFY(answer.keyEnabled());
    QCOMPARE(chosen, QDir(shownFolder).filePath(typed));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The listing above does not look into "sub", where a "documents" folder made for the row that
    // starts in "sub/documents" would go unnoticed.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("sub"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(tst_Prompter)
#include "tst_Prompter.moc"
