/*
 * Checks that file paths stay readable from left to right when the application runs in English or
 * Arabic. The string tests put a path or file name into a sentence, pass it through PathDirection,
 * and compare both the returned string and the text that DrawnText reports from a real label. The
 * last test does the same for the parts of Qt's own file dialog. Each test switches the
 * application's language through useLanguage, waits for the layout direction to follow, and
 * switches back when its guard goes out of scope. The dialog test depends on the folder and file
 * made in initTestCase.
 */
#include "DrawnText.h"

#include "utilities/Localization/PathDirection.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using Kelvora::Utilities::Localization::PathDirection;
using Kelvora::Utilities::Localization::TranslatorsManager;
using TestSupport::DrawnText;

namespace {

// Turns the application to the language (and its direction) until the guard goes.
auto useLanguage(const QString &language)
{
    // This changes the whole application, so widgets and strings that depend on the direction have
    // to be made after the call.
    TranslatorsManager::instance()->updateTranslators(language);
    // The caller must keep the returned guard in a named variable. If the result is dropped, the
    // guard dies at once and the rest of the test runs without the language it asked for. Because
    // it is a scope guard, the reset also happens when a failed check returns early from the test.
    return qScopeGuard([] { TranslatorsManager::instance()->updateTranslators(QString()); });
}

// The expected direction is worked out here independently of the application, so the tests can
// wait for the application to reach it. Arabic is the one language treated as right to left; a row
// in another such language needs a change here too.
Qt::LayoutDirection directionOf(const QString &language)
{
    return language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

class tst_PathDirection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QVERIFY returns from initTestCase on failure, and Qt Test then skips the test functions,
        // so none of them runs against a half-made folder.
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("kits")));
        QFile file(m_folder.filePath(QStringLiteral("house.sxprj")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is irrelevant, but the length gives the size column of the file dialog a
        // number with a unit to draw, a text that could be reordered in a right-to-left layout.
        file.write(QByteArray(11626, 'x'));
    }

    void isolatedPathReadsLeftToRight_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("path");
        const QList<QPair<const char *, QString>> sentences {
            {"en", QStringLiteral("The project file \"%1\" was not opened:")},
            {"ar", QString::fromUtf8("لم يُفتح ملف المشروع «%1»:")}};
        // The paths start or end with characters that have no strong direction, such as a slash or
        // digits, or mix Arabic and Latin names. These are the cases where bidirectional layout
        // would move pieces of an unprotected path: in an Arabic sentence the leading slash of
        // /tmp/kits/ could end up on the other side.
        const QList<QPair<const char *, QString>> paths {
            {"absolute", QStringLiteral("/tmp/kits/truncated.sxprj")},
            {"an Arabic folder", QString::fromUtf8("/home/ana/مشاريع/house.sxprj")},
            {"two Arabic folders", QString::fromUtf8("/home/مشاريع/منزلي/house.sxprj")},
            {"a folder", QStringLiteral("/tmp/kits/")},
            {"a name", QStringLiteral("2024.sxprj")}};
        // Every sentence is combined with every path, giving 2 * 5 = 10 rows, named for example
        // "ar, a folder".
        for (const auto &sentence : sentences) {
            for (const auto &path : paths)
                QTest::addRow("%s, %s", sentence.first, path.first)
                        << QString::fromLatin1(sentence.first) << sentence.second << path.second;
        }
    }

    // A path embedded in a sentence of the language reads left to right as a label shows
    // it, its folders named in Arabic in their order; in a left-to-right language a path of
    // Latin names is as it stands.
    void isolatedPathReadsLeftToRight()
    {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        QFETCH(QString, path);
        const auto restore = useLanguage(language);
        // The wait runs the event loop, so the test also passes if the new direction arrives a
        // little after the switch.
        QTRY_COMPARE(QGuiApplication::layoutDirection(), directionOf(language));
        const QString shown = PathDirection::isolated(path);
        bool arabic = false;
        // DirAL is the Unicode class of Arabic letters. Hebrew letters have the class DirR and
        // would not be found, so a row with a Hebrew folder would need a wider test.
        for (const QChar c : path)
            arabic = arabic || c.direction() == QChar::DirAL;
        if (directionOf(language) == Qt::LeftToRight && !arabic)
            QCOMPARE(shown, path);
        // The label is made after the language switch, so it takes the application's current
        // direction.
        QLabel label(sentence.arg(shown));
        // With the text format fixed, Qt does not guess whether the string is rich text.
        label.setTextFormat(Qt::PlainText);
        label.adjustSize();
        const QStringList lines = DrawnText(&label).lines();
        // A single line is required first, because a wrapped path could not be found whole in the
        // check below.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(path), qPrintable(lines.first()));
    }

    void inText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        // Empty when the text does not mention the path at all; inText() uses that to expect an
        // unchanged text.
        QTest::addColumn<QString>("named"); // what of the path the text names
        const QString path = QStringLiteral("/tmp/kits/truncated.sxprj");
        // The texts are Arabic in both languages. The English rows therefore show that the
        // application's direction, not the script of the message, decides whether marks are added.
        for (const char *language : {"en", "ar"}) {
            QTest::addRow("%s, the path", language)
                    << QString::fromLatin1(language)
                    << QString::fromUtf8("تعذر فتح «%1»: إنه مجلد.").arg(path) << path << path;
            // The full path is still what gets passed to inText(), though the message holds just
            // its last part, so the file name has to be recognised on its own.
            QTest::addRow("%s, its name", language)
                    << QString::fromLatin1(language)
                    << QString::fromUtf8("الملف «%1» غير صالح.").arg(QStringLiteral("truncated.sxprj"))
                    << path << QStringLiteral("truncated.sxprj");
            QTest::addRow("%s, neither", language)
                    << QString::fromLatin1(language) << QString::fromUtf8("لم يُفتح المشروع.") << path
                    << QString();
        }
    }

    // A message that names a path (a reason a project was refused) shows it as isolated()
    // does, where it names it; in a left-to-right language it is as it stands.
    void inText()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QString, named);
        const auto restore = useLanguage(language);
        QTRY_COMPARE(QGuiApplication::layoutDirection(), directionOf(language));
        const QString shown = PathDirection::inText(text, path);
        // Nothing may be added here, and the drawing is not checked: an Arabic sentence in a
        // left-to-right application is outside what this test expects of the layout.
        if (directionOf(language) == Qt::LeftToRight || named.isEmpty()) {
            QCOMPARE(shown, text);
            return;
        }
        // The expected text is built from a copy, since QString::replace changes the string it is
        // called on. For the row with the full path the marks must surround the whole path, not
        // the file name inside it.
        QCOMPARE(shown, QString(text).replace(named, PathDirection::isolated(named)));
        QLabel label(shown);
        label.setTextFormat(Qt::PlainText);
        label.adjustSize();
        const QStringList lines = DrawnText(&label).lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(named), qPrintable(lines.first()));
    }

    void linesInDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");    // %1: the file's name
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rightToLeft"); // the direction that line reads in
        QTest::addColumn<QString>("first");   // what the line that names the file starts with
        // A mark is expected where the line starts with a name whose own direction differs from
        // the line's. A Latin name before an Arabic reason needs one; the same name before an
        // English reason does not, nor does a line that starts with a word of the sentence.
        QTest::addColumn<bool>("marked");     // whether that line is given a mark
        const QString reason = QString::fromUtf8("%1: السطر 31، العمود 0: الملف ليس XML سليم البنية");
        QTest::newRow("ar, a reason that starts with the name")
                << QStringLiteral("ar") << reason << QStringLiteral("truncated.sxprj") << true
                << QStringLiteral("truncated.sxprj") << true;
        QTest::newRow("ar, the reason below the sentence")
                << QStringLiteral("ar") << QString::fromUtf8("لم يُفتح ملف المشروع:\n\n") + reason
                << QStringLiteral("truncated.sxprj") << true << QStringLiteral("truncated.sxprj") << true;
        QTest::newRow("ar, a sentence that names the file")
                << QStringLiteral("ar") << QString::fromUtf8("لم يُفتح «%1».")
                << QStringLiteral("2024.sxprj") << true << QString::fromUtf8("لم يُفتح «") << false;
        QTest::newRow("ar, a path on its own line")
                << QStringLiteral("ar") << QString::fromUtf8("توجد الحزمة في:\n%1")
                << QStringLiteral("/tmp/kits/k.deb") << true << QStringLiteral("/tmp/kits/k.deb") << true;
        QTest::newRow("ar, a reason not translated")
                << QStringLiteral("ar") << QStringLiteral("%1: line 31, column 0: not well-formed")
                << QStringLiteral("truncated.sxprj") << false << QStringLiteral("truncated.sxprj") << false;
        // The Arabic part of the name is drawn at the right and its Latin ending at the left, so
        // seen from the left this line starts with sxprj although the string starts with the
        // Arabic letters.
        QTest::newRow("en, a reason that starts with an Arabic name") // the name reads from the right
                << QStringLiteral("en") << QStringLiteral("%1: line 31, column 0: not well-formed")
                << QString::fromUtf8("منزلي.sxprj") << false << QStringLiteral("sxprj") << true;
        QTest::newRow("en, a sentence that names the file")
                << QStringLiteral("en") << QStringLiteral("Could not open \"%1\".")
                << QStringLiteral("house.sxprj") << false << QStringLiteral("Could not open \"") << false;
    }

    // Each line of a box reads in its own direction, one that starts with a file's name
    // too (the name where the sentence starts), as a box's label draws it.
    void linesInDirection()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, first);
        QFETCH(bool, marked);
        const auto restore = useLanguage(language);
        QTRY_COMPARE(QGuiApplication::layoutDirection(), directionOf(language));
        const QString named = text.arg(PathDirection::isolated(name));
        const QString shown = PathDirection::linesInDirection(named);
        // Exactly one character may be added, and just in the rows that expect a mark. The name is
        // isolated before this call, so the isolating marks are already part of the size compared
        // with.
        QCOMPARE(shown.size(), named.size() + (marked ? 1 : 0));
        // The line breaks must survive, including the blank line between the sentence and the
        // reason in the second row.
        QCOMPARE(shown.split(QLatin1Char('\n')).size(), named.split(QLatin1Char('\n')).size());
        // A message box's label: selectable, wrapped.
        QLabel label(shown);
        label.setTextFormat(Qt::PlainText);
        label.setWordWrap(true);
        // A selectable label lays its text out through a text document rather than drawing it
        // directly, so the flag is needed to test the same route as a message box.
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        label.setFixedWidth(600);
        label.adjustSize();
        // The line is found by the first five characters of the name, trunc for truncated.sxprj.
        // If no line matches, value(0) gives an empty string and the check below fails instead of
        // reading past the end of the list.
        const QString drawnFirst = DrawnText(&label)
                                           .firstRunsOfLines(name.left(5),
                                                   rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
                                           .value(0);
        QVERIFY2(drawnFirst.startsWith(first), qPrintable(drawnFirst));
    }

    void fileChooserShowsPathsLeftToRight_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("ar") << QStringLiteral("ar");
    }

    // Qt's file chooser shows the folder it looks in, the folders above it that its field
    // offers, the name typed and the name, size and date of a file as they read left to
    // right; its lists keep the dialog's direction.
    void fileChooserShowsPathsLeftToRight()
    {
        QFETCH(QString, language);
        const auto restore = useLanguage(language);
        QTRY_COMPARE(QGuiApplication::layoutDirection(), directionOf(language));
        // Two filters, separated by the double semicolon. The second starts with an asterisk and a
        // dot, which have no direction of their own and could move in a right-to-left field.
        QFileDialog dialog(nullptr, QStringLiteral("Choose"), m_folder.path(),
                QStringLiteral("SX Project (*.sxprj);;*.sxprj"));
        // A native dialog has none of the child widgets looked up below, so Qt's own dialog has to
        // be forced before the dialog is shown.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        // The detail view is the one that uses the tree with its size and date columns.
        dialog.setViewMode(QFileDialog::Detail);
        dialog.setFileMode(QFileDialog::ExistingFile);
        PathDirection::showPathsLeftToRight(&dialog);
        dialog.resize(1200, 500);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // The names passed to findChild are those Qt gives the widgets inside its dialog. Each
        // result is verified before use, so a Qt that names them differently fails the test
        // instead of crashing it.
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"));
        QVERIFY(combo);
        QCOMPARE(combo->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(combo->currentText(), QDir(m_folder.path()).absolutePath());
        QCOMPARE(DrawnText(combo).lines(), QStringList {combo->currentText()});

        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->layoutDirection(), Qt::LeftToRight);
        name->setText(m_folder.filePath(QStringLiteral("house.sxprj")));
        QCOMPARE(DrawnText(name).lines(), QStringList {name->text()});

        auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree);
        QCOMPARE(tree->layoutDirection(), directionOf(language));
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        QVERIFY(model);
        const QString file = m_folder.filePath(QStringLiteral("house.sxprj"));
        // QFileSystemModel reads folders in a background thread, so the row and its date can
        // arrive after the dialog is shown. Column 3, the date, must be filled before the cells
        // are compared.
        QTRY_VERIFY(model->index(file).isValid() && !model->index(file, 3).data().toString().isEmpty());
        // A column too narrow would shorten its text with an ellipsis, and the drawn text would
        // then differ for a reason unrelated to direction.
        tree->header()->resizeSections(QHeaderView::ResizeToContents);
        // Name, size and date. Column 2, the file type, is left out.
        for (int column : {0, 1, 3}) {
            const QModelIndex cell = model->index(file, column);
            const QString text = cell.data().toString();
            QVERIFY(!text.isEmpty());
            // visualRect() is in the viewport's coordinates, so the drawing has to be taken from
            // the viewport and not from the tree itself.
            const QStringList drawn = DrawnText(tree->viewport()).lines(tree->visualRect(cell));
            QVERIFY2(drawn == QStringList {text},
                    qPrintable(QStringLiteral("column %1: \"%2\" drawn as \"%3\"")
                                       .arg(column)
                                       .arg(text, drawn.join(QLatin1Char('|')))));
        }

        // The filters, as the field shows the chosen one, each read as written.
        auto *filter = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(filter);
        // The field as a whole follows the language, unlike the folder and name fields; just the
        // text inside it has to read as written.
        QCOMPARE(filter->layoutDirection(), directionOf(language));
        for (const QString &shown : dialog.nameFilters()) {
            dialog.selectNameFilter(shown);
            QCOMPARE(filter->currentText(), shown);
            QCOMPARE(DrawnText(filter).lines(), QStringList {shown});
        }

        // The folders above, as the field's list offers them.
        combo->showPopup();
        QAbstractItemView *offered = combo->view();
        // The rows have no usable rectangles until the list is open and laid out.
        QTRY_VERIFY(offered->isVisible());
        int paths = 0;
        const DrawnText popup(offered->viewport());
        for (int row = 0; row < combo->count(); ++row) {
            const QString text = combo->itemText(row);
            const QRect where = offered->visualRect(offered->model()->index(row, 0));
            // The list can also hold entries that are not paths, and rows scrolled out of view or
            // without a rectangle have nothing drawn to compare.
            if (!text.startsWith(QLatin1Char('/')) || where.isEmpty())
                continue;
            ++paths;
            const QStringList drawn = popup.lines(where);
            QVERIFY2(drawn == QStringList {text},
                    qPrintable(QStringLiteral("\"%1\" offered as \"%2\"")
                                       .arg(text, drawn.join(QLatin1Char('|')))));
        }
        combo->hidePopup();
        // Guards against a loop that skipped everything and so proved nothing: at least the folder
        // itself and one folder above it must have been compared.
        QVERIFY(paths >= 2);
    }

private:
    // Lives as long as the test object and is deleted with its contents afterwards, so the tests
    // must leave house.sxprj in place for one another.
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_PathDirection)
#include "tst_PathDirection.moc"
