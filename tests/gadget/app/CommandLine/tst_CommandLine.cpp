/*
 * Checks how the program turns its argument list into a start-up state, and how a list coming from
 * a second start is reduced to one project path. The set-up slot fills a temporary folder with
 * small files and folders, and the data tables build their expected absolute paths from that same
 * folder, so it must run before them. Qt Test runs each test slot once per row of the table slot
 * named after it. What exists on disk decides whether an argument counts as a path, so the rows
 * mix present files, folders, missing names and switches.
 */
#include "gadget/app/CommandLine.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Kelvora::DeviceControl::CommandLine;

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parse_data();
    void parse();
    void absoluteArguments();
    void projectPathFromRequest_data();
    void projectPathFromRequest();

private:
    // Joins with a plain slash and does no clean-up, so a comparison holds only if the parser
    // returns the path in exactly this spelling.
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir m_dir;
};

void tst_CommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("one")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("two")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("dé mo")));
    // The content is a single letter, so a row that accepts one of these files shows that parsing
    // does not need a valid project inside. The file "noserver" is there for the rows that tell a
    // file name from the switch of the same name.
    for (const QString &name : QStringList{QStringLiteral("one/a.sxprj"), QStringLiteral("two/b.sxprj"),
                                QStringLiteral("dé mo/maison été.sxprj"), QStringLiteral("noserver"),
                                QString(QStringLiteral("one/") + Kelvora::Utilities::PathProvider::DEMO_PROJECT_FILENAME)}) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
}

void tst_CommandLine::parse_data()
{
    // The columns are filled by position, so the values in each row below must keep this order:
    // arguments, server flag, log mode, project path, last folders, ignored arguments.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("noServer");
    QTest::addColumn<int>("logMode");
    QTest::addColumn<QString>("projectPath");
    QTest::addColumn<QStringList>("lastFolders");
    QTest::addColumn<QStringList>("ignored");

    const QString a = path(QStringLiteral("one/a.sxprj"));
    const QString b = path(QStringLiteral("two/b.sxprj"));
    const QString utf8 = path(QStringLiteral("dé mo/maison été.sxprj"));
    const QString demo = path(QStringLiteral("one/") + Kelvora::Utilities::PathProvider::DEMO_PROJECT_FILENAME);
    const QString one = path(QStringLiteral("one"));
    const QString two = path(QStringLiteral("two"));

    // The base case: with no switch the log mode is 1, which the rows without a log switch below
    // expect too.
    QTest::newRow("nothing") << QStringList{"Sentrel"} << false << 1 << QString() << QStringList() << QStringList();
    QTest::newRow("no server, mixed case") << QStringList{"Sentrel", "/NoSeRvEr"} << true << 1 << QString()
                                           << QStringList() << QStringList();
    // A switch is honoured at index 0 although a path there is not, as the row "index 0 is never a
    // path" shows.
    QTest::newRow("switch at index 0") << QStringList{"/noserver"} << true << 1 << QString() << QStringList()
                                       << QStringList();
    QTest::newRow("log switches, last wins") << QStringList{"Sentrel", "/VERBOSE", "/silent"} << false << 0
                                             << QString() << QStringList() << QStringList();
    QTest::newRow("warnings") << QStringList{"Sentrel", "/Warnings"} << false << 2 << QString() << QStringList()
                              << QStringList();
    // Mode 1 is also the default, so the earlier /verbose is what gives this row its meaning:
    // /errors has to set the mode back to 1, not merely leave it alone.
    QTest::newRow("errors after verbose") << QStringList{"Sentrel", "/verbose", "/errors"} << false << 1
                                          << QString() << QStringList() << QStringList();
    QTest::newRow("index 0 is never a path") << QStringList{a} << false << 1 << QString() << QStringList()
                                             << QStringList();
    // The two results differ on purpose: the project path keeps the last file only, while the
    // folder list collects "one" and then "two" in argument order.
    QTest::newRow("two paths, last wins, both folders") << QStringList{"Sentrel", a, b} << false << 1 << b
                                                        << QStringList{one, two} << QStringList();
    // The demo project is opened like another file, but its folder does not enter the list of last
    // folders, which stays empty.
    QTest::newRow("demo file: folder kept") << QStringList{"Sentrel", demo} << false << 1 << demo << QStringList()
                                            << QStringList();
    // Here a folder is accepted as the project path, and the folder remembered is its parent, the
    // temporary folder itself. A request from a second start treats folders differently, see
    // "folder is no project".
    QTest::newRow("a folder counts") << QStringList{"Sentrel", two} << false << 1 << two
                                     << QStringList{m_dir.path()} << QStringList();
    QTest::newRow("UTF-8 path") << QStringList{"Sentrel", utf8} << false << 1 << utf8
                                << QStringList{path(QStringLiteral("dé mo"))} << QStringList();
    QTest::newRow("path case unchanged") << QStringList{"Sentrel", "/NOSERVER", a} << true << 1 << a
                                         << QStringList{one} << QStringList();
    // Ignored arguments are reported in their order and original spelling, and they do not stop
    // the valid file after them from being taken.
    QTest::newRow("unknown switch and missing file ignored")
            << QStringList{"Sentrel", "/fullscreen", "--help", path("missing.sxprj"), a} << false << 1 << a
            << QStringList{one} << QStringList{"/fullscreen", "--help", path("missing.sxprj")};
    QTest::newRow("empty argument ignored") << QStringList{"Sentrel", ""} << false << 1 << QString()
                                            << QStringList() << QStringList{""};
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    const CommandLine line = CommandLine::parse(arguments);
    QTEST(line.noServer(), "noServer");
    QTEST(line.logMode(), "logMode");
    QTEST(line.projectPath(), "projectPath");
    QTEST(line.lastFolders(), "lastFolders");
    QTEST(line.ignoredArguments(), "ignored");
}

void tst_CommandLine::absoluteArguments()
{
    // Only entries that exist below the given folder change: the file and the folder "two" become
    // absolute, while "missing.sxprj" stays relative and both switches keep their letter case. The
    // list keeps its length and order.
    const QStringList in{"Sentrel", "/noserver", "one/a.sxprj", "missing.sxprj", "two", "/VERBOSE"};
    const QStringList out = CommandLine::absoluteArguments(in, m_dir.path());
    const QStringList expected{"Sentrel", "/noserver", path("one/a.sxprj"), "missing.sxprj", path("two"), "/VERBOSE"};
    QCOMPARE(out, expected);
}

void tst_CommandLine::projectPathFromRequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("workingDirectory");
    QTest::addColumn<QString>("expected");

    // The working directory is the root here, so the result can only come from the absolute
    // argument and not from joining it to the folder of the test files.
    QTest::newRow("absolute path is taken") << QStringList{"Sentrel", path("one/a.sxprj")} << QString("/") << path("one/a.sxprj");
    QTest::newRow("relative to the second start") << QStringList{"Sentrel", "two/b.sxprj"} << m_dir.path()
                                                 << path("two/b.sxprj");
    QTest::newRow("switches are no paths") << QStringList{"Sentrel", "/noserver", "/verbose"} << m_dir.path() << QString();
    QTest::newRow("folder is no project") << QStringList{"Sentrel", "one"} << m_dir.path() << QString();
    // The missing name at the end does not clear the result: the last argument that is an existing
    // file wins, not the last argument.
    QTest::newRow("last file wins") << QStringList{"Sentrel", "one/a.sxprj", path("two/b.sxprj"), "missing"}
                                    << m_dir.path() << path("two/b.sxprj");
    QTest::newRow("program at index 0 skipped") << QStringList{path("one/a.sxprj")} << m_dir.path() << QString();
    QTest::newRow("switches in any case only") << QStringList{"Sentrel", "/noserver", "/NoServer"} << m_dir.path()
                                               << QString();
    QTest::newRow("path with spaces and other scripts") << QStringList{"Sentrel", path("dé mo/maison été.sxprj")}
                                                        << QString("/") << path("dé mo/maison été.sxprj");
    // The absolute path ends in "/noserver", the text of the switch, yet it must be taken as a
    // file. A match on the end of the argument would lose it.
    QTest::newRow("a file named like a switch") << QStringList{"Sentrel", path("noserver")} << QString("/")
                                                << path("noserver");
    QTest::newRow("relative file named like a switch") << QStringList{"Sentrel", "noserver"} << m_dir.path()
                                                       << path("noserver");
    QTest::newRow("folders and missing files") << QStringList{"Sentrel", path("one"), "two", "missing.sxprj"}
                                               << m_dir.path() << QString();
}

void tst_CommandLine::projectPathFromRequest()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, workingDirectory);
    QTEST(CommandLine::projectPathFromRequest(arguments, workingDirectory), "expected");
}

// This main function creates a QCoreApplication without a GUI, which is enough for parsing. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
