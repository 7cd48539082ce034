/*
 * Drives ProjectActivator against a temporary folder tree, with a small shell script in place of
 * the real privilege tools, so the privileged path runs without root. initTestCase() builds the
 * paths and the script once; init() and cleanup() reset the files, the environment and the
 * activator's static hooks around each test or data row. An activation test writes a working copy,
 * activates it with the same id and version, then checks the active file. The script appends to
 * two files, which show the steps that were started and what arrived on standard input.
 */
#include "configurator/shell/ProjectActivator.h"
#include "devices/Configuration.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "log/Logger.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Kelvora::Configurator;
using Kelvora::Devices::Configuration;
using Kelvora::Devices::Serialization::XmlSerializer;
using Kelvora::Utilities::ToolExecuteInfo;

// The test table stores its cells by metatype, so the enum needs one before privilegedCopy_data()
// can use it as a column. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(ProjectActivator::ToolKind)

namespace {

// A stand-in for a privilege tool. It records every call's arguments (each ended by a
// NUL, the call by a line end) and its standard input, then acts as FAKE_MODE says:
// "argv" runs its arguments as a program (pkexec), "shell" hands its last argument to a
// shell (gksu, kdesu and su run their command text as root's shell), "silent" reports
// success and does nothing, "failcp" fails the copy.
const char FAKE_TOOL[] = R"(#!/bin/sh
for a in "$@"; do printf '%s\0' "$a"; done >> "$FAKE_ARGV"
printf '\n' >> "$FAKE_ARGV"
cat >> "$FAKE_STDIN"
case "$FAKE_MODE" in
silent) exit 0 ;;
failcp) case "$1" in /bin/cp) exit 1 ;; esac; exec "$@" ;;
shell) for last; do :; done; exec /bin/sh -c "$last" ;;
*) exec "$@" ;;
esac
)";

// A file that cannot be opened reads as empty, so calls() gives an empty list when no tool was
// started.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_ProjectActivator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void shellQuotedStaysOneWord_data();
    void shellQuotedStaysOneWord();
    void directCopyRunsNoTool();
    void privilegedCopy_data();
    void privilegedCopy();
    void copyThatDoesNothingIsAFailure();
    void failedCopyKeepsThePreviousActiveConfiguration();
    void suWithoutPasswordRunsNothing();
    void firstPresentToolIsFinal();

private:
    void writeWorkingCopy(int version);
    QStringList calls() const;

    QTemporaryDir m_root;
    QString m_working;
    QString m_active;
    QString m_tool;
    std::unique_ptr<Configuration> m_project;
    // Filled by the sink set in initTestCase() and emptied by init(), so a test sees only its own
    // lines.
    QStringList m_logLines;
};

void tst_ProjectActivator::initTestCase()
{
    Kelvora::Devices::MetaTypes::registerAll();
    QVERIFY(m_root.isValid());
    // A path that a shell ran would leave its canary here.
    QVERIFY(QDir::setCurrent(m_root.path()));
    // Every character a shell would act on, and some that are not ASCII.
    const QString nasty = QStringLiteral("a b 'q' \"d\" $(touch canary) `touch canary` ; x & ünïcödé -lead");
    // The awkward text holds no slash, so it stays a single folder name in both paths.
    m_working = m_root.filePath(QStringLiteral("home ") + nasty + QStringLiteral("/working/config.xml"));
    m_active = m_root.filePath(QStringLiteral("etc ") + nasty + QStringLiteral("/active/config.xml"));
    m_tool = m_root.filePath(QStringLiteral("tools ünï/fake tool"));
    QVERIFY(QDir().mkpath(QFileInfo(m_tool).absolutePath()));
    QFile tool(m_tool);
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write(FAKE_TOOL);
    // Closing flushes the script and gives up the write handle; Linux refuses to execute a file
    // that is still open for writing.
    tool.close();
    QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("FAKE_ARGV", QFile::encodeName(m_root.filePath(QStringLiteral("argv"))));
    qputenv("FAKE_STDIN", QFile::encodeName(m_root.filePath(QStringLiteral("stdin"))));
    // Every line, so that none can carry a password unseen.
    Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeVerbose, QStringLiteral("tst_ProjectActivator"));
    Kelvora::Log::Logger::setSink(
            [this](int, const QString &, const QString &line) { m_logLines.append(line); });
}

// The working folder is made again but the active one is not, so a test that needs an earlier
// active configuration creates that folder itself. The two record files must go because the script
// only appends to them.
void tst_ProjectActivator::init()
{
    QDir(QFileInfo(m_working).absolutePath()).removeRecursively();
    QDir(QFileInfo(m_active).absolutePath()).removeRecursively();
    QFile::remove(m_root.filePath(QStringLiteral("argv")));
    QFile::remove(m_root.filePath(QStringLiteral("stdin")));
    QVERIFY(QDir().mkpath(QFileInfo(m_working).absolutePath()));
    m_project.reset(new Configuration(true));
    m_logLines.clear();
    qputenv("FAKE_MODE", "argv");
    // The active folder counts as not writable: the privilege tool is needed.
    ProjectActivator::setWritableCheck([this](const QString &folder) {
        // The folder is in fact writable by the test process, which is why the script can carry
        // out the steps without root.
        return folder != QFileInfo(m_active).absolutePath();
    });
    ProjectActivator::setPrivilegeTools({{ProjectActivator::PolicyKit, m_tool}});
}

void tst_ProjectActivator::cleanup()
{
    // The hooks may hold references to locals of the test that just ended, such as its counter, so
    // they must not outlive it.
    ProjectActivator::setWritableCheck({});
    ProjectActivator::setPrivilegeTools({});
    ProjectActivator::setPasswordProvider({});
    // Nothing a path holds was ever run.
    QDirIterator it(m_root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY2(it.nextFileInfo().fileName() != QStringLiteral("canary"), "a path was run by a shell");
}

void tst_ProjectActivator::writeWorkingCopy(int version)
{
    m_project->setVersion(version);
    QVERIFY(XmlSerializer::write(m_project.get(), m_working));
}

// Gives one entry per recorded call, with the NUL after each argument kept for the caller to split
// on. This relies on no argument holding a line break. The piece after the last line end is empty
// and is dropped.
QStringList tst_ProjectActivator::calls() const
{
    QStringList result;
    const QList<QByteArray> lines = readAll(m_root.filePath(QStringLiteral("argv"))).split('\n');
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            result.append(QString::fromUtf8(line));
    }
    return result;
}

void tst_ProjectActivator::shellQuotedStaysOneWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("plain") << "abc";
    QTest::newRow("blank") << "a b";
    QTest::newRow("quotes") << "it's \"so\"";
    QTest::newRow("expansions") << "$(touch canary) `touch canary` $HOME ${x} *";
    QTest::newRow("separators") << "a; b && c | d > e";
    QTest::newRow("non-ASCII") << QStringLiteral("ünïcödé");
    QTest::newRow("empty") << "";
}

void tst_ProjectActivator::shellQuotedStaysOneWord()
{
    QFETCH(QString, word);
    QProcess shell;
    shell.setWorkingDirectory(m_root.path());
    // printf repeats its format for each further argument, so a word that fell apart shows up as
    // extra NULs: a b unquoted prints a, NUL, b, NUL, but quoted it prints a b and one NUL.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("printf '%s\\0' ") + ProjectActivator::shellQuoted(word)});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), word + QLatin1Char('\0'));
}

void tst_ProjectActivator::directCopyRunsNoTool()
{
    // Lifts the refusal set in init(), so the activator finds that it can write to the active
    // folder itself.
    ProjectActivator::setWritableCheck({});
    writeWorkingCopy(7);
    ProjectActivator activator(m_working, m_active);
    QVERIFY(activator.activate(m_project->id(), 7));
    QVERIFY(!activator.usedPrivilegeTool());
    // The script writes this file first in every mode, so its absence proves that the tool was not
    // started.
    QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("argv"))));
    QCOMPARE(readAll(m_active), readAll(m_working));
    // The gadget of every user reads it; nothing temporary is left beside it.
    QCOMPARE(QFileInfo(m_active).permissions() & 0x7077,
             QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther) & 0x7077);
    // Hidden files are listed too, so a leftover with a leading dot would also fail this.
    QCOMPARE(QDir(QFileInfo(m_active).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("config.xml")});
    // Qt reports the current user's rights in the 0x0700 bits beside the owner's in 0x7000. The
    // mask drops the former, which depend on who runs the test: mode 0700 may read as 0x7700 and
    // leaves 0x7000.
    QCOMPARE(QFileInfo(QFileInfo(m_working).absolutePath()).permissions() & 0x7077,
             QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) & 0x7077);
    // A second activation replaces the first.
    writeWorkingCopy(8);
    QVERIFY(ProjectActivator(m_working, m_active).activate(m_project->id(), 8));
    QCOMPARE(readAll(m_active), readAll(m_working));
}

void tst_ProjectActivator::privilegedCopy_data()
{
    QTest::addColumn<ProjectActivator::ToolKind>("kind");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("activeExists");
    // The mode must match the kind: PolicyKit is given a program and its arguments, the others a
    // command text. Without an active file its folder is missing too, so the mkdir step has real
    // work to do.
    QTest::newRow("pkexec, new folder") << ProjectActivator::PolicyKit << QByteArray("argv") << false;
    QTest::newRow("pkexec, replace") << ProjectActivator::PolicyKit << QByteArray("argv") << true;
    QTest::newRow("gksu") << ProjectActivator::Gksu << QByteArray("shell") << true;
    QTest::newRow("kdesu") << ProjectActivator::Kdesu << QByteArray("shell") << false;
    QTest::newRow("su") << ProjectActivator::Su << QByteArray("shell") << true;
}

void tst_ProjectActivator::privilegedCopy()
{
    QFETCH(ProjectActivator::ToolKind, kind);
    QFETCH(QByteArray, mode);
    QFETCH(bool, activeExists);
    qputenv("FAKE_MODE", mode);
    ProjectActivator::setPrivilegeTools({{kind, m_tool}});
    // The quote, blanks and expansion would change if the password ever passed through a shell
    // unquoted.
    const QString password = QStringLiteral("s3cr3t p'w $(x)");
    int asked = 0;
    ProjectActivator::setPasswordProvider([&] { ++asked; return password; });
    if (activeExists) {
        // Version 1 becomes the old active file before version 5 overwrites the working copy, so a
        // replacement that did not happen shows as a difference. QFile::copy() does not create
        // folders, hence the mkpath().
        writeWorkingCopy(1);
        QVERIFY(QDir().mkpath(QFileInfo(m_active).absolutePath()));
        QVERIFY(QFile::copy(m_working, m_active));
    }
    writeWorkingCopy(5);

    ProjectActivator activator(m_working, m_active);
    QVERIFY(activator.activate(m_project->id(), 5));
    QVERIFY(activator.usedPrivilegeTool());
    QCOMPARE(readAll(m_active), readAll(m_working));
    QVERIFY(!QFile::exists(ProjectActivator::temporaryName(m_active)));

    // One call per step; pkexec gets the step itself as its argument list, the others its
    // command text, every word quoted.
    const QList<ToolExecuteInfo> steps = activator.privilegedSteps();
    QCOMPARE(steps.size(), 3);
    QCOMPARE(steps.at(0).program(), QStringLiteral("/bin/mkdir"));
    QCOMPARE(steps.at(0).arguments().first(), QStringLiteral("-p"));
    QCOMPARE(steps.at(1).program(), QStringLiteral("/bin/cp"));
    QCOMPARE(steps.at(1).arguments().first(), QStringLiteral("-f"));
    const QStringList recorded = calls();
    QCOMPARE(recorded.size(), steps.size());
    for (int i = 0; i < steps.size(); ++i) {
        // The NUL after the last argument yields one empty piece at the end: mkdir, -p and a
        // folder split into four pieces, and removeLast() leaves the three real ones.
        QStringList argv = recorded.at(i).split(QLatin1Char('\0'));
        argv.removeLast();
        if (kind == ProjectActivator::PolicyKit)
            QCOMPARE(argv, QStringList{steps.at(i).program()} + steps.at(i).arguments());
        else
            QCOMPARE(argv.last(), ProjectActivator::shellCommand(steps.at(i)));
        // A process's arguments can be read by other users of the machine, so the password may
        // travel only through standard input.
        QVERIFY(!recorded.at(i).contains(password));
    }
    const QByteArray input = readAll(m_root.filePath(QStringLiteral("stdin")));
    // The provider is asked once and its answer serves all three su calls, each of which receives
    // the password and a line end. The other kinds neither ask for it nor get any input.
    if (kind == ProjectActivator::Su) {
        QCOMPARE(asked, 1);
        QCOMPARE(input, QByteArray(password.toUtf8() + '\n').repeated(3));
    } else {
        QCOMPARE(asked, 0);
        QVERIFY(input.isEmpty());
    }
    // Searching for the first part alone also finds the password where its quote or blanks were
    // escaped.
    for (const QString &line : std::as_const(m_logLines))
        QVERIFY(!line.contains(QStringLiteral("s3cr3t")));
}

void tst_ProjectActivator::copyThatDoesNothingIsAFailure()
{
    qputenv("FAKE_MODE", "silent");
    writeWorkingCopy(2);
    // All three steps exit with 0 here, so the activator has to judge by the resulting file and
    // not by the exit codes.
    QVERIFY(!ProjectActivator(m_working, m_active).activate(m_project->id(), 2));
    QVERIFY(!QFile::exists(m_active));
    QCOMPARE(calls().size(), 3);
}

void tst_ProjectActivator::failedCopyKeepsThePreviousActiveConfiguration()
{
    writeWorkingCopy(1);
    QVERIFY(QDir().mkpath(QFileInfo(m_active).absolutePath()));
    QVERIFY(QFile::copy(m_working, m_active));
    // Taken before the working copy changes to version 2, since the two files are equal until
    // then.
    const QByteArray previous = readAll(m_active);
    qputenv("FAKE_MODE", "failcp");
    writeWorkingCopy(2);
    QVERIFY(!ProjectActivator(m_working, m_active).activate(m_project->id(), 2));
    // mkdir really runs and cp exits with 1, which makes two calls. The old file survives because
    // the copy is aimed at a temporary name and not at the active file.
    QCOMPARE(readAll(m_active), previous);
    // The rename never ran after the failed copy.
    QCOMPARE(calls().size(), 2);
    QVERIFY(m_logLines.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Failed to copy the new default configuration")));
}

void tst_ProjectActivator::suWithoutPasswordRunsNothing()
{
    ProjectActivator::setPrivilegeTools({{ProjectActivator::Su, m_tool}});
    ProjectActivator::setPasswordProvider([] { return QString(); });
    writeWorkingCopy(3);
    // The missing password stops the activation before its first step, so not even mkdir is
    // started.
    QVERIFY(!ProjectActivator(m_working, m_active).activate(m_project->id(), 3));
    QVERIFY(calls().isEmpty());
    QVERIFY(!QFile::exists(m_active));
}

void tst_ProjectActivator::firstPresentToolIsFinal()
{
    // A missing tool is passed over; after a present one that fails, no later one runs.
    qputenv("FAKE_MODE", "failcp");
    int asked = 0;
    ProjectActivator::setPasswordProvider([&] { ++asked; return QStringLiteral("pw"); });
    // The first path does not exist, and the bare name does not lead to the script, which lies in
    // a subfolder. The third entry is the first usable one; the Su entry shares its script, so a
    // fallback would add calls and raise the counter.
    ProjectActivator::setPrivilegeTools({{ProjectActivator::PolicyKit, m_root.filePath(QStringLiteral("missing"))},
                                         {ProjectActivator::Gksu, QStringLiteral("fake tool")},
                                         {ProjectActivator::PolicyKit, m_tool},
                                         {ProjectActivator::Su, m_tool}});
    writeWorkingCopy(4);
    QVERIFY(!ProjectActivator(m_working, m_active).activate(m_project->id(), 4));
    QCOMPARE(asked, 0);
    QCOMPARE(calls().size(), 2);
    // The record begins with the program itself, the form that PolicyKit is given.
    QVERIFY(calls().first().startsWith(QStringLiteral("/bin/mkdir")));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_ProjectActivator)
#include "tst_ProjectActivator.moc"
