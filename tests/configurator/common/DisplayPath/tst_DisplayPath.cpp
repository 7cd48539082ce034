/*
 * Checks the text that DisplayPath gives for a file path, on its own and inside a message, for
 * both layout directions. The string tests pin where the Unicode isolate characters go. The layout
 * test measures where the glyphs land, since a string with the right marks in it does not yet show
 * that the path is drawn from left to right. Qt Test takes the rows from the function with the
 * _data ending and runs the test of the same name once for each row.
 */
#include "configurator/common/DisplayPath.h"

#include <QFont>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>

using Kelvora::Configurator::DisplayPath;

namespace {

// LRI sets its content left to right, FSI takes the direction from the content's first strong
// character, and both last until the matching PDI, so each one opened in an expected string has to
// be closed there.
const QString LRI(QChar(0x2066));
const QString FSI(QChar(0x2068));
const QString PDI(QChar(0x2069));
// "Project: %1" and "does not exist" as the Arabic catalog has them.
const QString PROJECT = QStringLiteral("المشروع: %1");
const QString ARABIC_FOLDER = QStringLiteral("منزلي");

// Where each character of text stands on the line when laid out in direction: the x of its
// glyph's middle.
QList<qreal> positions(const QString &text, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // One line is laid out and no second one, so it has to be wide enough for the whole text:
    // characters that wrapped would have no glyphs in the layout.
    line.setLineWidth(10000);
    layout.endLayout();
    QList<qreal> result;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        // A character without a glyph run gets -1, so the result keeps one entry per character and
        // can be indexed like the text.
        result.append(runs.isEmpty() ? -1 : runs.first().boundingRect().center().x());
    }
    return result;
}

} // namespace

class tst_DisplayPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forDisplay_data();
    void forDisplay();
    void inText_data();
    void inText();
    void pathReadsLeftToRightInRightToLeftText_data();
    void pathReadsLeftToRightInRightToLeftText();
};

void tst_DisplayPath::forDisplay_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("shown");
    QTest::newRow("left to right") << "/tmp/a/my-home.sxprj" << false << "/tmp/a/my-home.sxprj";
    QTest::newRow("right to left") << "/tmp/a/my-home.sxprj" << true << LRI + "/tmp/a/my-home.sxprj" + PDI;
    QTest::newRow("file name, right to left") << "my-home.sxprj" << true << LRI + "my-home.sxprj" + PDI;
    // An empty path gets no isolates, even right to left, so a caller can still test the result
    // for being empty.
    QTest::newRow("empty") << "" << true << "";
    // An Arabic folder needs the marks in a left to right layout too: the outer LRI fixes the
    // order of the parts, the inner FSI lets the folder's own letters run right to left.
    QTest::newRow("Arabic folder, left to right")
            << "/home/" + ARABIC_FOLDER + "/a.sxprj" << false
            << LRI + "/home/" + FSI + ARABIC_FOLDER + PDI + "/a.sxprj" + PDI;
    QTest::newRow("Arabic folder, right to left")
            << "/home/" + ARABIC_FOLDER + "/a.sxprj" << true
            << LRI + "/home/" + FSI + ARABIC_FOLDER + PDI + "/a.sxprj" + PDI;
}

void tst_DisplayPath::forDisplay()
{
    QFETCH(QString, path);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, shown);
    QCOMPARE(DisplayPath::forDisplay(path, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight), shown);
}

void tst_DisplayPath::inText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole path") << "The file \"/tmp/a.sxprj\" does not exist." << "/tmp/a.sxprj"
                                << "The file \"" + LRI + "/tmp/a.sxprj" + PDI + "\" does not exist.";
    // The text does not hold the whole path "/tmp/a.sxprj", so its file name "a.sxprj" is looked
    // for and wrapped instead.
    QTest::newRow("file name only") << "a.sxprj: line 3: not a project file" << "/tmp/a.sxprj"
                                    << LRI + "a.sxprj" + PDI + ": line 3: not a project file";
    QTest::newRow("neither") << "Could not open the specified file!" << "/tmp/a.sxprj"
                             << "Could not open the specified file!";
    // Without a path there is nothing to look for, so even a text that looks like a file name
    // stays as it is.
    QTest::newRow("no path") << "a.sxprj" << "" << "a.sxprj";
}

void tst_DisplayPath::inText()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(DisplayPath::inText(text, path, Qt::RightToLeft), shown);
    QCOMPARE(DisplayPath::inText(text, path, Qt::LeftToRight), text);
}

void tst_DisplayPath::pathReadsLeftToRightInRightToLeftText_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute") << "/tmp/a/my-home.sxprj";
    // Digits take their place from the text around them, so a digit beside a slash, a space or a
    // dot is where the order would break first.
    QTest::newRow("folder ending in a digit") << "/tmp/2024/house 2.sxprj";
}

// In Arabic the path of "Project: %1" reads as it is written: its leading "/" on the left,
// its file name on the right, every folder in its place between.
void tst_DisplayPath::pathReadsLeftToRightInRightToLeftText()
{
    QFETCH(QString, path);
    const QString shown = DisplayPath::forDisplay(path, Qt::RightToLeft);
    const QString text = PROJECT.arg(shown);
    const int start = int(text.indexOf(shown)) + 1; // past the isolate
    const QList<qreal> x = positions(text, Qt::RightToLeft);
    // Compares neighbours inside the path and stops before the closing isolate: the 20 characters
    // of "/tmp/a/my-home.sxprj" give 19 pairs.
    for (int i = start; i + 1 < start + path.size(); ++i)
        QVERIFY2(x.at(i) < x.at(i + 1), qPrintable(QStringLiteral("\"%1\" is not left of \"%2\"")
                                                          .arg(text.at(i)).arg(text.at(i + 1))));
    // The plain path does not: its "/" goes to the right end.
    const QString plain = PROJECT.arg(path);
    const QList<qreal> plainX = positions(plain, Qt::RightToLeft);
    const int plainStart = int(plain.indexOf(path));
    // Shows that the layout does reorder a path without isolates; otherwise the loop above would
    // prove nothing.
    QVERIFY(plainX.at(plainStart) > plainX.at(plainStart + 1));
}

QTEST_MAIN(tst_DisplayPath)
#include "tst_DisplayPath.moc"
