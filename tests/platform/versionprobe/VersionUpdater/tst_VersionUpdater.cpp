/*
 * Drives a VersionUpdater through update checks and kit downloads against loopback servers,
 * proxies and a repository folder, and compares the finished signals, the log, the requests made
 * and the files left behind. A test writes its repository with writeRepository(), gives the shared
 * server or one of its own a behaviour for a path, then starts the updater and keeps the event
 * loop turning until an outcome arrives. runCheck() and runDownload() do this on the test's
 * thread, while the tests about held threads move the updater to a worker and post the calls to
 * it. The repository folder, the shared server's behaviours, the proxy environment, the log sink
 * and the network probe outlive a row, so a test either puts them back or uses a folder of its
 * own. The downloads folder is made afresh before each row.
 */
#include "ClosedPort.h"
#include "FloodingHttpServer.h"
#include "HeldNameLookup.h"
#include "LoopbackProxy.h"
#include "LoopbackRepository.h"
#include "LoopbackTlsServer.h"
#include "SmallDisk.h"
#include "TricklingHttpServer.h"

#include "log/Logger.h"
#include "versionprobe/VersionUpdater.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Kelvora::VersionProbe;
using namespace TestSupport;

namespace {

// Serves both as the software name inside the check file and as the repository's folder name.
// url() builds paths from it and runCheck() asks for it by default, so the two have to stay the
// same text for a kit to be found.
const QString NAME = QStringLiteral("Sentrel");

// The silence limit of a trickling answer, and how often its bytes come (ms).
const int TRICKLE_LIMIT = 2000;
// Far below the limit, so that a pause of the machine between two bytes does not look like
// silence. A longer interval would bring the two closer, and the row would skip more often, since
// it gives up when the server's longest gap reaches TRICKLE_LIMIT.
const int TRICKLE_INTERVAL = 50;

// A kit that a small disk takes with room to spare, before that disk is filled.
const int SAVED_KIT_SIZE = 400000;
// 1,048,576 bytes against a kit of 400,000 leave 648,576 to spare: the kit fits until
// SmallDisk::fill() takes the room away, so a failed save in these rows comes from the filler and
// not from the size of the disk.
const qint64 SMALL_DISK_SIZE = 1024 * 1024;

// Gives a kit that the default check accepts, so that a test changes just the field it is about.
// Without a file name it is derived from the version: "2.0.94" becomes sentrel-2.0.94-amd64.deb.
// The version is not read back from a name that is given, so kit("2.0.99", "x.rpm") is still
// version 2.0.99.
TestKit kit(const QString &version, const QString &fileName = QString())
{
    TestKit k;
    k.version = version;
    k.fileName = fileName.isEmpty() ? QStringLiteral("sentrel-%1-amd64.deb").arg(version) : fileName;
    k.contents = kitContents(1000, 'a');
    return k;
}

// Every line that the log writes, from any thread, for as long as it lives.
class LogRecorder
{
public:
    // The sink is set on the Logger class, not on an object, and keeps a pointer to this recorder.
    // That is why the recorder cannot be copied, and why the tests declare it before the thread
    // and the updater: locals go in reverse order, so the updater's thread has ended before the
    // recorder does.
    LogRecorder()
    {
        // Lines come in on whichever thread logs them, the worker's included, so the list is
        // touched under the mutex alone.
        Kelvora::Log::Logger::setSink([this](int, const QString &, const QString &line) {
            QMutexLocker locker(&m_mutex);
            m_lines.append(line);
        });
    }
    // Takes the sink away in the destructor's body, which runs before the members are destroyed,
    // so lines logged afterwards are not led to a list and a mutex that are gone.
    ~LogRecorder() { Kelvora::Log::Logger::setSink(nullptr); }
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    // Joins the lines into one string under the lock, so it may be called while a worker still
    // logs; lines that come later are missing from the copy. The tests look for text without a
    // line break, so a match lies within one logged line.
    QString text() const
    {
        QMutexLocker locker(&m_mutex);
        return m_lines.join(QLatin1Char('\n'));
    }

private:
    // Mutable because text() is const and still has to lock: the recorders in the tests are const
    // objects that other threads write to through the sink.
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// What runCheck() saw. A check that gave no signal in time leaves count at 0 and result at -1, so
// a timeout shows up as a failed comparison in the test and needs no handling of its own.
struct CheckOutcome
{
    int count = 0;
    int result = -1;
    QString fileName;
};

// What runDownload() saw. The results stand in the order of the signals, for instance Downloaded
// and then Saved, while link and fullFileName are those of the last signal. All three are empty
// when no final outcome came in time.
struct DownloadOutcome
{
    QList<int> results;
    QString link;
    QString fullFileName;
};

} // namespace

// Qt Test calls the private slots in the order they are declared: initTestCase() once, init()
// before each test function and each of its data rows. A slot ending in _data fills the table for
// the slot of the same name, which reads its row with QFETCH. A failed QVERIFY or QCOMPARE returns
// from the function it stands in, so whatever must be undone is undone before the comparisons or
// by a scope guard.
class tst_VersionUpdater : public QObject
{
    Q_OBJECT

private:
    // The scratch folder of the whole run, named by the environment. initTestCase() deletes it
    // with all it holds, so it must not be a folder that anything else uses.
    QString m_root;
    // The same folder is read through file: URLs and served by m_server, which lets one written
    // repository be tested over both transports.
    QString m_repository;
    // Made in initTestCase(), as the folder it serves is known only then. It lives for the whole
    // run: a behaviour set for a path stays until it is replaced, and its counters of bytes and of
    // authorizations keep growing, so tests compare them with a value taken beforehand.
    std::unique_ptr<LoopbackHttpServer> m_server;
    // Refuses every connection for as long as the test runs.
    ClosedPort m_closedPort;

    // Any transport but "http" means the file: URL of the same folder, so a misspelt transport in
    // a row would silently test files.
    QString base(const QString &transport) const
    {
        return transport == QLatin1String("http") ? m_server->baseUrl()
                                                  : QUrl::fromLocalFile(m_repository).toString();
    }
    // Joins the file name as it is, without percent-encoding. That does for plain names;
    // download(), whose names hold a space, a # and non-ASCII letters, encodes the name itself.
    QString url(const QString &transport, const QString &file) const
    {
        return base(transport) + QLatin1Char('/') + NAME + QLatin1Char('/') + file;
    }
    QString downloads() const { return m_root + QLatin1String("/downloads"); }

    // Starts a check on the test's thread and turns the event loop until it finishes. The defaults
    // describe an installed release 2.0.93, 64-bit, Deb, so a kit 2.0.94 from kit() counts as an
    // update. The updater must live on the calling thread; the tests with a worker connect to its
    // signals themselves.
    CheckOutcome runCheck(VersionUpdater &updater, const QString &checkUrl,
            const QString &installed = QStringLiteral("2.0.93"), int stage = 0,
            const QString &name = NAME)
    {
        // The spy is there before the call, so an outcome that is signalled from inside
        // checkForNewVersion(), as a refusal could be, is counted too.
        QSignalSpy spy(&updater, &VersionUpdater::checkForNewVersionFinished);
        updater.checkForNewVersion(checkUrl, installed, ProductStage(stage), OSTypeLinux,
                ArchitectureType64Bit, PackageTypeDeb, name);
        CheckOutcome outcome;
        // Gives up after 15 s and returns the untouched outcome. The limit is well under the
        // default deadline of a minute, so a check that just that deadline would end counts here
        // as one that never finished.
        if (!QTest::qWaitFor([&]() { return spy.count() > 0; }, 15000))
            return outcome;
        QTest::qWait(20); // a second finished signal would show now
        // Counted after the short wait above, while the result is taken from the first signal: a
        // check that finished twice is told by the count, not by a changed result.
        outcome.count = spy.count();
        outcome.result = spy.at(0).at(0).value<UpdaterResult>();
        outcome.fileName = spy.at(0).at(1).toString();
        return outcome;
    }

    // Starts a download on the test's thread and waits for its final outcome. Downloaded is a step
    // on the way, after which Saved or an error follows, so it does not end the wait. whileRunning
    // is called once, straight after the start, and may turn the event loop itself, as the
    // aborting test does to wait for progress.
    DownloadOutcome runDownload(VersionUpdater &updater, const QString &kitUrl,
            const QString &destination, const std::function<void()> &whileRunning = {})
    {
        QSignalSpy spy(&updater, &VersionUpdater::updateDownloadFinished);
        updater.downloadNewVersion(kitUrl, destination);
        if (whileRunning)
            whileRunning();
        // Looks at the last signal: after Downloaded it is still false, after Downloaded and Saved
        // it is true. With no signal the count stops the evaluation before last() is asked of an
        // empty list.
        const auto ended = [&]() {
            return spy.count() > 0 && spy.last().at(0).value<UpdaterResult>() != UpdaterResultDownloaded;
        };
        DownloadOutcome outcome;
        if (!QTest::qWaitFor(ended, 15000))
            return outcome;
        QTest::qWait(20);
        // Gathers every signal, not just the final one, so that a test can tell a kit that came in
        // whole and then failed (Downloaded, DownloadError) from one that failed on the way
        // (DownloadError alone).
        for (const QList<QVariant> &arguments : spy)
            outcome.results.append(arguments.at(0).value<UpdaterResult>());
        outcome.link = spy.last().at(1).toString();
        outcome.fullFileName = spy.last().at(2).toString();
        return outcome;
    }

    // Adds a case twice, for instance as "http newer" and "file newer", with one expected result
    // for both: a repository has to give the same outcome whichever way it is reached.
    void addTransportRows(const char *name, const QByteArray &checkFile, const QString &installed,
            int stage, int expected, const QString &expectedName)
    {
        for (const char *transport : {"http", "file"}) {
            QTest::addRow("%s %s", transport, name)
                    << QString::fromLatin1(transport) << checkFile << installed << stage << expected
                    << expectedName;
        }
    }

private slots:
    // Prepares what the rows share, in an order that matters: the root is known and emptied first,
    // the repository folder exists before the server gets it, and the proxy variables are cleared
    // before any transfer is made.
    void initTestCase()
    {
        m_root = qEnvironmentVariable("SENTREL_ROOT");
        // Has to stand before the removal: QDir takes an empty path for the current folder, which
        // the next step would then delete with all its contents. The failure here ends the
        // function first.
        QVERIFY(!m_root.isEmpty());
        QDir(m_root).removeRecursively();
        m_repository = m_root + QLatin1String("/repository");
        QVERIFY(QDir().mkpath(m_repository));
        // no proxy of the machine's: the tests that are about proxies set their own
        clearProxyEnvironment();
        // One server for the run. Tests that need other timing, a server on threads of its own or
        // raw answers make their own beside it.
        m_server = std::make_unique<LoopbackHttpServer>(m_repository);
        QVERIFY(m_server->listen());
        // The probe is set for the whole class VersionUpdater, not for one object. Answering yes
        // keeps the outcomes from hanging on whether the machine has a network; a test that sets
        // another answer puts this one back.
        VersionUpdater::setNetworkAvailabilityProbe([]() { return true; });
    }

    // Empties the downloads folder before each row, so a comparison of folderEntries(downloads())
    // sees what this row made and nothing of an earlier one, even one that failed halfway.
    void init()
    {
        QDir(downloads()).removeRecursively();
        QVERIFY(QDir().mkpath(downloads()));
    }

    // Rows for what a check makes of a check file. NoKits and UpToDate are kept apart: UpToDate
    // needs a kit that suits the machine but is not newer, NoKits means that no usable kit was
    // described at all.
    void check_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QByteArray>("checkFile");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("expectedName");

        TestKit firmware = kit(QStringLiteral("2.0.94"));
        firmware.needsLatestFirmware = true;
        // This kit and the two after it differ from a suitable one in a single field and carry
        // 2.0.99, which is newer than the installed 2.0.93. If its filter failed, the kit would be
        // offered, so the NoKits rows can only pass when the field is really looked at.
        TestKit otherArchitecture = kit(QStringLiteral("2.0.99"), QStringLiteral("i386.deb"));
        otherArchitecture.architecture = 1;
        TestKit otherPackage = kit(QStringLiteral("2.0.99"), QStringLiteral("x.rpm"));
        otherPackage.packageType = 4;
        TestKit otherStage = kit(QStringLiteral("2.0.99"), QStringLiteral("beta.deb"));
        otherStage.stage = 2;
        TestKit badHash = kit(QStringLiteral("2.0.99"));
        // Three characters where a SHA-256 in hexadecimal has 64. A kit that could not be verified
        // after the download is not to be offered in the first place.
        badHash.sha256 = "abc";

        addTransportRows("newer", checkFileText(NAME, {kit("2.0.94")}), "2.0.93", 0,
                UpdaterResultNewUpdateAvailable, "sentrel-2.0.94-amd64.deb");
        // The same version and file name as in the row before, but another result: needing the
        // latest firmware changes what the check announces, not which kit it names.
        addTransportRows("newer needing firmware", checkFileText(NAME, {firmware}), "2.0.93", 0,
                UpdaterResultNewVersionAvailable, "sentrel-2.0.94-amd64.deb");
        // The newest suitable kit, 2.1.0, stands between 2.0.94 and 2.0.100, so taking the first
        // or the last suitable entry would give a wrong name. The minor number decides before the
        // last one: 2.1.0 is above 2.0.100 although 0 is below 100.
        addTransportRows("newest of several",
                checkFileText(NAME,
                        {kit("2.0.94"), kit("2.1.0"), kit("2.0.100"), otherArchitecture,
                                otherPackage, otherStage}),
                "2.0.93", 0, UpdaterResultNewUpdateAvailable, "sentrel-2.1.0-amd64.deb");
        // As text "2.0.100" sorts before "2.0.93", because 1 comes before 9, and the kit would
        // seem older. Compared as numbers 100 is above 93 and the kit is an update.
        addTransportRows("numbers compared as numbers", checkFileText(NAME, {kit("2.0.100")}),
                "2.0.93", 0, UpdaterResultNewUpdateAvailable, "sentrel-2.0.100-amd64.deb");
        addTransportRows("same version", checkFileText(NAME, {kit("2.0.93")}), "2.0.93", 0,
                UpdaterResultUpToDate, "");
        // The last number, 200, is larger than the installed 93, yet the kit is older, since the
        // major numbers 1 and 2 already decide. A comparison that looked at each part on its own
        // would go wrong here.
        addTransportRows("older", checkFileText(NAME, {kit("1.9.200")}), "2.0.93", 0,
                UpdaterResultUpToDate, "");
        addTransportRows("other architecture only", checkFileText(NAME, {otherArchitecture}),
                "2.0.93", 0, UpdaterResultNoKits, "");
        addTransportRows("other package type only", checkFileText(NAME, {otherPackage}),
                "2.0.93", 0, UpdaterResultNoKits, "");
        addTransportRows("other stage only", checkFileText(NAME, {otherStage}), "2.0.93", 0,
                UpdaterResultNoKits, "");
        // The counterpart of the row before: the same beta kit, now with an installed stage of 2.
        // The stage of the installed program chooses which kits are looked at.
        addTransportRows("installed beta sees beta kits", checkFileText(NAME, {otherStage}),
                "2.0.93", 2, UpdaterResultNewUpdateAvailable, "beta.deb");
        // Both transports must read an absent check file as a repository without kits, not as a
        // server that cannot be reached.
        addTransportRows("missing check file", QByteArray(), "2.0.93", 0, UpdaterResultNoKits, "");
        addTransportRows("malformed check file", "<CHECK FORMAT=\"1\"><KIT>", "2.0.93", 0,
                UpdaterResultNoKits, "");
        addTransportRows("not a check file", "just text", "2.0.93", 0, UpdaterResultNoKits, "");
        // Everything but the format number is that of a good file with a newer kit, so it is the
        // number alone that makes the file unusable.
        addTransportRows("unknown format",
                checkFileText(NAME, {kit("2.0.94")}).replace("FORMAT=\"1\"", "FORMAT=\"2\""),
                "2.0.93", 0, UpdaterResultNoKits, "");
        addTransportRows("other software", checkFileText(QStringLiteral("Other"), {kit("2.0.94")}),
                "2.0.93", 0, UpdaterResultNoKits, "");
        addTransportRows("kit name with a folder part",
                checkFileText(NAME, {kit("2.0.94", "sub/kit.deb")}), "2.0.93", 0,
                UpdaterResultNoKits, "");
        // The bad name belongs to the newer kit, 2.0.95, and the expected answer is the older
        // 2.0.94: a name that leaves the folder rules out its own entry, and the rest of the file
        // still counts.
        addTransportRows("kit name going up",
                checkFileText(NAME, {kit("2.0.95", "../../kit.deb"), kit("2.0.94")}), "2.0.93",
                0, UpdaterResultNewUpdateAvailable, "sentrel-2.0.94-amd64.deb");
        addTransportRows("absolute kit name", checkFileText(NAME, {kit("2.0.94", "/tmp/kit.deb")}),
                "2.0.93", 0, UpdaterResultNoKits, "");
        // a hidden file, and in the home folder one that the shell runs: no kit
        addTransportRows("hidden kit name", checkFileText(NAME, {kit("2.0.94", ".bashrc")}),
                "2.0.93", 0, UpdaterResultNoKits, "");
        // As with the name going up, the unusable entry is the newer one, so the row fails both if
        // it is offered and if it spoils the whole file.
        addTransportRows("hidden kit name beside a plain one",
                checkFileText(NAME, {kit("2.0.95", ".profile"), kit("2.0.94")}), "2.0.93", 0,
                UpdaterResultNewUpdateAvailable, "sentrel-2.0.94-amd64.deb");
        // the longest names are kits like any other: they can be saved
        const QString longest = QString(251, QLatin1Char('k')) + QLatin1String(".deb");
        // 251 letters and ".deb" make 255 bytes, the longest file name that the usual Linux file
        // systems take.
        addTransportRows("kit name of 255 bytes", checkFileText(NAME, {kit("2.0.94", longest)}),
                "2.0.93", 0, UpdaterResultNewUpdateAvailable, longest);
        addTransportRows("kit without usable checksum", checkFileText(NAME, {badHash}), "2.0.93",
                0, UpdaterResultNoKits, "");
        // The padding goes in before the closing tag, so the text stays well-formed and still
        // describes a newer kit. Its length, over 1,100,000 bytes, is what makes the check refuse
        // it; the expected result is NoKits and not an unreachable server.
        addTransportRows("check file too long",
                checkFileText(NAME, {kit("2.0.94")})
                        .replace("</CHECK>", QByteArray("<PAD>" + QByteArray(1100000, 'x') + "</PAD></CHECK>")),
                "2.0.93", 0, UpdaterResultNoKits, "");
    }

    // Writes the row's check file over that of the row before and checks once. No kit files are
    // written: a check reads descriptions and never needs the kits themselves.
    void check()
    {
        QFETCH(QString, transport);
        QFETCH(QByteArray, checkFile);
        QFETCH(QString, installed);
        QFETCH(int, stage);
        QFETCH(int, expected);
        QFETCH(QString, expectedName);

        QVERIFY(writeRepository(m_repository, NAME, {}, checkFile));
        VersionUpdater updater;
        const CheckOutcome outcome
                = runCheck(updater, url(transport, QStringLiteral("check.xml")), installed, stage);
        // Compared first: a count of 0 tells a timeout and 2 a second signal, either of which
        // would make the result below hard to understand.
        QCOMPARE(outcome.count, 1);
        QCOMPARE(outcome.result, expected);
        QCOMPARE(outcome.fileName, expectedName);
    }

    // Rows for checks that fail before a check file can be read. A URL that begins with a slash is
    // a path on the shared server, which checkFailures() completes with the server's base URL.
    void checkFailures_data()
    {
        QTest::addColumn<QString>("checkUrl");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("network");
        QTest::addColumn<int>("expected");

        QVERIFY(m_closedPort.isValid());
        const QString refused
                = QStringLiteral("http://127.0.0.1:%1/Sentrel/check.xml").arg(m_closedPort.port());

        QTest::newRow("refused connection") << refused << "2.0.93" << NAME << true
                                            << int(UpdaterResultServerUnreachable);
        QTest::newRow("server error") << QStringLiteral("/error/check.xml") << "2.0.93" << NAME
                                      << true << int(UpdaterResultServerUnreachable);
        // Names ending in .invalid are reserved and never resolve. With the probe answering no,
        // the expected result is that of a missing network rather than of an unreachable server,
        // which a failed name lookup would give.
        QTest::newRow("no network, remote host")
                << QStringLiteral("http://update.invalid/Sentrel/check.xml") << "2.0.93" << NAME
                << false << int(UpdaterResultNetworkUnavailable);
        // The probe answers no here too, yet the result is that of the server's error 500: the
        // request was made all the same, because a loopback address needs no network.
        QTest::newRow("no network does not matter for loopback")
                << QStringLiteral("/error/check.xml") << "2.0.93" << NAME << false
                << int(UpdaterResultServerUnreachable);
        // The version that stands for an installation whose identity could not be read, with an
        // empty name beside it. The next row keeps a good version and leaves out the name alone,
        // and the outcome is the same refusal.
        QTest::newRow("unread identity") << QStringLiteral("/Sentrel/check.xml") << "-1.-1.-1"
                                         << QString() << true << int(UpdaterResultInvalidRequest);
        QTest::newRow("no software name") << QStringLiteral("/Sentrel/check.xml") << "2.0.93"
                                          << QString() << true << int(UpdaterResultInvalidRequest);
        QTest::newRow("unsupported scheme") << QStringLiteral("ftp://127.0.0.1/check.xml")
                                            << "2.0.93" << NAME << true
                                            << int(UpdaterResultInvalidRequest);
    }

    // Runs one failing check. The error path is set up for each row, also for those that never ask
    // for it, which costs nothing as no other test uses that path.
    void checkFailures()
    {
        QFETCH(QString, checkUrl);
        QFETCH(QString, installed);
        QFETCH(QString, name);
        QFETCH(bool, network);
        QFETCH(int, expected);

        if (checkUrl.startsWith(QLatin1Char('/')))
            checkUrl.prepend(m_server->baseUrl());
        LoopbackHttpServer::Behaviour failing;
        failing.status = 500;
        m_server->setBehaviour(QStringLiteral("/error/check.xml"), failing);
        // The lambda holds a copy of the flag, not a reference, as the probe is kept by the class
        // and could be called after this function's locals are gone.
        VersionUpdater::setNetworkAvailabilityProbe([network]() { return network; });
        VersionUpdater updater;
        const CheckOutcome outcome = runCheck(updater, checkUrl, installed, 0, name);
        // Put back before the comparisons: a failing QCOMPARE returns at once, and the tests after
        // it would then run with a probe that denies the network.
        VersionUpdater::setNetworkAvailabilityProbe([]() { return true; });
        QCOMPARE(outcome.count, 1);
        QCOMPARE(outcome.result, expected);
    }

    // A server that sends 10 bytes and then falls silent while the connection stays open. With a
    // limit of 300 ms the check has to end by itself as unreachable, long before runCheck() would
    // stop waiting at 15 s. The folder "stall" is this test's own, so the behaviour left on its
    // path disturbs no other.
    void stalledCheckFails()
    {
        LoopbackHttpServer::Behaviour stall;
        stall.sendOnly = 10;
        stall.stall = true;
        m_server->setBehaviour(QStringLiteral("/stall/check.xml"), stall);
        QVERIFY(writeRepository(m_repository, QStringLiteral("stall"), {},
                checkFileText(QStringLiteral("stall"), {kit("2.0.94")})));
        VersionUpdater updater;
        updater.setTransferTimeout(300);
        const CheckOutcome outcome = runCheck(updater,
                m_server->baseUrl() + QLatin1String("/stall/check.xml"), QStringLiteral("2.0.93"),
                0, QStringLiteral("stall"));
        QCOMPARE(outcome.count, 1);
        QCOMPARE(outcome.result, int(UpdaterResultServerUnreachable));
    }

    // Cancelling a running check gives one Aborted, however often it is asked for, and leaves the
    // updater ready for another check.
    void abortedCheckEndsOnce()
    {
        LoopbackHttpServer::Behaviour stall;
        stall.sendOnly = 0;
        stall.stall = true;
        m_server->setBehaviour(QStringLiteral("/slow/check.xml"), stall);
        // a check file whose head comes and whose body does not: an error status would end
        // the check by itself
        QVERIFY(writeRepository(m_repository, QStringLiteral("slow"), {},
                checkFileText(QStringLiteral("slow"), {kit("2.0.94")})));
        VersionUpdater updater;
        QSignalSpy spy(&updater, &VersionUpdater::checkForNewVersionFinished);
        updater.checkForNewVersion(m_server->baseUrl() + QLatin1String("/slow/check.xml"),
                QStringLiteral("2.0.93"), ProductStageRelease, OSTypeLinux, ArchitectureType64Bit,
                PackageTypeDeb, QStringLiteral("slow"));
        // Waits until the request has reached the server, so that the cancel meets a transfer
        // under way and not one that is still to begin.
        QTRY_VERIFY(m_server->requests().contains(QStringLiteral("/slow/check.xml")));
        updater.abortCheckForNewVersion();
        // The second cancel finds nothing left to cancel and must not signal again; the wait after
        // it gives a wrong second signal the time to appear.
        updater.abortCheckForNewVersion();
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<UpdaterResult>(), UpdaterResultAborted);

        // the object serves the next request
        QVERIFY(writeRepository(m_repository, NAME, {}, checkFileText(NAME, {kit("2.0.94")})));
        // The same updater object is used again on purpose: a cancelled transfer that left it
        // marked as busy would have this check refused.
        const CheckOutcome next = runCheck(updater, url(QStringLiteral("http"), "check.xml"));
        QCOMPARE(next.result, int(UpdaterResultNewUpdateAvailable));
    }

    // A host name lookup that does not return, as with a name server that never answers,
    // holds nothing: a cancel, the silence of the transfer timeout (30 s by default) and
    // the deadline each end the check or the download on time, never before their time,
    // and the updater's thread is free for what comes next within 2 s of the outcome,
    // while the lookup still waits.
    // The updater runs on a worker thread, as in the program, whose lookups a namespace of
    // its own holds (HeldNameLookup) until the row is over, or at most for its hold.
    void heldLookupHoldsNothing_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<int>("cancelAt"); // ms after the start; -1: no cancel
        QTest::addColumn<int>("timeout"); // the transfer timeout; 0: the default
        QTest::addColumn<int>("deadline"); // 0: the default
        QTest::addColumn<int>("hold"); // ms after the start at which the lookup is let go
        QTest::addColumn<int>("endsAfter"); // ms after the start: never before
        QTest::addColumn<int>("endsWithin"); // ms after the start
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("logged"); // what the end tells the log
        // Reading a row: cancelled 1.5 s after the start, the outcome has to come between 1.5 s
        // and 3.5 s, while the lookup would be let go after 10 s at the earliest. In each row the
        // hold is longer than endsWithin, so an updater that waited for the lookup would always be
        // late.
        QTest::newRow("check cancelled") << false << 1500 << 0 << 0 << 10000 << 1500 << 3500
                                         << QList<int> {UpdaterResultAborted} << QString();
        QTest::newRow("download cancelled") << true << 1500 << 0 << 0 << 10000 << 1500 << 3500
                                            << QList<int> {UpdaterResultAborted} << QString();
        // No timeout and no deadline are set, so the default silence limit of 30 s ends the check,
        // within 2.5 s of its time. The hold of 45 s keeps the lookup waiting well past that.
        QTest::newRow("check, nothing for 30 s")
                << false << -1 << 0 << 0 << 45000 << 30000 << 32500
                << QList<int> {UpdaterResultServerUnreachable}
                << "nothing arrived for 30000 ms: the silence limit ended the transfer";
        // The silence limit is raised to two minutes so that it cannot be what ends the transfer;
        // the deadline of 3 s has to. The expected log text names the deadline, which tells the
        // two apart although the result is the same.
        QTest::newRow("check past its deadline")
                << false << -1 << 120000 << 3000 << 10000 << 3000 << 5000
                << QList<int> {UpdaterResultServerUnreachable}
                << "the transfer's deadline of 3000 ms passed: the deadline ended the transfer";
        // A deadline much later than in the row above, to show that a long wait is neither cut
        // short nor overrun: the window runs from 25 s to 27.5 s, with the lookup held for 40 s.
        QTest::newRow("check past a deadline of 25 s")
                << false << -1 << 120000 << 25000 << 40000 << 25000 << 27500
                << QList<int> {UpdaterResultServerUnreachable}
                << "the transfer's deadline of 25000 ms passed: the deadline ended the transfer";
        QTest::newRow("download past its deadline")
                << true << -1 << 120000 << 3000 << 10000 << 3000 << 5000
                << QList<int> {UpdaterResultDownloadError}
                << "the transfer's deadline of 3000 ms passed: the deadline ended the transfer";
    }

    // Runs the updater on a worker thread whose name lookups hang, lets the row's cause end the
    // transfer, and measures from one clock when the outcome came and when the worker was free
    // again. All of that must happen while the lookup still hangs; only then is it let go.
    void heldLookupHoldsNothing()
    {
        QFETCH(bool, download);
        QFETCH(int, cancelAt);
        QFETCH(int, timeout);
        QFETCH(int, deadline);
        QFETCH(int, hold);
        QFETCH(int, endsAfter);
        QFETCH(int, endsWithin);
        QFETCH(QList<int>, expected);
        QFETCH(QString, logged);

        HeldNameLookup held(m_root + QLatin1String("/held-lookup"));
        QVERIFY2(held.isValid(), qPrintable(held.error()));
        const LogRecorder log;

        QThread thread;
        // -1 until the worker has tried, then 0 or 1. Atomic, because the worker writes it while
        // this thread polls it.
        std::atomic<int> entered {-1};
        QString enterError;
        std::shared_ptr<std::atomic<bool>> probe;
        // The started signal comes from the new thread, but the QThread object belongs to this
        // one. The direct connection makes the lambda run on the new thread; queued, it would put
        // the test's own thread into the namespace and hold the wrong lookups.
        connect(&thread, &QThread::started, &thread, [&]() {
            const bool ok = held.enter(&enterError);
            if (ok)
                probe = HeldNameLookup::startProbe(); // waits as a lookup of the thread does
            // Written last. This thread looks at enterError and probe only after it has seen
            // entered change, so by then both are complete although neither is atomic.
            entered = ok ? 1 : 0;
        }, Qt::DirectConnection);
        // Has no parent, as an object with one cannot be moved to another thread. It is deleted on
        // the worker when that thread finishes, never directly from here.
        auto *updater = new VersionUpdater;
        if (timeout > 0)
            updater->setTransferTimeout(timeout);
        // Set in each row, with 0 standing for the default deadline. Like the timeout, it is set
        // while the updater still belongs to this thread.
        updater->setTransferDeadline(deadline);
        updater->moveToThread(&thread);
        connect(&thread, &QThread::finished, updater, &QObject::deleteLater);
        QList<int> results;
        qint64 outcomeAt = -1;
        QElapsedTimer clock;
        // Keeps the time of the first outcome only. A wrong second one still shows in the list of
        // results, but does not move the time that is measured.
        const auto ended = [&](UpdaterResult result) {
            results.append(result);
            if (outcomeAt < 0)
                outcomeAt = clock.elapsed();
        };
        // With the test object as the context the lambda runs on the test's thread, so results and
        // outcomeAt need no lock. It also means that an outcome is noted when this thread's event
        // loop gets to it.
        connect(updater, &VersionUpdater::checkForNewVersionFinished, this,
                [&](UpdaterResult result, const QString &) { ended(result); });
        connect(updater, &VersionUpdater::updateDownloadFinished, this,
                [&](UpdaterResult result, const QString &, const QString &) {
                    if (result != UpdaterResultDownloaded)
                        ended(result);
                });
        // At most for its hold, and never past the row, the lookup waits.
        QTimer letGo;
        letGo.setSingleShot(true);
        // Fires from this thread's event loop, which turns during the waits below. It bounds the
        // hold, so that a row in which the updater does wait for the lookup still comes to an end
        // and can report it.
        connect(&letGo, &QTimer::timeout, &letGo, [&]() { held.release(); });
        // Runs on every way out from here on, a failed check or a skip included. The lookup is let
        // go first, so that nothing on the worker can hang on it when the thread is waited for;
        // then the updater is cut off from the lambdas, which refer to locals of this function.
        const auto finish = qScopeGuard([&]() {
            held.release();
            if (thread.isRunning()) { // else the updater has gone with it
                disconnect(updater, nullptr, this, nullptr);
                thread.quit();
                thread.wait();
            }
        });
        thread.start();
        QTRY_VERIFY(entered >= 0);
        // Making the namespace needs rights that an ordinary user may not have. The row then skips
        // with the reason, since an unheld lookup would return at once and prove nothing.
        if (entered == 0)
            QSKIP(qPrintable(QStringLiteral("no mount namespace to hold lookups in: ") + enterError));
        // The namespace is the worker thread's alone: this thread reads the real hosts file.
        QVERIFY(!HeldNameLookup::hostsFileIsHeld());
        // A lookup there waits in opening the hosts file.
        QTRY_VERIFY2_WITH_TIMEOUT(HeldNameLookup::waitingLookups() == 1, "the probe's lookup is not held",
                10000);
        // The probe turns true when its lookup has returned, so false here means that lookups on
        // the worker really hang. Without this a passing row could mean just that nothing was
        // held.
        QVERIFY(!*probe);

        // The port is that of m_closedPort, which refuses connections: even a name that did
        // resolve would reach no server, so no answer can come in and change the outcome.
        const QString base = QStringLiteral("http://%1:%2/%3/")
                                     .arg(QLatin1String(HeldNameLookup::HOST))
                                     .arg(m_closedPort.port())
                                     .arg(NAME);
        const QString destination = downloads() + QLatin1String("/kit.deb");
        // Started before the hold and the request, so the row's times all count from here, and
        // each measured time includes the little it takes to hand the call to the worker.
        clock.start();
        letGo.start(hold);
        // Posted to the worker, as the updater has to be called on the thread it lives on. The
        // captures are copies, so the call does not depend on this function's locals.
        QMetaObject::invokeMethod(updater, [=]() {
            if (download) {
                updater->downloadNewVersion(base + QLatin1String("kit.deb"), destination);
            } else {
                updater->checkForNewVersion(base + QLatin1String("check.xml"),
                        QStringLiteral("2.0.93"), ProductStageRelease, OSTypeLinux,
                        ArchitectureType64Bit, PackageTypeDeb, NAME);
            }
        });
        // the transfer's lookup waits beside the probe's
        QTRY_VERIFY2_WITH_TIMEOUT(HeldNameLookup::waitingLookups() >= 2 || !results.isEmpty(),
                "the transfer's lookup did not start", 10000);
        // An outcome at this point would mean that the transfer ended for another reason, before
        // it ever waited for a name, and the times below would say nothing about a held lookup.
        QVERIFY2(results.isEmpty(), "the transfer ended before its lookup was held");
        qint64 cancelledAt = -1;
        // Rows with cancelAt at -1 leave the ending to the silence limit or the deadline. In the
        // others the wait turns the event loop, so an outcome that came before the cancel would be
        // seen and fail the row.
        if (cancelAt >= 0) {
            QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= cancelAt, cancelAt + 1000);
            QVERIFY(results.isEmpty());
            // Noted before the call is posted, for the log line below only; the comparisons use
            // the row's own bounds.
            cancelledAt = clock.elapsed();
            QMetaObject::invokeMethod(updater, [=]() {
                if (download)
                    updater->abortDownloadNewVersion();
                else
                    updater->abortCheckForNewVersion();
            });
        }

        // Waits 5 s longer than the hold. An updater that hangs until the lookup is let go thus
        // still gives its outcome, and the row fails with the measured times rather than with a
        // bare timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), hold + 5000);
        // The thread takes the next call at once, though the lookup still waits.
        std::atomic<qint64> freeAt {-1};
        // Posted once the outcome is known: it runs as soon as the worker is back in its event
        // loop, so freeAt tells how long the thread was still busy after the outcome.
        QMetaObject::invokeMethod(updater, [&]() { freeAt = clock.elapsed(); });
        QTRY_VERIFY_WITH_TIMEOUT(freeAt >= 0, hold + 5000);
        // Read before the comparisons, at a moment when both the outcome and the free thread have
        // been seen. If the lookup had returned by now, they might have come because of that.
        const bool stillHeld = !*probe;
        qInfo("cancelled at %lld ms, outcome at %lld ms, thread free at %lld ms",
                cancelledAt, outcomeAt, qint64(freeAt));
        QCOMPARE(results, expected);
        // For "check cancelled" the outcome must lie from 1500 to 3500 ms, and the thread must be
        // free at most 2000 ms after it. The lower bound catches an outcome that does not come
        // from the row's cause.
        QVERIFY2(outcomeAt >= endsAfter, "the outcome came early");
        QVERIFY2(outcomeAt <= endsWithin, "the outcome came late");
        QVERIFY2(freeAt - outcomeAt <= 2000, "the updater's thread was held past the outcome");
        QVERIFY2(stillHeld, "the lookup was let go before the end");
        if (!logged.isEmpty())
            QVERIFY2(log.text().contains(logged), qPrintable(log.text()));
        // Nothing waits for the lookup at the thread's end either.
        QElapsedTimer ending;
        ending.start();
        // Cut off before the thread ends, because the updater is deleted with it. The guard above
        // finds the thread no longer running and then leaves the pointer alone.
        disconnect(updater, nullptr, this, nullptr);
        thread.quit();
        QVERIFY(thread.wait(5000));
        QVERIFY2(ending.elapsed() <= 2000, "the thread's end waited");
        // A cancelled or failed download must leave no partly written file; for the check rows the
        // folder was empty anyway.
        QCOMPARE(folderEntries(downloads()), QStringList());

        // Once let go, the held lookups return (the name is not found) and end by
        // themselves, the transfer's too, without the updater.
        held.release();
        // The worker has ended and the updater is deleted, yet the lookups are still there to
        // return. They must manage without either, and the count going to 0 shows that the
        // transfer's own lookup has ended as well as the probe's.
        QTRY_VERIFY_WITH_TIMEOUT(*probe, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(HeldNameLookup::waitingLookups() == 0, 10000);
    }

    // Every byte that arrives restarts the silence limit, a byte of the head as much as one
    // of the body, reached directly or through a proxy: an answer whose head trickles in a
    // byte at a time lives on for as long as its bytes keep coming, far past the limit, and
    // once they stop it ends by the silence limit, never before the limit has passed since
    // the last byte went out; the log says that the silence limit ended it. Past its
    // deadline the transfer ends by the deadline, and the log says that.
    // (The limits are short, the bytes come 40 times within one; a row where the machine
    // held the server itself for a whole limit cannot tell and skips.)
    void tricklingAnswerLivesOn_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("proxied");
        QTest::addColumn<int>("deadline"); // 0: the default
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("logged");
        // Has to match the wording of the log, with the limit filled in as 2000. The result alone
        // could not tell a silence limit from a deadline, as both end a check as unreachable.
        const QString silence = QStringLiteral("nothing arrived for %1 ms: the silence limit ended "
                                               "the transfer")
                                        .arg(TRICKLE_LIMIT);
        QTest::newRow("check file, direct")
                << false << false << 0 << QList<int> {UpdaterResultServerUnreachable} << silence;
        QTest::newRow("check file, through the http_proxy")
                << false << true << 0 << QList<int> {UpdaterResultServerUnreachable} << silence;
        QTest::newRow("kit, direct")
                << true << false << 0 << QList<int> {UpdaterResultDownloadError} << silence;
        // The deadline of 2500 ms lies past the silence limit of 2000 and before the end of the
        // trickle, which takes almost 5 s. So the row also shows that arriving bytes put off the
        // silence limit but not the deadline.
        QTest::newRow("check file past its deadline")
                << false << false << 2500 << QList<int> {UpdaterResultServerUnreachable}
                << "the transfer's deadline of 2500 ms passed: the deadline ended the transfer";
    }

    // Lets a server send an unfinished head byte by byte and compares the time of the outcome with
    // the times at which the server sent. The updater, the proxy and the comparisons are on this
    // thread, the trickling server on its own.
    void tricklingAnswerLivesOn()
    {
        QFETCH(bool, download);
        QFETCH(bool, proxied);
        QFETCH(int, deadline);
        QFETCH(QList<int>, expected);
        QFETCH(QString, logged);
        const QString folder = QStringLiteral("trickle");
        const TestKit k = kit(QStringLiteral("2.0.94"));
        QVERIFY(writeRepository(m_repository, folder, {k}, checkFileText(folder, {k})));
        // A head one of whose lines takes twice the limit to come whole, and whose end never
        // comes.
        const QByteArray head = "HTTP/1.1 200 OK\r\nX-Trickle: " + QByteArray(70, 't') + "\r\n";
        const QString path = QLatin1Char('/') + folder + QLatin1Char('/')
                + (download ? k.fileName : QStringLiteral("check.xml"));
        // The head is 100 bytes: 17 of status line and 83 of one header line. With 99 pauses of 50
        // ms it takes at least 4950 ms, the header line alone about 4150, against a limit of 2000.
        // No blank line follows, so the head stays incomplete and the transfer can end by a limit
        // only.
        TricklingHttpServer server(m_repository, path, head, TRICKLE_INTERVAL);
        QVERIFY(server.listen());
        LoopbackProxy proxy;
        QVERIFY(proxy.listen());
        // The variables belong to the whole process. The guard clears them on every way out, so a
        // failed proxied row does not send the following tests through a proxy that is gone.
        const auto restore = qScopeGuard([]() { clearProxyEnvironment(); });
        if (proxied)
            qputenv("http_proxy", proxy.url().toLatin1());
        const LogRecorder log;

        VersionUpdater updater;
        updater.setTransferTimeout(TRICKLE_LIMIT);
        updater.setTransferDeadline(deadline);
        QList<int> results;
        qint64 outcomeAt = -1;
        const auto ended = [&](UpdaterResult result) {
            results.append(result);
            // Taken from the server's steady clock, so that it can be compared with lastSentAt()
            // and is not moved by a change of the system time.
            outcomeAt = TricklingHttpServer::now();
        };
        connect(&updater, &VersionUpdater::checkForNewVersionFinished, this,
                [&](UpdaterResult result, const QString &) { ended(result); });
        connect(&updater, &VersionUpdater::updateDownloadFinished, this,
                [&](UpdaterResult result, const QString &, const QString &) { ended(result); });
        const QString base = server.baseUrl() + QLatin1Char('/') + folder + QLatin1Char('/');
        const qint64 startedAt = TricklingHttpServer::now();
        if (download) {
            updater.downloadNewVersion(base + k.fileName, downloads() + QLatin1Char('/') + k.fileName);
        } else {
            updater.checkForNewVersion(base + QLatin1String("check.xml"), QStringLiteral("2.0.93"),
                    ProductStageRelease, OSTypeLinux, ArchitectureType64Bit, PackageTypeDeb, folder);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 60000);
        QTest::qWait(20); // a second outcome would show now
        // The server's thread stays in its read until the client closes, so this waits for proof
        // that the ended transfer has really given up its connection.
        QTRY_VERIFY_WITH_TIMEOUT(server.closedAt() >= 0, 10000);
        const QString text = log.text();
        qInfo("%d of %d bytes trickled in, the last %lld ms after the start, the longest gap "
              "%lld ms; the outcome %lld ms after the start, %lld ms after the last byte",
                server.sentBytes(), int(head.size()), server.lastSentAt() - startedAt,
                server.longestGap(), outcomeAt - startedAt, outcomeAt - server.lastSentAt());
        // If the server itself paused for 2000 ms or more between two bytes, the client was right
        // to see silence and end early. The row could not tell that from a fault, so it skips.
        if (server.longestGap() >= TRICKLE_LIMIT)
            QSKIP("the machine held the trickling server itself past the silence limit");
        QCOMPARE(results, expected);
        // With a deadline the time counts from the start and some of the head may be unsent;
        // without one the whole head must have gone out first, and the time counts from its last
        // byte. In both cases the log must name the one cause and not the other.
        if (deadline > 0) {
            QVERIFY2(outcomeAt - startedAt >= deadline, "the deadline ended the transfer early");
            QVERIFY2(!text.contains(QLatin1String("silence limit")), qPrintable(text));
        } else {
            QVERIFY2(server.sentBytes() == head.size(), "the transfer ended while bytes kept coming");
            QVERIFY2(outcomeAt - server.lastSentAt() >= TRICKLE_LIMIT,
                    "the silence limit ended the transfer early");
            QVERIFY2(!text.contains(QLatin1String("deadline")), qPrintable(text));
        }
        QVERIFY2(text.contains(logged), qPrintable(text));
        // A proxy is asked with the full URL in the request line, not the path alone. Seeing just
        // this one request shows that the bytes did come by way of the proxy, and that the check
        // was not tried a second time.
        if (proxied) {
            QCOMPARE(proxy.requests(),
                    QStringList {QStringLiteral("GET %1check.xml HTTP/1.1").arg(base)});
        }
        QCOMPARE(folderEntries(downloads()), QStringList());
    }

    // Two checks started on one updater without the event loop turning between them: the first is
    // still running when the second comes, so the second is refused as an invalid request and the
    // first goes on to its result.
    void secondCheckIsRefused()
    {
        QVERIFY(writeRepository(m_repository, NAME, {}, checkFileText(NAME, {kit("2.0.94")})));
        VersionUpdater updater;
        QSignalSpy spy(&updater, &VersionUpdater::checkForNewVersionFinished);
        for (int i = 0; i < 2; ++i) {
            updater.checkForNewVersion(url(QStringLiteral("http"), "check.xml"),
                    QStringLiteral("2.0.93"), ProductStageRelease, OSTypeLinux,
                    ArchitectureType64Bit, PackageTypeDeb, NAME);
        }
        QTRY_COMPARE(spy.count(), 2);
        QList<int> results {spy.at(0).at(0).value<UpdaterResult>(),
                spy.at(1).at(0).value<UpdaterResult>()};
        // The refusal may be signalled before or after the first check's result, so the order is
        // taken out. The expected list relies on NewUpdateAvailable having the smaller enumeration
        // value.
        std::sort(results.begin(), results.end());
        QCOMPARE(results, (QList<int> {UpdaterResultNewUpdateAvailable, UpdaterResultInvalidRequest}));
    }

    // Rows for what becomes of a kit. The described size and checksum can be made to differ from
    // the real file, and the server can be told to send a part of it only.
    void download_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<qint64>("describedSize"); // -1: the real size
        QTest::addColumn<QByteArray>("describedSha"); // empty: the real one
        QTest::addColumn<qint64>("sendOnly"); // -1: everything
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("describedInCheckFile");
        QTest::addColumn<QList<int>>("expected");

        // The right length and characters for a SHA-256, so the description is accepted and the
        // mismatch shows only when the kit is compared with it.
        const QByteArray wrongSha(64, 'a');
        const QList<int> saved {UpdaterResultDownloaded, UpdaterResultSaved};
        // A checksum can be judged only once the whole kit is in, so Downloaded comes first and
        // the error after it. In the rows using "failed" the size, the transfer or the description
        // already rules the kit out, and Downloaded is never signalled.
        const QList<int> corrupt {UpdaterResultDownloaded, UpdaterResultDownloadError};
        const QList<int> failed {UpdaterResultDownloadError};
        const QString name = QStringLiteral("sentrel-2.0.94-amd64.deb");
        for (const char *transport : {"http", "file"}) {
            const QString t = QString::fromLatin1(transport);
            QTest::addRow("%s verified", transport) << t << name << qint64(-1) << QByteArray()
                                                    << qint64(-1) << false << true << saved;
            QTest::addRow("%s UTF-8 name", transport)
                    << t << QStringLiteral("sentrel-zoë #1.deb") << qint64(-1) << QByteArray()
                    << qint64(-1) << false << true << saved;
            // names whose temporary name, the kit's name with marks, would pass 255 bytes
            QTest::addRow("%s name of 250 bytes", transport)
                    << t << QString(246, QLatin1Char('s')) + QLatin1String(".deb") << qint64(-1)
                    << QByteArray() << qint64(-1) << false << true << saved;
            // The letter with code 0xf6 takes two bytes in UTF-8: 125 of them make 250, and
            // "z.deb" brings the name to 255 bytes, though it is only 130 characters long. A limit
            // counted in characters would misjudge it.
            QTest::addRow("%s UTF-8 name of 255 bytes", transport)
                    << t << QString(125, QChar(0xf6)) + QLatin1String("z.deb") << qint64(-1)
                    << QByteArray() << qint64(-1) << false << true << saved;
            QTest::addRow("%s wrong checksum", transport) << t << name << qint64(-1) << wrongSha
                                                          << qint64(-1) << false << true << corrupt;
            // The kit has 200,000 bytes and is described with 1000, so more arrives than may. The
            // next row describes 300,000, so the kit ends too early.
            QTest::addRow("%s longer than described", transport)
                    << t << name << qint64(1000) << QByteArray() << qint64(-1) << false << true
                    << failed;
            QTest::addRow("%s shorter than described", transport)
                    << t << name << qint64(300000) << QByteArray() << qint64(-1) << false << true
                    << failed;
            // The kit file is in the repository and could be fetched, but the check file lists
            // only the other kit. Without a description there is nothing to verify it against, so
            // the download fails.
            QTest::addRow("%s not described", transport) << t << name << qint64(-1) << QByteArray()
                                                         << qint64(-1) << false << false << failed;
        }
        // The server sends 70,000 of the 200,000 bytes and closes. The row after it sends as much
        // but keeps the connection open, so there only the silence limit can end the download.
        QTest::newRow("http truncated transfer") << "http" << name << qint64(-1) << QByteArray()
                                                 << qint64(70000) << false << true << failed;
        QTest::newRow("http stalled transfer") << "http" << name << qint64(-1) << QByteArray()
                                               << qint64(70000) << true << true << failed;
    }

    // Downloads one kit and then compares the signals, the saved file and the folder. A server
    // behaviour is set in the file: rows as well, where it has no effect because the server is not
    // asked.
    void download()
    {
        QFETCH(QString, transport);
        QFETCH(QString, fileName);
        QFETCH(qint64, describedSize);
        QFETCH(QByteArray, describedSha);
        QFETCH(qint64, sendOnly);
        QFETCH(bool, stall);
        QFETCH(bool, describedInCheckFile);
        QFETCH(QList<int>, expected);

        TestKit k = kit(QStringLiteral("2.0.94"), fileName);
        k.contents = kitContents(200000, 'k');
        k.size = describedSize;
        k.sha256 = describedSha;
        // A newer kit that is described in each row, so a download that took its size and checksum
        // from the newest entry instead of the entry of its own file name would fail.
        TestKit other = kit(QStringLiteral("2.0.95"), QStringLiteral("other.deb"));
        QVERIFY(writeRepository(m_repository, NAME, {k, other},
                checkFileText(NAME, describedInCheckFile ? QList<TestKit> {k, other} : QList<TestKit> {other})));
        LoopbackHttpServer::Behaviour behaviour;
        behaviour.sendOnly = sendOnly;
        behaviour.stall = stall;
        m_server->setBehaviour(QLatin1Char('/') + NAME + QLatin1Char('/') + fileName, behaviour);

        VersionUpdater updater;
        // A short silence ends the stalled transfer; the others keep the default wait,
        // which no pause of a busy machine reaches.
        if (stall)
            updater.setTransferTimeout(400);
        QSignalSpy progress(&updater, &VersionUpdater::downloadProgress);
        const QString destination = downloads() + QLatin1Char('/') + fileName;
        // One of the names has a space, a # and a non-ASCII letter. Unencoded, the # would start
        // the URL's fragment and the server would be asked for a cut name.
        const QString kitUrl = base(transport) + QLatin1Char('/') + NAME + QLatin1Char('/')
                + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
        const DownloadOutcome outcome = runDownload(updater, kitUrl, destination);
        // Taken back before the comparisons, which may return early: the kit's path is the same as
        // in other tests, and a truncating or stalling answer would spoil them.
        m_server->setBehaviour(QLatin1Char('/') + NAME + QLatin1Char('/') + fileName, {});

        QCOMPARE(outcome.results, expected);
        // The row's expected ending chooses what to look at: a saved kit must be whole and alone
        // in the folder, with no temporary file beside it; a failed one must have left neither a
        // name nor a file.
        if (expected.last() == UpdaterResultSaved) {
            QCOMPARE(outcome.fullFileName, destination);
            QFile file(destination);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), k.contents);
            QCOMPARE(folderEntries(downloads()), QStringList {fileName});
            QVERIFY(!progress.isEmpty());
            // The last progress signal has to reach the full size, 200,000 of 200,000, so a
            // display that follows it does not stop short of the end.
            QCOMPARE(progress.last().at(0).toLongLong(), qint64(k.contents.size()));
            QCOMPARE(progress.last().at(1).toLongLong(), qint64(k.contents.size()));
        } else {
            QVERIFY(outcome.fullFileName.isEmpty());
            QCOMPARE(folderEntries(downloads()), QStringList());
        }
    }

    // A download that cannot be saved says in the log why, naming the kit and its folder:
    // a disk that is full, or fills up, while the kit comes in (no space left on the device,
    // however much of a write it still took), a folder that is gone by the save. The disk is
    // a small file system over the folder, filled once the download has begun; the updater
    // runs on a worker thread, as in the program, which alone sees it.
    void failedSaveTellsWhy_data()
    {
        // {skip}
        QTest::addColumn<qint64>("room"); // left free once the download has begun; -1: no small disk
        QTest::addColumn<bool>("folderGoes"); // just before the save
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("logged"); // KIT and FOLDER stand for the kit and its folder
        const QString noSpace = QStringLiteral("cannot write KIT into FOLDER after %1 of %2 bytes: "
                                               "no space is left on the device");
        // With no room at all not one byte of the kit can be written, so the exact text is known:
        // 0 of 400000 bytes.
        QTest::newRow("disk full from the start")
                << qint64(0) << false << QList<int> {UpdaterResultSaveError}
                << noSpace.arg(0).arg(SAVED_KIT_SIZE);
        // a write that the disk takes in part
        QTest::newRow("disk filling up") << qint64(100 * 1024 + 512) << false
                                         << QList<int> {UpdaterResultSaveError}
                                         << QStringLiteral("no space is left on the device");
        // The kit came in whole, so Downloaded is signalled before the save fails. In the rows
        // above the disk gives out during the transfer, and the save error is the only result.
        QTest::newRow("folder gone")
                << qint64(-1) << true << QList<int> {UpdaterResultDownloaded, UpdaterResultSaveError}
                << "cannot save KIT into FOLDER: the folder no longer exists";
    }

    // The small disk is mounted for the worker thread alone, so whatever touches the folder, from
    // filling it to listing it at the end, is done on that thread. This thread sees the plain
    // folder under the mount.
    void failedSaveTellsWhy()
    {
        QFETCH(qint64, room);
        QFETCH(bool, folderGoes);
        QFETCH(QList<int>, expected);
        QFETCH(QString, logged);
        TestKit k = kit(QStringLiteral("2.0.94"));
        k.contents = kitContents(SAVED_KIT_SIZE, 'f');
        QVERIFY(writeRepository(m_repository, NAME, {k}, checkFileText(NAME, {k})));
        const QString folder = downloads() + QLatin1String("/kits");
        QVERIFY(QDir().mkpath(folder));
        // Done after the row's numbers were filled in. The kit's name and the folder are known
        // only here, and the log must give both as they really are.
        logged.replace(QLatin1String("KIT"), k.fileName).replace(QLatin1String("FOLDER"), folder);
        const LogRecorder log;

        QThread thread;
        QString mountError;
        std::atomic<bool> ready {false};
        // Direct, so that the mount is made by the new thread itself. On this thread it would put
        // the test into the private namespace, and the worker would see no small disk.
        connect(&thread, &QThread::started, &thread, [&]() {
            if (room >= 0)
                mountError = SmallDisk::mount(folder, SMALL_DISK_SIZE);
            // Set last: mountError is read on the test's thread after ready is seen, and is
            // complete by then.
            ready = true;
        }, Qt::DirectConnection);
        auto *updater = new VersionUpdater;
        updater->moveToThread(&thread);
        connect(&thread, &QThread::finished, updater, &QObject::deleteLater);
        QString fillError;
        bool removed = false;
        // on the worker thread, before the download goes on
        connect(updater, &VersionUpdater::downloadProgress, updater, [&](qint64 bytes, qint64) {
            // The first progress, at 0 bytes, marks a download that has begun and written nothing.
            // As the slot runs directly within the signal, the disk is full before the updater
            // writes its first byte. Should the signal come again at 0, fill() finds no more room
            // than asked for and writes nothing further.
            if (bytes == 0 && room >= 0)
                fillError = SmallDisk::fill(folder, room);
        }, Qt::DirectConnection);
        // Direct for the same reason: Downloaded is signalled between the end of the transfer and
        // the save, and the folder has to be gone before the updater goes on. Queued, the removal
        // could come after the save.
        connect(updater, &VersionUpdater::updateDownloadFinished, updater,
                [&](UpdaterResult result, const QString &, const QString &) {
                    if (result == UpdaterResultDownloaded && folderGoes)
                        removed = QDir(folder).removeRecursively();
                }, Qt::DirectConnection);
        QList<int> results;
        // A second connection to the same signal, this one delivered on the test's thread, so the
        // list of results is written and read there alone.
        connect(updater, &VersionUpdater::updateDownloadFinished, this,
                [&](UpdaterResult result, const QString &, const QString &) { results.append(result); });
        const auto finish = qScopeGuard([&]() {
            disconnect(updater, nullptr, this, nullptr);
            thread.quit();
            thread.wait();
        });
        thread.start();
        QTRY_VERIFY(ready);
        // Mounting needs root, which a normal run does not have. The reason goes into the skip, so
        // that a run without these rows can be told from one that passed them.
        if (!mountError.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no small disk to fill: ") + mountError));

        const QString kitUrl = url(QStringLiteral("http"), k.fileName);
        const QString destination = folder + QLatin1Char('/') + k.fileName;
        QMetaObject::invokeMethod(updater, [=]() { updater->downloadNewVersion(kitUrl, destination); });
        QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty() && results.last() != UpdaterResultDownloaded, 15000);
        QTest::qWait(20); // a further outcome would show now
        // Looked at before the results: if the filler could not be written, the disk was not full,
        // and a wrong result would be the test's doing.
        QVERIFY2(fillError.isEmpty(), qPrintable(fillError));
        QCOMPARE(results, expected);
        // Holds both ways: in the folder row the removal must have worked, and in the others the
        // flag must have stayed false.
        QVERIFY(removed == folderGoes);
        const QString text = log.text();
        QVERIFY2(text.contains(logged), qPrintable(text));
        // For the disk filling up the row expects the reason alone, because how much of the kit
        // went in is not fixed. This adds that the message names the kit and the folder and gives
        // some count.
        if (room >= 0) {
            QVERIFY2(text.contains(QStringLiteral("cannot write %1 into %2 after ").arg(k.fileName, folder)),
                    qPrintable(text));
        }
        // Nothing is left of the kit, as the worker thread sees the folder.
        QStringList entries;
        // Blocks until the worker has made the list, so entries may be read right after. It works
        // because the updater is on another thread; on the same one the call would wait for
        // itself.
        QMetaObject::invokeMethod(updater, [&]() { entries = folderEntries(folder); },
                Qt::BlockingQueuedConnection);
        QCOMPARE(entries, room >= 0 ? QStringList {QLatin1String(SmallDisk::FILLER)} : QStringList());
    }

    void oversizedCheckFileFailsTheDownloadOnce_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("http") << "http";
        QTest::newRow("file") << "file";
    }

    // The kit is sound, but the check file beside it is padded past the length that is accepted. A
    // download reads its description there first, so it must fail, and with one error: giving up
    // on the check file must not be followed by a second outcome.
    void oversizedCheckFileFailsTheDownloadOnce()
    {
        QFETCH(QString, transport);
        TestKit k = kit(QStringLiteral("2.0.94"));
        const QByteArray padded = checkFileText(NAME, {k}).replace(
                "</CHECK>", QByteArray("<PAD>" + QByteArray(1100000, 'x') + "</PAD></CHECK>"));
        QVERIFY(writeRepository(m_repository, NAME, {k}, padded));
        VersionUpdater updater;
        const DownloadOutcome outcome = runDownload(updater, url(transport, k.fileName),
                                                    downloads() + QLatin1Char('/') + k.fileName);
        QCOMPARE(outcome.results, (QList<int> {UpdaterResultDownloadError}));
        QVERIFY(outcome.fullFileName.isEmpty());
        QCOMPARE(folderEntries(downloads()), QStringList());
    }

    // A transfer the updater gives up on stops at once: the server's connection is
    // closed and no more bytes are taken. A drip that never ends meets the deadline.
    void abandonedTransferStops_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("expected");
        // Each row has a folder of its own. The behaviours are not taken back afterwards, and a
        // path used by one row only keeps them from reaching the next.
        QTest::newRow("endless check file") << "endless-check" << false << true
                                            << int(UpdaterResultNoKits);
        QTest::newRow("endless kit") << "endless-kit" << true << true
                                     << int(UpdaterResultDownloadError);
        QTest::newRow("dripping check file") << "drip-check" << false << false
                                             << int(UpdaterResultServerUnreachable);
        QTest::newRow("dripping kit") << "drip-kit" << true << false
                                      << int(UpdaterResultDownloadError);
    }

    // Measures what the server still sends after the updater has given up. The streams must close,
    // and the count of streamed bytes must then stand still.
    void abandonedTransferStops()
    {
        QFETCH(QString, folder);
        QFETCH(bool, download);
        QFETCH(bool, endless);
        QFETCH(int, expected);
        TestKit k = kit(QStringLiteral("2.0.94"));
        QVERIFY(writeRepository(m_repository, folder, {k}, checkFileText(folder, {k})));
        LoopbackHttpServer::Behaviour hostile;
        hostile.endless = endless;
        // 0 for the endless answers, which come as fast as they are taken; 20 ms between the
        // pieces of a drip, which is often enough to keep any silence limit from being reached.
        hostile.dripInterval = endless ? 0 : 20;
        const QString path = QLatin1Char('/') + folder + QLatin1Char('/')
                + (download ? k.fileName : QStringLiteral("check.xml"));
        m_server->setBehaviour(path, hostile);
        // The counter goes over the whole life of the shared server, so only the difference
        // belongs to this row.
        const qint64 streamedBefore = m_server->streamedBytes();
        VersionUpdater updater;
        updater.setTransferTimeout(5000);
        // A drip every 20 ms restarts the silence limit of 5000 ms again and again, so the
        // deadline of 600 ms is what ends the dripping rows.
        updater.setTransferDeadline(600);
        QElapsedTimer clock;
        clock.start();
        const QString base = m_server->baseUrl() + QLatin1Char('/') + folder + QLatin1Char('/');
        int result = -1;
        if (download) {
            const DownloadOutcome outcome = runDownload(updater, base + k.fileName,
                                                        downloads() + QLatin1Char('/') + k.fileName);
            QCOMPARE(outcome.results.size(), 1);
            result = outcome.results.first();
            QCOMPARE(folderEntries(downloads()), QStringList());
        } else {
            const CheckOutcome outcome = runCheck(updater, base + QLatin1String("check.xml"),
                                                  QStringLiteral("2.0.93"), 0, folder);
            QCOMPARE(outcome.count, 1);
            result = outcome.result;
        }
        QCOMPARE(result, expected);
        qInfo("ended after %lld ms", clock.elapsed());
        // The server notices that nobody reads any more.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openStreams(), 0, 5000);
        const qint64 streamed = m_server->streamedBytes() - streamedBefore;
        QTest::qWait(200);
        // Compared again after 200 ms: a transfer that went on in the background would have moved
        // the count, even with the outcome long signalled.
        QCOMPARE(m_server->streamedBytes() - streamedBefore, streamed);
        // What went out is bounded by the limit and the buffers on the way, not by time.
        QVERIFY2(streamed < 64 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 bytes streamed").arg(streamed)));
        qInfo("%lld bytes streamed", streamed);
    }

    // Against a server that nothing in the test slows down, a given-up transfer still ends
    // at once, whether the updater lives on the test's thread or, as in the program, on a
    // worker thread: the connection is closed within 2 s of the outcome, and what went out
    // is bounded by the buffers on the way.
    void abandonedTransferStopsOnEveryThread_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("worker");
        QTest::addColumn<int>("expected");
        for (const bool worker : {false, true}) {
            const char *where = worker ? "worker thread" : "test thread";
            QTest::addRow("endless check file, %s", where)
                    << false << worker << int(UpdaterResultNoKits);
            QTest::addRow("endless kit, %s", where)
                    << true << worker << int(UpdaterResultDownloadError);
        }
    }

    // As abandonedTransferStops(), but the server sends from its own threads and does not wait for
    // the test's event loop, so it would show if anything kept on reading after the outcome.
    void abandonedTransferStopsOnEveryThread()
    {
        QFETCH(bool, download);
        QFETCH(bool, worker);
        QFETCH(int, expected);
        const QString folder = QStringLiteral("flood");
        const TestKit k = kit(QStringLiteral("2.0.94"));
        QVERIFY(writeRepository(m_repository, folder, {k}, checkFileText(folder, {k})));
        const QString path = QLatin1Char('/') + folder + QLatin1Char('/')
                + (download ? k.fileName : QStringLiteral("check.xml"));
        FloodingHttpServer server(m_repository, path);
        QVERIFY(server.listen());
        const QString base = server.baseUrl() + QLatin1Char('/') + folder + QLatin1Char('/');
        const QString destination = downloads() + QLatin1Char('/') + k.fileName;

        QThread thread;
        VersionUpdater *updater = new VersionUpdater;
        // Without a worker the thread is never started and the updater stays here, where it has to
        // be deleted by hand. With one, the end of the thread deletes it.
        if (worker) {
            updater->moveToThread(&thread);
            connect(&thread, &QThread::finished, updater, &QObject::deleteLater);
            thread.start();
        }
        QList<int> results;
        qint64 endedAt = -1;
        const auto ended = [&](UpdaterResult result) {
            results.append(result);
            // The time is later subtracted from the server's streamClosedAt(), so both have to be
            // taken from the same clock.
            endedAt = QDateTime::currentMSecsSinceEpoch();
        };
        connect(updater, &VersionUpdater::checkForNewVersionFinished, this,
                [&](UpdaterResult result, const QString &) { ended(result); });
        connect(updater, &VersionUpdater::updateDownloadFinished, this,
                [&](UpdaterResult result, const QString &, const QString &) { ended(result); });
        // Whatever fails, the updater is gone before what its signals reach.
        const auto release = qScopeGuard([&]() {
            disconnect(updater, nullptr, this, nullptr);
            if (worker) {
                thread.quit();
                thread.wait();
            } else {
                delete updater;
            }
        });
        // One call for both cases: on the test's own thread it runs at once, for an updater on the
        // worker it is queued there.
        QMetaObject::invokeMethod(updater, [=]() {
            if (download) {
                updater->downloadNewVersion(base + k.fileName, destination);
            } else {
                updater->checkForNewVersion(base + QLatin1String("check.xml"),
                        QStringLiteral("2.0.93"), ProductStageRelease, OSTypeLinux,
                        ArchitectureType64Bit, PackageTypeDeb, folder);
            }
        });

        QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 30000);
        // The close is waited for with the event loop turning, since an updater on this thread may
        // need it to finish its clean-up. That it came soon enough is judged below from the noted
        // times, not from this limit.
        QTRY_VERIFY_WITH_TIMEOUT(server.streamClosedAt() >= 0, 10000);
        const qint64 streamed = server.streamedBytes();
        qInfo("closed %lld ms after the outcome, %lld bytes streamed",
                server.streamClosedAt() - endedAt, streamed);
        QCOMPARE(results, QList<int> {expected});
        QVERIFY(server.streamClosedAt() - endedAt <= 2000);
        QVERIFY2(streamed < 64 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 bytes streamed").arg(streamed)));
        QCOMPARE(folderEntries(downloads()), QStringList());
    }

    // However long the updater's thread is kept from running, as a busy machine keeps it,
    // nothing reads the answer in its stead: what the server gets out meanwhile is bounded
    // by the read buffer and the system's socket buffers, not by how fast it sends. The
    // thread is held from the start of the check, or once the answer streams.
    void heldUpdaterHoldsTheTransfer_data()
    {
        QTest::addColumn<bool>("streaming");
        QTest::newRow("from the start") << false;
        QTest::newRow("while the answer streams") << true;
    }

    // Puts the updater's thread to sleep during an endless answer and counts what the server gets
    // rid of meanwhile. If another thread read on behalf of the updater, the count would grow with
    // the time slept.
    void heldUpdaterHoldsTheTransfer()
    {
        QFETCH(bool, streaming);
        const QString folder = QStringLiteral("held");
        const TestKit k = kit(QStringLiteral("2.0.94"));
        QVERIFY(writeRepository(m_repository, folder, {k}, checkFileText(folder, {k})));
        FloodingHttpServer server(m_repository, QLatin1Char('/') + folder + QLatin1String("/check.xml"));
        QVERIFY(server.listen());

        QThread thread;
        VersionUpdater *updater = new VersionUpdater;
        updater->moveToThread(&thread);
        connect(&thread, &QThread::finished, updater, &QObject::deleteLater);
        thread.start();
        QList<int> results;
        connect(updater, &VersionUpdater::checkForNewVersionFinished, this,
                [&](UpdaterResult result, const QString &) { results.append(result); });
        const auto release = qScopeGuard([&]() {
            disconnect(updater, nullptr, this, nullptr);
            thread.quit();
            thread.wait();
        });
        std::atomic<qint64> streamedWhileHeld {-1};
        // Posts the sleep to the updater's thread. The count is taken there too, directly before
        // and after, so it covers the time in which the thread cannot read and nothing else. -1
        // means that it has not happened yet.
        const auto hold = [&]() {
            QMetaObject::invokeMethod(updater, [&]() {
                const qint64 before = server.streamedBytes();
                QThread::msleep(1500);
                streamedWhileHeld = server.streamedBytes() - before;
            });
        };
        const QString checkUrl = server.baseUrl() + QLatin1Char('/') + folder + QLatin1String("/check.xml");
        // Posted before any hold, and a thread takes its events in order: in the row "from the
        // start" the check is begun, and the sleep follows as soon as the thread is back in its
        // event loop.
        QMetaObject::invokeMethod(updater, [=]() {
            updater->checkForNewVersion(checkUrl, QStringLiteral("2.0.93"), ProductStageRelease,
                    OSTypeLinux, ArchitectureType64Bit, PackageTypeDeb, folder);
        });
        if (streaming)
            QTRY_VERIFY_WITH_TIMEOUT(server.streamOpenedAt() >= 0, 20000);
        hold();

        QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 30000);
        // The answer never ends, so after the hold the check reads on until the file is longer
        // than accepted, which counts as no kits.
        QCOMPARE(results, QList<int> {UpdaterResultNoKits});
        QTRY_VERIFY(streamedWhileHeld >= 0);
        qInfo("%.1f MB streamed while the updater was held, %.1f MB in all",
                streamedWhileHeld / 1048576.0, server.streamedBytes() / 1048576.0);
        // 48 MiB, room for a read buffer and the socket buffers of both ends. A loopback server
        // that was read from freely could send much more than that in 1.5 s.
        QVERIFY2(streamedWhileHeld < 48 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 bytes streamed").arg(streamedWhileHeld)));
        QTRY_VERIFY_WITH_TIMEOUT(server.streamClosedAt() >= 0, 10000);
    }

    // Whatever a server answers, the check ends once, with the answer's outcome: the
    // framings of HTTP/1 are read, and lies and junk make an unreachable server.
    void answersOfEveryShape_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("logged"); // what the log tells of the end; empty: not looked at
        const QByteArray file = checkFileText(NAME, {kit(QStringLiteral("2.0.94"))});
        // The file is cut in two so that a chunked answer has a border in the middle of the text;
        // the halves must be joined without a trace for the file to be read.
        const QByteArray half = file.left(file.size() / 2);
        const QByteArray rest = file.mid(half.size());
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        // A chunk is its length in hexadecimal, the data and a line end: 26 bytes are announced as
        // 1a. The extension goes behind the number, where a reader has to pass over it.
        const auto chunk = [](const QByteArray &bytes, const QByteArray &extension = {}) -> QByteArray {
            return QByteArray::number(bytes.size(), 16) + extension + "\r\n" + bytes + "\r\n";
        };
        // The common case of a row, asked for over plain HTTP. Without a text for the log the row
        // looks at the result alone.
        const auto row = [](const char *name, const QByteArray &answer, int expected,
                                 const QString &logged = QString()) {
            QTest::newRow(name) << answer << expected << QStringLiteral("http") << logged;
        };
        const int found = int(UpdaterResultNewUpdateAvailable);
        const int unreachable = int(UpdaterResultServerUnreachable);
        row("length", ok + "Content-Length: " + QByteArray::number(file.size()) + "\r\n\r\n" + file,
                found);
        // Two chunks, the first with an extension, and a trailer line after the last one: all of
        // it is framing and must not end up in the check file.
        row("chunks", ok + "Transfer-Encoding: chunked\r\n\r\n" + chunk(half, ";x=1")
                        + chunk(rest) + "0\r\nX-Trailer: 1\r\n\r\n", found);
        // Neither a length nor chunks, so the body lasts until the server closes. The close is
        // then the regular end and no error, unlike in the rows that are cut short.
        row("until closed", ok + "\r\n" + file, found);
        row("interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + ok + "\r\n" + file, found);
        row("HTTP/1.0", "HTTP/1.0 200 OK\r\n\r\n" + file, found);
        // The length of 3 contradicts the chunks. HTTP/1.1 lets the transfer coding override it,
        // so the whole file is read and not its first three bytes.
        row("chunks win over a length", ok + "Content-Length: 3\r\n"
                        "Transfer-Encoding: chunked\r\n\r\n" + chunk(file) + "0\r\n\r\n", found);
        // asked for none, a compressed body is taken as it comes: it is no check file
        row("unasked compression", ok + "Content-Encoding: deflate\r\n\r\n"
                        + qCompress(file).mid(4), int(UpdaterResultNoKits));
        // Announces one byte more than is sent. The file itself is complete, but a transfer that
        // ends before its length is not to be relied on.
        row("cut short", ok + "Content-Length: " + QByteArray::number(file.size() + 1)
                        + "\r\n\r\n" + file, unreachable);
        // The final chunk of size 0 is missing, so the end of the connection is a break and not
        // the end of the body, even though the whole file has come.
        row("cut chunks", ok + "Transfer-Encoding: chunked\r\n\r\n" + chunk(file), unreachable);
        // Two bytes are announced and three follow, so the line end is not where it must be.
        row("chunk longer than its size", ok + "Transfer-Encoding: chunked\r\n\r\n"
                        + "2\r\nabc\r\n0\r\n\r\n", unreachable);
        row("malformed chunk size", ok + "Transfer-Encoding: chunked\r\n\r\n"
                        + "-5\r\nabc\r\n", unreachable);
        row("two lengths", ok + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n"
                        + "abcdef", unreachable);
        row("signed length", ok + "Content-Length: -5\r\n\r\n", unreachable);
        row("no status line", QByteArray("hello\r\n\r\n"), unreachable);
        row("junk status", QByteArray("HTTP/1.1 2x0 OK\r\n\r\n"), unreachable);
        row("malformed header", ok + "no colon\r\n\r\n" + file, unreachable);
        // a line that passes the HTTP library's bound is told as such, with the bound
        const QString tooLong = QStringLiteral("a header line too long: the HTTP library reads "
                                               "lines of at most 102399 bytes, the line's end "
                                               "included");
        // 1 MiB without a line end, far past the bound of 102,399 bytes, so the reading stops
        // within the line and the log tells the bound.
        row("endless header line", ok + "X: " + QByteArray(1024 * 1024, 'h'), unreachable, tooLong);
        row("endless status line", "HTTP/1.1 200 " + QByteArray(1024 * 1024, 'o'), unreachable,
                tooLong);
        // Short lines of 17 bytes each, up to just over 128 KiB, and no blank line: no single line
        // is too long, but the head never ends. The close comes inside the head, and that is what
        // the log must say.
        QByteArray many = ok;
        while (many.size() < 128 * 1024)
            many += "X-Header: value\r\n";
        row("endless header", many, unreachable, "the server's answer ended inside its head");
        row("nothing", QByteArray(), unreachable);
        row("redirect elsewhere", QByteArray("HTTP/1.1 302 Found\r\n"
                        "Location: ftp://127.0.0.1/check.xml\r\nContent-Length: 0\r\n\r\n"), unreachable);
        // A redirect without a Location header leads nowhere. The valid check file in its body
        // must not be taken for the answer.
        row("redirect to nowhere", "HTTP/1.1 302 Found\r\n\r\n" + file, unreachable);
        row("not a success", "HTTP/1.1 399 Odd\r\n\r\n" + file, unreachable);
        row("another transfer coding", ok + "Transfer-Encoding: gzip\r\n\r\n" + file, unreachable);
        // Chunked has to be the last coding for the framing to hold. Here another one stands
        // behind it, so the end of the body cannot be told and the answer is refused.
        row("chunks under another coding", ok + "Transfer-Encoding: chunked, gzip\r\n\r\n"
                        + chunk(file) + "0\r\n\r\n", unreachable);
        // the connection's end inside a line ends the check at once, not by the timeout
        row("cut in the status line", QByteArray("HTTP/1.1 200 O"), unreachable);
        row("cut in a header line", ok + "Content-Len", unreachable);
        row("cut in a chunk size", ok + "Transfer-Encoding: chunked\r\n\r\n" + "1", unreachable);
        // An honest 404 tells that the repository has no check file, which is NoKits, while the
        // broken answers above make the server unreachable.
        row("missing", QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n"
                        "\r\nnone"), int(UpdaterResultNoKits));
        // header lines up to the HTTP library's own limits: 8,192 bytes before the line's
        // end, and more
        const auto headerLine = [](int size, const QByteArray &end) -> QByteArray {
            // The name and the blank count towards the size, the line end does not: for 8191 there
            // are 8 bytes of start and 8183 letters.
            const QByteArray start = "X-Long: ";
            return start + QByteArray(size - start.size(), 'h') + end;
        };
        const QByteArray length = "Content-Length: " + QByteArray::number(file.size()) + "\r\n";
        row("header line of 8,191 bytes and CRLF",
                ok + headerLine(8191, "\r\n") + length + "\r\n" + file, found);
        row("header line of 8,192 bytes and LF", ok + headerLine(8192, "\n") + length + "\r\n" + file,
                found);
        row("header line of 8,192 bytes and CRLF",
                ok + headerLine(8192, "\r\n") + length + "\r\n" + file, found);
        row("header line of 64 KiB", ok + headerLine(64 * 1024, "\r\n") + length + "\r\n" + file,
                found);
        // 102,397 bytes and the two of CRLF make 102,399, the longest line that is still read. One
        // letter more in the next row gives 102,400, and the check fails with the bound in the
        // log.
        row("header line of 102,399 bytes with its CRLF",
                ok + headerLine(102397, "\r\n") + length + "\r\n" + file, found);
        row("header line of 102,400 bytes with its CRLF",
                ok + headerLine(102398, "\r\n") + length + "\r\n" + file, unreachable, tooLong);
        // an error's body counts against no bound: the status tells the outcome
        const QByteArray large(2 * 1024 * 1024, 'e');
        row("server error with a 2 MiB body", "HTTP/1.1 500 Internal Server Error\r\n"
                        "Content-Length: " + QByteArray::number(large.size()) + "\r\n\r\n" + large,
                unreachable);
        row("missing with a 2 MiB body", "HTTP/1.1 404 Not Found\r\n"
                        "Content-Length: " + QByteArray::number(large.size()) + "\r\n\r\n" + large,
                int(UpdaterResultNoKits));
        // 410 is treated like 404, the file is gone for good, so there are no kits. The 403 after
        // it is a refusal, which says nothing about kits and counts as unreachable.
        row("gone", QByteArray("HTTP/1.1 410 Gone\r\nContent-Length: 0\r\n\r\n"),
                int(UpdaterResultNoKits));
        row("refused", QByteArray("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n"),
                unreachable);
        QTest::newRow("TLS asked, plain answer")
                << QByteArray(ok + "\r\n" + file) << unreachable << QStringLiteral("https") << QString();
        QTest::newRow("TLS asked, closed at once")
                << QByteArray() << unreachable << QStringLiteral("https") << QString();
    }

    // Sends one raw answer to the updater from a small server on this thread, which runs while
    // runCheck() turns the event loop.
    void answersOfEveryShape()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, expected);
        QFETCH(QString, scheme);
        QFETCH(QString, logged);
        // answers each request with the bytes of the row, then closes; where TLS is asked
        // for, the plain server answers what would be the handshake, at once
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, &server, [&]() {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                // A client that wants TLS speaks first with a handshake, which need not hold a
                // blank line. Waiting for the end of a request could therefore last forever, so
                // the answer goes out on connecting.
                if (scheme == QLatin1String("https")) {
                    socket->write(answer);
                    socket->disconnectFromHost();
                }
                // The request may come in pieces, so it is gathered per connection. The lambda
                // keeps it alive through the shared pointer for as long as the socket has the
                // connection.
                auto request = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [socket, answer, request]() {
                    // Answers once, when the blank line that ends the request has just been
                    // completed: if it was there before this piece, the answer is already sent; if
                    // it is still missing, more has to come.
                    const bool told = request->contains("\r\n\r\n");
                    *request += socket->readAll();
                    if (told || !request->contains("\r\n\r\n"))
                        return;
                    socket->write(answer);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        const LogRecorder log;
        VersionUpdater updater;
        // Longer than the check is waited for: only the answer itself can end it.
        updater.setTransferTimeout(60000);
        // runCheck() waits 15 s, the silence limit set above is 60 s. An answer that left the
        // check hanging would thus fail the count and could not pass as a timeout with the
        // expected result.
        const CheckOutcome outcome = runCheck(updater, QStringLiteral("%1://127.0.0.1:%2/%3/check.xml")
                        .arg(scheme).arg(server.serverPort()).arg(NAME));
        QCOMPARE(outcome.count, 1);
        QCOMPARE(outcome.result, expected);
        if (!logged.isEmpty())
            QVERIFY2(log.text().contains(logged), qPrintable(log.text()));
    }

    // An error status ends the check or the download as soon as its head has come, with
    // the status's outcome, whatever body follows: one that never ends, or one longer than
    // any check file may be. Only the default deadlines (a minute, half an hour) could end
    // them otherwise.
    void errorAnswerEndsAtOnce_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("endless"); // else a body of 2 MiB
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("kit, 500, endless body") << true << 500 << true
                                                << QList<int> {UpdaterResultDownloadError};
        QTest::newRow("kit, 404, endless body") << true << 404 << true
                                                << QList<int> {UpdaterResultDownloadError};
        QTest::newRow("kit, 500, 2 MiB body") << true << 500 << false
                                              << QList<int> {UpdaterResultDownloadError};
        QTest::newRow("check file, 500, 2 MiB body")
                << false << 500 << false << QList<int> {UpdaterResultServerUnreachable};
        QTest::newRow("check file, 500, endless body")
                << false << 500 << true << QList<int> {UpdaterResultServerUnreachable};
        QTest::newRow("check file, 404, 2 MiB body")
                << false << 404 << false << QList<int> {UpdaterResultNoKits};
        QTest::newRow("check file, 410, endless body")
                << false << 410 << true << QList<int> {UpdaterResultNoKits};
    }

    // The waits in runCheck() and runDownload() are 15 s, less than either default deadline, so an
    // outcome in time shows that the status ended the transfer and not a limit.
    void errorAnswerEndsAtOnce()
    {
        QFETCH(bool, download);
        QFETCH(int, status);
        QFETCH(bool, endless);
        QFETCH(QList<int>, expected);
        const QString folder = QStringLiteral("failing");
        TestKit k = kit(QStringLiteral("2.0.94"));
        QVERIFY(writeRepository(m_repository, folder, {k}, checkFileText(folder, {k})));
        const QString path = QLatin1Char('/') + folder + QLatin1Char('/')
                + (download ? k.fileName : QStringLiteral("check.xml"));
        LoopbackHttpServer::Behaviour failing;
        failing.status = status;
        failing.endless = endless;
        // 2 MiB is longer than a check file may be. A check that read the body first would find it
        // too long and could report that instead of what the status says.
        if (!endless)
            failing.errorBody = QByteArray(2 * 1024 * 1024, 'e');
        m_server->setBehaviour(path, failing);
        // The rows share the folder "failing", so the path is given back its normal behaviour
        // whichever way the function is left.
        const auto restore = qScopeGuard([&]() { m_server->setBehaviour(path, {}); });
        const qint64 streamedBefore = m_server->streamedBytes();
        VersionUpdater updater;
        QSignalSpy progress(&updater, &VersionUpdater::downloadProgress);
        QElapsedTimer clock;
        clock.start();
        const QString base = m_server->baseUrl() + QLatin1Char('/') + folder + QLatin1Char('/');
        QList<int> results;
        if (download) {
            const DownloadOutcome outcome = runDownload(updater, base + k.fileName,
                    downloads() + QLatin1Char('/') + k.fileName);
            results = outcome.results;
            QCOMPARE(folderEntries(downloads()), QStringList());
            // nothing of the error's body counted as the kit's
            for (const QList<QVariant> &step : std::as_const(progress))
                QCOMPARE(step.at(0).toLongLong(), qint64(0));
        } else {
            const CheckOutcome outcome = runCheck(updater, base + QLatin1String("check.xml"),
                    QStringLiteral("2.0.93"), 0, folder);
            // The result is put in the list only if there was one. The count is compared just
            // after, so a timeout is reported as a missing signal and not as a result of -1.
            if (outcome.count > 0)
                results.append(outcome.result);
            QCOMPARE(outcome.count, 1);
        }
        qInfo("ended after %lld ms", clock.elapsed());
        QCOMPARE(results, expected);
        // A body of fixed length may be sent off into the buffers, but an endless one has to be
        // stopped: its stream must close, and what went out before is bounded by what the buffers
        // hold.
        if (endless) {
            QTRY_COMPARE_WITH_TIMEOUT(m_server->openStreams(), 0, 5000);
            const qint64 streamed = m_server->streamedBytes() - streamedBefore;
            qInfo("%lld bytes streamed", streamed);
            // the socket buffers on the way, not what the server could send meanwhile
            QVERIFY2(streamed < 32 * 1024 * 1024,
                    qPrintable(QStringLiteral("%1 bytes streamed").arg(streamed)));
        }
    }

    // What a user's network brings, as the HTTP library reads it from the environment: an
    // http: repository goes to the http_proxy (or all_proxy) as an ordinary request, so that
    // a proxy that tunnels only to port 443 still serves it; an https: one goes to the
    // https_proxy (or all_proxy) through a CONNECT tunnel; no_proxy names the hosts reached
    // directly. The https: server here speaks no TLS, so those checks end unreachable once
    // the tunnel stands: what the proxy was asked tells the road.
    void proxies_data()
    {
        QTest::addColumn<QStringList>("environment"); // PROXY stands for the proxy's URL
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("tunnelsOnlyTo443");
        QTest::addColumn<QStringList>("asked"); // of the proxy; PORT stands for the server's
        QTest::addColumn<int>("expected");
        // The two forms a proxy can be asked in: a request with the full URL for http:, a tunnel
        // to host and port for https:. The path never shows in the second, as it would travel
        // inside the tunnel.
        const QString get = QStringLiteral("GET http://127.0.0.1:PORT/Sentrel/check.xml HTTP/1.1");
        const QString tunnel = QStringLiteral("CONNECT 127.0.0.1:PORT HTTP/1.1");
        const int found = int(UpdaterResultNewUpdateAvailable);
        const int unreachable = int(UpdaterResultServerUnreachable);
        const QStringList none;
        QTest::newRow("http_proxy, http") << QStringList {"http_proxy=PROXY"} << "http" << false
                                          << QStringList {get} << found;
        // The test server's port is not 443, so a client that asked for a tunnel would be turned
        // away. The check succeeds because an http: URL is requested from the proxy directly.
        QTest::newRow("http_proxy tunnelling only to 443, http")
                << QStringList {"http_proxy=PROXY"} << "http" << true << QStringList {get} << found;
        // http_proxy does not apply to https:. The proxy is asked nothing, and the check ends
        // unreachable because the server reached directly speaks no TLS.
        QTest::newRow("http_proxy, https") << QStringList {"http_proxy=PROXY"} << "https" << false
                                           << none << unreachable;
        QTest::newRow("https_proxy, https") << QStringList {"https_proxy=PROXY"} << "https" << false
                                            << QStringList {tunnel} << unreachable;
        QTest::newRow("HTTPS_PROXY, https") << QStringList {"HTTPS_PROXY=PROXY"} << "https" << false
                                            << QStringList {tunnel} << unreachable;
        QTest::newRow("https_proxy tunnelling only to 443, https")
                << QStringList {"https_proxy=PROXY"} << "https" << true << QStringList {tunnel}
                << unreachable;
        QTest::newRow("https_proxy, http") << QStringList {"https_proxy=PROXY"} << "http" << false
                                           << none << found;
        QTest::newRow("all_proxy, http") << QStringList {"all_proxy=PROXY"} << "http" << true
                                         << QStringList {get} << found;
        QTest::newRow("all_proxy, https") << QStringList {"all_proxy=PROXY"} << "https" << false
                                          << QStringList {tunnel} << unreachable;
        // all_proxy points to a port where no proxy of the test listens. The check succeeds and
        // the request is at the proxy, so the variable for the scheme comes before the general
        // one.
        QTest::newRow("http_proxy over all_proxy") << QStringList {"http_proxy=PROXY", "all_proxy=http://127.0.0.1:1"}
                                                   << "http" << false << QStringList {get} << found;
        // the upper-case form is not read for http: (a CGI program gets it from a request)
        QTest::newRow("HTTP_PROXY, http") << QStringList {"HTTP_PROXY=PROXY"} << "http" << false
                                          << none << found;
        QTest::newRow("no_proxy naming the host")
                << QStringList {"http_proxy=PROXY", "no_proxy=127.0.0.1"} << "http" << false << none
                << found;
        QTest::newRow("NO_PROXY naming the host")
                << QStringList {"https_proxy=PROXY", "NO_PROXY=127.0.0.1"} << "https" << false
                << none << unreachable;
        QTest::newRow("no_proxy naming every host")
                << QStringList {"all_proxy=PROXY", "no_proxy=*"} << "http" << false << none << found;
        // The counterpart of the rows above: a list that names other hosts must not keep this one
        // from the proxy.
        QTest::newRow("no_proxy naming other hosts")
                << QStringList {"http_proxy=PROXY", "no_proxy=update.invalid,10.0.0.1"} << "http"
                << false << QStringList {get} << found;
    }

    // Sets the row's environment, makes one check and compares what the proxy was asked. The
    // requests are the proof of the road taken, as several rows with a different road have the
    // same result.
    void proxies()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, scheme);
        QFETCH(bool, tunnelsOnlyTo443);
        QFETCH(QStringList, asked);
        QFETCH(int, expected);
        LoopbackProxy proxy(tunnelsOnlyTo443);
        QVERIFY(proxy.listen());
        // an https: server that speaks no TLS: it answers in plain text at once and closes
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        connect(&plain, &QTcpServer::newConnection, &plain, [&plain]() {
            while (QTcpSocket *socket = plain.nextPendingConnection()) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        QVERIFY(writeRepository(m_repository, NAME, {}, checkFileText(NAME, {kit("2.0.94")})));
        const auto restore = qScopeGuard([]() { clearProxyEnvironment(); });
        for (const QString &setting : std::as_const(environment)) {
            // The name is cut off before the placeholder is replaced. In a setting such as
            // HTTPS_PROXY=PROXY the name contains the same word, and replacing in the whole text
            // would destroy it.
            const QString value = setting.section(QLatin1Char('='), 1).replace(
                    QLatin1String("PROXY"), proxy.url());
            qputenv(setting.section(QLatin1Char('='), 0, 0).toLatin1().constData(), value.toLatin1());
        }
        const bool secure = scheme == QLatin1String("https");
        // The https: rows go to the plain server, the http: rows to the shared one with the
        // repository. The port is known only now, which is why the expected requests carry a
        // placeholder for it.
        const quint16 port = secure ? plain.serverPort() : QUrl(m_server->baseUrl()).port();
        VersionUpdater updater;
        const CheckOutcome outcome = runCheck(updater,
                QStringLiteral("%1://127.0.0.1:%2/%3/check.xml").arg(scheme).arg(port).arg(NAME));
        QCOMPARE(outcome.count, 1);
        QCOMPARE(outcome.result, expected);
        asked.replaceInStrings(QLatin1String("PORT"), QString::number(port));
        QCOMPARE(proxy.requests(), asked);
    }

    // An HTTPS server is verified against the system's certificates: one whose certificate
    // no system holds is refused before anything is asked of it, reached directly or
    // through a proxy's tunnel. (That the server itself works, a client that trusts its
    // certificate shows first.)
    void untrustedServerIsRefused_data()
    {
        QTest::addColumn<bool>("proxied");
        QTest::newRow("direct") << false;
        QTest::newRow("through the https_proxy") << true;
    }

    // First a client that trusts the certificate fetches the file, then the updater, which does
    // not, is refused. Without the first part a broken server would look the same as a refused
    // one.
    void untrustedServerIsRefused()
    {
        QFETCH(bool, proxied);
        const QByteArray file = checkFileText(NAME, {kit(QStringLiteral("2.0.94"))});
        LoopbackTlsServer server("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(file.size())
                + "\r\nConnection: close\r\n\r\n" + file);
        QVERIFY(server.listen());
        QSslSocket trusting;
        QSslConfiguration trust = trusting.sslConfiguration();
        // Replaces the list of trusted authorities for this one socket. The system's list, which
        // the updater goes by, is not changed.
        trust.setCaCertificates({LoopbackTlsServer::certificate()});
        trusting.setSslConfiguration(trust);
        trusting.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
        // (the server runs on this thread: waited for by the event loop)
        QTRY_VERIFY2_WITH_TIMEOUT(trusting.isEncrypted(), qPrintable(trusting.errorString()), 10000);
        trusting.write("GET /Sentrel/check.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray answer;
        // What has come so far is gathered with each try, as the answer may arrive in pieces, and
        // the wait ends with the file's closing tag.
        QTRY_VERIFY_WITH_TIMEOUT((answer += trusting.readAll()).contains("</CHECK>"), 10000);
        QCOMPARE(server.requests(), 1);

        LoopbackProxy proxy;
        QVERIFY(proxy.listen());
        const auto restore = qScopeGuard([]() { clearProxyEnvironment(); });
        if (proxied)
            qputenv("https_proxy", proxy.url().toLatin1());
        VersionUpdater updater;
        const CheckOutcome outcome = runCheck(updater,
                QStringLiteral("https://127.0.0.1:%1/%2/check.xml").arg(server.port()).arg(NAME));
        QCOMPARE(outcome.count, 1);
        QCOMPARE(outcome.result, int(UpdaterResultServerUnreachable));
        // Still the one request of the trusting client: the updater broke off at the certificate
        // and sent no request over the connection.
        QCOMPARE(server.requests(), 1);
        // In the proxied row the tunnel was asked for, so the refusal came from looking at the
        // server's certificate and not from a proxy that was never reached.
        QCOMPARE(proxy.requests(), proxied ? QStringList {QStringLiteral("CONNECT 127.0.0.1:%1 HTTP/1.1")
                                                                  .arg(server.port())}
                                           : QStringList());
    }

    // A kit comes through the proxy like its check file.
    void downloadThroughProxy()
    {
        // The proxy tunnels to port 443 only, so both the check file and the kit have to be asked
        // for as ordinary requests to come through.
        LoopbackProxy proxy(true);
        QVERIFY(proxy.listen());
        TestKit k = kit(QStringLiteral("2.0.94"));
        k.contents = kitContents(300000, 'p');
        QVERIFY(writeRepository(m_repository, NAME, {k}, checkFileText(NAME, {k})));
        const auto restore = qScopeGuard([]() { clearProxyEnvironment(); });
        qputenv("http_proxy", proxy.url().toLatin1());
        VersionUpdater updater;
        const QString destination = downloads() + QLatin1Char('/') + k.fileName;
        const DownloadOutcome outcome
                = runDownload(updater, url(QStringLiteral("http"), k.fileName), destination);
        QCOMPARE(outcome.results, (QList<int> {UpdaterResultDownloaded, UpdaterResultSaved}));
        QFile saved(destination);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), k.contents);
        const QString server = m_server->baseUrl() + QLatin1Char('/') + NAME + QLatin1Char('/');
        // Shows the order of a download as well: the check file is fetched first for the kit's
        // description, then the kit, each once and both by way of the proxy.
        QCOMPARE(proxy.requests(),
                (QStringList {QStringLiteral("GET %1check.xml HTTP/1.1").arg(server),
                        QStringLiteral("GET %1%2 HTTP/1.1").arg(server, k.fileName)}));
    }

    // The link's user and password answer the repository's Basic challenge, for the check
    // file and for the kit; they are never logged, nor handed on in the download's link.
    void credentialsOfTheLink_data()
    {
        QTest::addColumn<QString>("userInfo"); // of the link, percent-encoded
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("redirectedTo"); // the host the check file's link redirects to
        QTest::addColumn<QList<int>>("expected");
        // The password holds an @, a colon and a non-ASCII letter, percent-encoded as a link needs
        // it. The wrong one is its beginning up to the colon, so a password that was cut there
        // would be refused too.
        const QString right = QStringLiteral("installer:p%40ss%3Aw%C3%B6rd");
        const QString wrong = QStringLiteral("installer:p%40ss");
        QTest::newRow("check, right password") << right << false << QString()
                                               << QList<int> {UpdaterResultNewUpdateAvailable};
        QTest::newRow("check, wrong password") << wrong << false << QString()
                                               << QList<int> {UpdaterResultServerUnreachable};
        QTest::newRow("check, no credentials") << QString() << false << QString()
                                               << QList<int> {UpdaterResultServerUnreachable};
        QTest::newRow("kit, right password") << right << true << QString()
                                             << QList<int> {UpdaterResultDownloaded, UpdaterResultSaved};
        QTest::newRow("kit, wrong password") << wrong << true << QString()
                                             << QList<int> {UpdaterResultDownloadError};
        // the credentials go with a redirect on the same host, not to another one
        QTest::newRow("check, redirected on the host") << right << false << "127.0.0.1"
                                                       << QList<int> {UpdaterResultNewUpdateAvailable};
        // The other host is a different name for the same machine and port, so the same server
        // answers. What changes is the name alone, and that is enough for the credentials to stay
        // behind and the check to be refused.
        QTest::newRow("check, redirected to another host") << right << false << "localhost"
                                                           << QList<int> {UpdaterResultServerUnreachable};
    }

    // Guards the check file and the kit with a Basic challenge, then counts how often the right
    // credentials came in and searches the whole log and the link handed on for traces of them.
    void credentialsOfTheLink()
    {
        QFETCH(QString, userInfo);
        QFETCH(bool, download);
        QFETCH(QString, redirectedTo);
        QFETCH(QList<int>, expected);
        // The decoded form in UTF-8, which is what the server must receive inside the Base64 text
        // of the header.
        const QByteArray credentials = QStringLiteral("installer:p@ss:w\u00f6rd").toUtf8();
        const QString folder = QStringLiteral("private");
        TestKit k = kit(QStringLiteral("2.0.94"));
        QVERIFY(writeRepository(m_repository, folder, {k}, checkFileText(folder, {k})));
        LoopbackHttpServer::Behaviour guarded;
        guarded.credentials = credentials;
        const QString checkPath = QLatin1Char('/') + folder + QLatin1String("/check.xml");
        const QString kitPath = QLatin1Char('/') + folder + QLatin1Char('/') + k.fileName;
        m_server->setBehaviour(checkPath, guarded);
        m_server->setBehaviour(kitPath, guarded);
        const QString movedPath = QStringLiteral("/moved/check.xml");
        // The redirecting path itself asks for no credentials. It is set up in each row, but used
        // only in those that name a host to redirect to.
        LoopbackHttpServer::Behaviour moved;
        moved.status = 302;
        moved.location = QStringLiteral("http://%1:%2%3")
                                 .arg(redirectedTo)
                                 .arg(QUrl(m_server->baseUrl()).port())
                                 .arg(checkPath)
                                 .toLatin1();
        m_server->setBehaviour(movedPath, moved);
        QStringList logged;
        // Verbose, so that the search below covers the most talkative log. The guard puts the mode
        // back to errors.
        Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeVerbose, QString());
        Kelvora::Log::Logger::setSink([&logged](int, const QString &, const QString &line) {
            logged.append(line);
        });
        const auto restore = qScopeGuard([&]() {
            Kelvora::Log::Logger::setSink(nullptr);
            Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeErrors, QString());
            m_server->setBehaviour(checkPath, {});
            m_server->setBehaviour(kitPath, {});
            m_server->setBehaviour(movedPath, {});
        });
        QUrl base(m_server->baseUrl() + QLatin1Char('/') + folder + QLatin1Char('/'));
        if (!userInfo.isEmpty())
            base.setUserInfo(userInfo, QUrl::TolerantMode);
        // The server remembers the headers of earlier rows, and these use the same credentials, so
        // only what is added counts.
        const int authorizedBefore
                = m_server->authorizations().count("Basic " + credentials.toBase64());
        VersionUpdater updater;
        QList<int> results;
        QString link;
        if (download) {
            // The link is given with its user and password, as toString() keeps them. The link
            // that comes back with the signal must no longer have them.
            const DownloadOutcome outcome = runDownload(updater,
                    base.toString() + k.fileName, downloads() + QLatin1Char('/') + k.fileName);
            results = outcome.results;
            link = outcome.link;
        } else {
            // Resolving an absolute path against the base keeps the host, the port and the user
            // information, so the first request goes out with the same link credentials as in the
            // other rows.
            const QString checkUrl = redirectedTo.isEmpty()
                    ? base.toString() + QLatin1String("check.xml")
                    : base.resolved(QUrl(movedPath)).toString();
            const CheckOutcome outcome = runCheck(updater, checkUrl, QStringLiteral("2.0.93"), 0, folder);
            QCOMPARE(outcome.count, 1);
            results.append(outcome.result);
        }
        QCOMPARE(results, expected);
        // Relies on the order of the enumeration: the good results up to Downloaded come before
        // the errors. The first expected result is enough, as a good download begins with
        // Downloaded.
        const bool succeeded = expected.first() <= UpdaterResultDownloaded;
        const int authorized = m_server->authorizations().count("Basic " + credentials.toBase64())
                - authorizedBefore;
        // A download sends them twice, for the check file and for the kit, a check once. In the
        // failing rows the right ones must not have come in at all, which for the redirect to
        // another host is the very point.
        QCOMPARE(authorized, succeeded ? (download ? 2 : 1) : 0);
        // An empty log would let the search below pass without having looked at anything.
        QVERIFY(!logged.isEmpty());
        for (const QString &line : std::as_const(logged)) {
            QVERIFY2(!line.contains(QLatin1String("p%40ss")) && !line.contains(QLatin1String("p@ss"))
                            && !line.contains(QLatin1String("installer")),
                    qPrintable(line));
        }
        QVERIFY2(!link.contains(QLatin1String("p%40ss")) && !link.contains(QLatin1String("installer")),
                qPrintable(link));
        if (download && !succeeded)
            QCOMPARE(folderEntries(downloads()), QStringList());
    }

    // The wanted name and its first numbered form are both taken, so the kit has to go to number
    // 2, and the signal has to give that name rather than the one asked for.
    void existingFileIsNeverOverwritten()
    {
        TestKit k = kit(QStringLiteral("2.0.94"));
        QVERIFY(writeRepository(m_repository, NAME, {k}, checkFileText(NAME, {k})));
        const QString destination = downloads() + QLatin1Char('/') + k.fileName;
        QVERIFY(writeFile(destination, "mine"));
        QVERIFY(writeFile(downloads() + QLatin1String("/sentrel-2.0.94-amd64 (1).deb"), "mine too"));
        VersionUpdater updater;
        const DownloadOutcome outcome
                = runDownload(updater, url(QStringLiteral("http"), k.fileName), destination);
        QCOMPARE(outcome.results, (QList<int> {UpdaterResultDownloaded, UpdaterResultSaved}));
        const QString saved = downloads() + QLatin1String("/sentrel-2.0.94-amd64 (2).deb");
        QCOMPARE(outcome.fullFileName, saved);
        QFile original(destination);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), QByteArray("mine"));
        QFile kitFile(saved);
        QVERIFY(kitFile.open(QIODevice::ReadOnly));
        QCOMPARE(kitFile.readAll(), k.contents);
        // The two files that were there and the kit: no temporary file is left over.
        QCOMPARE(folderEntries(downloads()).size(), 3);
    }

    // Rows for choosing a name that is free. The number goes before the extension, and a name that
    // would grow too long is shortened in front of it.
    void freeFileName_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList() << "kit.deb" << "kit.deb";
        QTest::newRow("taken") << QStringList {"kit.deb"} << "kit.deb" << "kit (1).deb";
        QTest::newRow("two taken") << QStringList {"kit.deb", "kit (1).deb"} << "kit.deb"
                                   << "kit (2).deb";
        // Of the dots only the last starts the extension; the number goes behind 2.0.94. In the
        // next row .tar.gz is kept together as one extension.
        QTest::newRow("version dots") << QStringList {"s-2.0.94.deb"} << "s-2.0.94.deb"
                                      << "s-2.0.94 (1).deb";
        QTest::newRow("tar archive") << QStringList {"kit.tar.gz"} << "kit.tar.gz"
                                     << "kit (1).tar.gz";
        QTest::newRow("no extension") << QStringList {"kit"} << "kit" << "kit (1)";
        // The name holds what Qt's arg() takes for a placeholder. It has to come out unchanged, so
        // the number must not be filled into a text that contains the name.
        QTest::newRow("percent sign") << QStringList {"k%1.deb"} << "k%1.deb" << "k%1 (1).deb";
        // a numbered name stays a name: at most 255 bytes, cut between characters
        const QString longest = QString(251, QLatin1Char('k')) + QLatin1String(".deb");
        // " (1)" and ".deb" take 4 bytes each, so 247 of the 251 letters stay: 247 + 4 + 4 = 255.
        QTest::newRow("longest taken") << QStringList {longest} << longest
                                       << QString(247, QLatin1Char('k')) + QLatin1String(" (1).deb");
        QTest::newRow("longest and its first number taken")
                << QStringList {longest, QString(247, QLatin1Char('k')) + QLatin1String(" (1).deb")}
                << longest << QString(247, QLatin1Char('k')) + QLatin1String(" (2).deb");
        const QString longestUtf8 = QString(125, QChar(0xf6)) + QLatin1String("z.deb");
        // Here 8 bytes are needed as well, which leaves 247. A letter takes two bytes, so 123 of
        // them, 246 bytes, fit and the name has 254; a 124th would have to be cut in half.
        QTest::newRow("longest UTF-8 taken")
                << QStringList {longestUtf8} << longestUtf8
                << QString(123, QChar(0xf6)) + QLatin1String(" (1).deb");
        const QString longExtension = QLatin1String("k.") + QString(253, QLatin1Char('x'));
        // The extension alone takes almost the whole length and cannot be kept. The name is cut to
        // 251 bytes as a whole and the number put at its end, 255 together.
        QTest::newRow("long extension taken")
                << QStringList {longExtension} << longExtension
                << longExtension.left(251) + QLatin1String(" (1)");
    }

    void freeFileName()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        for (const QString &file : existing)
            QVERIFY(writeFile(downloads() + QLatin1Char('/') + file, "x"));
        QCOMPARE(VersionUpdater::freeFileName(downloads() + QLatin1Char('/') + name),
                downloads() + QLatin1Char('/') + expected);
    }

    // A link to a file that does not exist looks like no file to a test that follows links. Its
    // name is taken all the same, so the next number is expected.
    void danglingLinkCountsAsTaken()
    {
        QVERIFY(QFile::link(downloads() + QLatin1String("/nowhere"),
                downloads() + QLatin1String("/kit.deb")));
        QCOMPARE(VersionUpdater::freeFileName(downloads() + QLatin1String("/kit.deb")),
                downloads() + QLatin1String("/kit (1).deb"));
    }

    // Destinations that cannot be used. Those with a leading slash are taken within the downloads
    // folder; the empty one and ".." reach the updater as they stand.
    void unusableDestination_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing folder") << QStringLiteral("/missing/kit.deb")
                                        << int(UpdaterResultSaveError);
        QTest::newRow("folder as file name") << QStringLiteral("..") << int(UpdaterResultSaveError);
        QTest::newRow("empty") << QString() << int(UpdaterResultSaveError);
        QTest::newRow("hidden file") << QStringLiteral("/.bashrc") << int(UpdaterResultSaveError);
    }

    void unusableDestination()
    {
        QFETCH(QString, destination);
        QFETCH(int, expected);
        if (destination.startsWith(QLatin1Char('/')))
            destination.prepend(downloads());
        TestKit k = kit(QStringLiteral("2.0.94"));
        QVERIFY(writeRepository(m_repository, NAME, {k}, checkFileText(NAME, {k})));
        VersionUpdater updater;
        const DownloadOutcome outcome
                = runDownload(updater, url(QStringLiteral("http"), k.fileName), destination);
        // The save error is the only result, with no Downloaded before it: the destination is
        // judged before the kit is fetched, not after a long download.
        QCOMPARE(outcome.results, QList<int> {expected});
        QCOMPARE(folderEntries(downloads()), QStringList());
    }

    void missingKitOrServerFailure_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("status");
        // Status 0 leaves the server's answer as it is, so the kit is simply not there.
        QTest::newRow("http missing kit") << "http" << 0;
        QTest::newRow("file missing kit") << "file" << 0;
        QTest::newRow("http server error") << "http" << 500;
        QTest::newRow("http endless redirects") << "http" << 302;
    }

    // The check file describes a complete kit, but the repository holds none, so the failure
    // arises at the kit itself and not at its description.
    void missingKitOrServerFailure()
    {
        QFETCH(QString, transport);
        QFETCH(int, status);
        TestKit k = kit(QStringLiteral("2.0.94"));
        TestKit absent = k;
        absent.contents = QByteArray();
        QVERIFY(writeRepository(m_repository, NAME, {absent}, checkFileText(NAME, {k})));
        const QString path = QLatin1Char('/') + NAME + QLatin1Char('/') + k.fileName;
        LoopbackHttpServer::Behaviour behaviour;
        if (status) {
            behaviour.status = status;
            // The kit's path redirects to itself. The download must stop following at some point
            // and fail; it has to do so within the 15 s that runDownload() waits. For the status
            // 500 the location has no meaning.
            behaviour.location = path.toUtf8();
        }
        m_server->setBehaviour(path, behaviour);
        VersionUpdater updater;
        const DownloadOutcome outcome = runDownload(updater, url(transport, k.fileName),
                downloads() + QLatin1Char('/') + k.fileName);
        m_server->setBehaviour(path, {});
        QCOMPARE(outcome.results, QList<int> {UpdaterResultDownloadError});
        QCOMPARE(folderEntries(downloads()), QStringList());
    }

    // The server sends 100,000 of 300,000 bytes and then holds still, so the download is certain
    // to be under way, with a part on the disk, when it is aborted.
    void abortedDownloadLeavesNothing()
    {
        TestKit k = kit(QStringLiteral("2.0.94"));
        k.contents = kitContents(300000, 's');
        QVERIFY(writeRepository(m_repository, NAME, {k}, checkFileText(NAME, {k})));
        const QString path = QLatin1Char('/') + NAME + QLatin1Char('/') + k.fileName;
        LoopbackHttpServer::Behaviour stall;
        stall.sendOnly = 100000;
        stall.stall = true;
        m_server->setBehaviour(path, stall);
        VersionUpdater updater;
        QSignalSpy progress(&updater, &VersionUpdater::downloadProgress);
        const DownloadOutcome outcome = runDownload(updater, url(QStringLiteral("http"), k.fileName),
                downloads() + QLatin1Char('/') + k.fileName, [&]() {
                    // Waits for bytes that were really received. Aborting earlier would test a
                    // download without a file to clean up.
                    QTRY_VERIFY(!progress.isEmpty() && progress.last().at(0).toLongLong() > 0);
                    updater.abortDownloadNewVersion();
                    // The second abort must neither signal again nor disturb the clean-up: a
                    // single Aborted is expected, and an empty folder.
                    updater.abortDownloadNewVersion();
                });
        m_server->setBehaviour(path, {});
        QCOMPARE(outcome.results, QList<int> {UpdaterResultAborted});
        QCOMPARE(folderEntries(downloads()), QStringList());
    }

    // Lets the project's own script make a repository and uses it over both transports, so the
    // script's output and the updater's reading are held against each other without the test's
    // writeRepository() between them.
    void repositoryMadeByTheScript()
    {
        const QString script = QDir(qEnvironmentVariable("SENTREL_TEST_SOURCE_DIR"))
                                       .absoluteFilePath(QStringLiteral("../../../../scripts/make-update-repository"));
        QVERIFY(QFile::exists(script));
        const QString repository = m_root + QLatin1String("/made");
        QDir(repository).removeRecursively();
        const QString kitFile = m_root + QLatin1String("/sentrel-2.0.94-amd64.deb");
        const QByteArray contents = kitContents(70000, 'z');
        QVERIFY(writeFile(kitFile, contents));
        // The script runs twice for the same kit file, first with the version 2.0.90 given, then
        // without. 2.0.90 is older than the installed 2.0.93, so the update found below shows that
        // the second run's description is the one that counts.
        for (const QStringList &extra : {QStringList {QStringLiteral("--version"), QStringLiteral("2.0.90")},
                     QStringList()}) {
            QProcess process;
            process.start(QStringLiteral("python3"), QStringList {script, repository, kitFile} + extra);
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.exitCode(), 0);
        }
        LoopbackHttpServer made(repository);
        QVERIFY(made.listen());
        VersionUpdater updater;
        for (const QString &base : {QUrl::fromLocalFile(repository).toString(), made.baseUrl()}) {
            const CheckOutcome outcome = runCheck(updater, base + QLatin1String("/Sentrel/check.xml"));
            QCOMPARE(outcome.result, int(UpdaterResultNewUpdateAvailable));
            QCOMPARE(outcome.fileName, QStringLiteral("sentrel-2.0.94-amd64.deb"));
            const DownloadOutcome download = runDownload(updater,
                    base + QLatin1String("/Sentrel/sentrel-2.0.94-amd64.deb"),
                    downloads() + QLatin1String("/kit.deb"));
            QCOMPARE(download.results, (QList<int> {UpdaterResultDownloaded, UpdaterResultSaved}));
            QFile saved(download.fullFileName);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), contents);
            // Removed so that the second transport finds the name free and saves under the same
            // one as the first.
            QVERIFY(saved.remove());
        }
    }

    // The probe's no must end a download at once, with a single NetworkUnavailable, before the
    // check file is asked for. The host's name cannot resolve, so an attempt to connect would give
    // a different error.
    void downloadWithoutNetwork()
    {
        VersionUpdater::setNetworkAvailabilityProbe([]() { return false; });
        VersionUpdater updater;
        const DownloadOutcome outcome = runDownload(updater,
                QStringLiteral("https://update.invalid/Sentrel/kit.deb"),
                downloads() + QLatin1String("/kit.deb"));
        // Before the comparisons, as in checkFailures(): a failure there returns, and the denying
        // probe would stay for whatever runs next.
        VersionUpdater::setNetworkAvailabilityProbe([]() { return true; });
        QCOMPARE(outcome.results, QList<int> {UpdaterResultNetworkUnavailable});
        QCOMPARE(folderEntries(downloads()), QStringList());
    }
};

// Runs the slots under a QCoreApplication, so there is an event loop but no display is needed. The
// .moc file is included below because the Q_OBJECT class stands in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_VersionUpdater)
#include "tst_VersionUpdater.moc"
