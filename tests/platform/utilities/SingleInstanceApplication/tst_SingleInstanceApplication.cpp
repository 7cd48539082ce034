/*
 * Tests the hand-over between starts of a program by running the helper program as real processes
 * that share a key. start() passes the key, the record file and the switches through the
 * environment; startPrimary() waits for an instance to listen, runSecond() runs a later start to
 * its end, and records() reads back what the running instance wrote. Some tests talk to the socket
 * directly or call HandOverMessage in this process. Each row gets a new key and record file from
 * init(), and cleanup() ends the processes that are left.
 */
#include "utilities/HandOverMessage_p.h"
#include "utilities/SingleInstanceApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <memory>

using Kelvora::Utilities::HandOverMessage;
using Kelvora::Utilities::SingleInstanceApplication;

class tst_SingleInstanceApplication : public QObject
{
    Q_OBJECT

private:
    QString m_key;
    QString m_outFile;
    // start() reads this switch and the next, so they count for processes started after they are
    // set and change nothing in one that already runs.
    bool m_nested = false;
    bool m_releaseOnRequest = false;
    // Owns the processes. The pointers that start() hands out stay valid until cleanup() clears
    // the list.
    std::vector<std::unique_ptr<QProcess>> m_processes;

    // Returns without waiting; a program that cannot be started shows up in the caller's next
    // wait. The environment is a copy, so a later change of m_key or m_outFile does not reach this
    // process.
    QProcess *start(const QStringList &arguments, const QString &workingDirectory = QString())
    {
        auto process = std::make_unique<QProcess>();
        if (!workingDirectory.isEmpty())
            process->setWorkingDirectory(workingDirectory);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HELPER_KEY"), m_key);
        env.insert(QStringLiteral("HELPER_OUT"), m_outFile);
        if (m_nested)
            env.insert(QStringLiteral("HELPER_NESTED"), QStringLiteral("1"));
        if (m_releaseOnRequest)
            env.insert(QStringLiteral("HELPER_RELEASE_ON_REQUEST"), QStringLiteral("1"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral(SINGLE_INSTANCE_HELPER), arguments);
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    // Starts the first instance and waits until it listens.
    QProcess *startPrimary()
    {
        QProcess *primary = start({});
        if (!primary->waitForStarted(10000))
            return nullptr;
        QByteArray output;
        // The word can arrive in pieces, so the output is gathered: "rea" and then "dy" still
        // match. A helper that exits without it, having found another instance, fails the wait and
        // gives null. The ten seconds count for each wait, not for the whole loop.
        while (!output.contains("ready")) {
            if (!primary->waitForReadyRead(10000))
                return nullptr;
            output += primary->readAllStandardOutput();
        }
        return primary;
    }

    // The hand-overs the primary recorded, one a line: the arguments, then the working
    // directory.
    QList<QList<QByteArray>> records() const
    {
        QList<QList<QByteArray>> result;
        QFile file(m_outFile);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Each record ends in a line feed, so the last piece of the split is empty and is skipped.
        for (const QByteArray &line : lines) {
            if (!line.isEmpty())
                result.append(line.split('\x1e'));
        }
        return result;
    }

    QStringList workingDirectories() const
    {
        QStringList result;
        for (const QList<QByteArray> &record : records())
            result.append(QString::fromUtf8(record.value(1)));
        return result;
    }

    // The first entry of each hand-over is the program path, which is why tests compare from
    // mid(1) on. The split keeps empty parts, so an empty argument at the end survives: three
    // entries with the last one empty come back as three.
    QList<QStringList> handOvers() const
    {
        QList<QStringList> result;
        for (const QList<QByteArray> &record : records())
            result.append(QString::fromUtf8(record.first()).split(QChar(0x1f)));
        return result;
    }

    // Runs a later start to its end and gives its exit code.
    int runSecond(const QStringList &arguments, const QString &workingDirectory = QString())
    {
        QProcess *second = start(arguments, workingDirectory);
        // A later start that becomes the running instance does not exit by itself, so it ends here
        // as -1 after 30 seconds. A crash gives -2; both stay apart from the helper's own 0 and 3.
        if (!second->waitForFinished(30000))
            return -1;
        return second->exitStatus() == QProcess::NormalExit ? second->exitCode() : -2;
    }

    // Asks over the socket instead of killing, so it tests the hand-over once more. The request
    // goes to the present m_key, which must be the primary's, and it adds a record of its own:
    // counts have to be compared before this call.
    void stopPrimary(QProcess *primary)
    {
        QCOMPARE(runSecond({QStringLiteral("--quit")}), 0);
        QVERIFY(primary->waitForFinished(10000));
        QCOMPARE(primary->exitCode(), 0);
    }

private slots:
    void init()
    {
        // SENTREL_ROOT must name a folder that the tests may wipe, since it is deleted before each
        // row.
        QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
        m_key = QStringLiteral("t.") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        m_outFile = QDir::tempPath() + QLatin1Char('/') + m_key + QStringLiteral(".out");
        QFile::remove(m_outFile);
        m_nested = false;
        m_releaseOnRequest = false;
    }

    // Runs after a failed check too. It also ends instances that a test leaves running, such as
    // the one that gave up its key.
    void cleanup()
    {
        for (auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        m_processes.clear();
        QFile::remove(m_outFile);
    }

    void handsArgumentsToRunningInstance_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList();
        QTest::newRow("switch and file") << QStringList{"/verbose", "project.sxprj"};
        // The empty last argument must arrive as an argument of its own and not get lost.
        QTest::newRow("blanks and quotes")
                << QStringList{"/tmp/my project/a b.sxprj", "it's \"quoted\"", ""};
        QTest::newRow("non-ASCII") << QStringList{"Übersicht.sxprj", "日本"};
    }

    void handsArgumentsToRunningInstance()
    {
        QFETCH(QStringList, arguments);
        QProcess *primary = startPrimary();
        QVERIFY(primary);

        QCOMPARE(runSecond(arguments), 0);
        // The later start can end before the primary has written the record, so the file is
        // polled.
        QTRY_COMPARE(handOvers().size(), 1);
        const QStringList received = handOvers().first();
        // The program path comes first, then the arguments unchanged.
        QVERIFY(received.first().endsWith(QStringLiteral("singleInstanceHelper")));
        QCOMPARE(received.mid(1), arguments);
        QCOMPARE(primary->state(), QProcess::Running);

        stopPrimary(primary);
    }

    // Anyone of the same user can connect: what is no start request is dropped before
    // anything is reserved for it, and the instance goes on taking later starts.
    void malformedHandOversAreDropped_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no magic word, a huge count where the count would be")
                << QByteArray::fromHex("2f0068006f6d0065");
        QTest::newRow("magic word, a huge argument count")
                << QByteArray::fromHex("53454e317fffffff");
        QTest::newRow("magic word, an argument longer than any message")
                << QByteArray::fromHex("53454e31000000017ffffffe");
        QTest::newRow("magic word, an odd byte count")
                << QByteArray::fromHex("53454e310000000100000003616263");
    }

    void malformedHandOversAreDropped()
    {
        QFETCH(QByteArray, message);
        QProcess *primary = startPrimary();
        QVERIFY(primary);

        QLocalSocket stranger;
        stranger.connectToServer(SingleInstanceApplication::serverNameForKey(m_key));
        QVERIFY(stranger.waitForConnected(10000));
        stranger.write(message);
        QVERIFY(stranger.waitForBytesWritten(10000));
        // Being disconnected by the primary is the sign that the message was dropped; the macro
        // runs the event loop, so the state can change.
        QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QLocalSocket::UnconnectedState, 20000);
        // "A" is the answer to a request that was taken.
        QVERIFY(!stranger.readAll().contains('A'));

        // One record in the end shows both that a proper start still gets through and that the
        // stranger left none.
        QCOMPARE(runSecond({QStringLiteral("after")}), 0);
        QTRY_COMPARE(handOvers().size(), 1);
        QCOMPARE(handOvers().first().mid(1), QStringList{QStringLiteral("after")});
        QCOMPARE(primary->state(), QProcess::Running);
        stopPrimary(primary);
    }

    void handOverArrivingInPiecesIsTaken()
    {
        QProcess *primary = startPrimary();
        QVERIFY(primary);
        const QByteArray message = HandOverMessage::encode(
                {QStringLiteral("/bin/sentrel"), QStringLiteral("pieces.sxprj")},
                QStringLiteral("/"));

        QLocalSocket client;
        client.connectToServer(SingleInstanceApplication::serverNameForKey(m_key));
        QVERIFY(client.waitForConnected(10000));
        client.write(message.left(6));
        QVERIFY(client.waitForBytesWritten(10000));
        // The first piece alone makes no start request.
        QVERIFY(!client.waitForReadyRead(200));
        QVERIFY(handOvers().isEmpty());
        client.write(message.mid(6));
        QVERIFY(client.waitForBytesWritten(10000));
        // The answer may have been read in while the last bytes were being written, so the
        // buffered bytes are looked at first; a wait alone would look for new data.
        QTRY_VERIFY_WITH_TIMEOUT(client.bytesAvailable() > 0 || client.waitForReadyRead(100),
                                 20000);
        QCOMPARE(client.read(1), QByteArray("A"));
        QTRY_COMPARE(handOvers().size(), 1);
        QCOMPARE(handOvers().first(),
                 (QStringList{QStringLiteral("/bin/sentrel"), QStringLiteral("pieces.sxprj")}));
        stopPrimary(primary);
    }

    void handOverMessageIsCheckedBeforeItIsRead_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("result");
        const QByteArray whole =
                HandOverMessage::encode({QStringLiteral("a"), QString()}, QStringLiteral("/w"));
        QTest::newRow("whole") << whole << int(HandOverMessage::Complete);
        QTest::newRow("whole and more") << whole + "xyz" << int(HandOverMessage::Complete);
        QTest::newRow("nothing yet") << QByteArray() << int(HandOverMessage::Incomplete);
        QTest::newRow("start of the magic word")
                << QByteArray("SE") << int(HandOverMessage::Incomplete);
        QTest::newRow("first byte wrong") << QByteArray("X") << int(HandOverMessage::Malformed);
        QTest::newRow("all but the last byte")
                << whole.chopped(1) << int(HandOverMessage::Incomplete);
        // This count and the next are one apart: the one past the limit is refused from the count
        // alone, while the limit itself is accepted and waits for its arguments.
        QTest::newRow("count beyond the limit")
                << QByteArray::fromHex("53454e3100001001") << int(HandOverMessage::Malformed);
        QTest::newRow("count at the limit, arguments to come")
                << QByteArray::fromHex("53454e3100001000") << int(HandOverMessage::Incomplete);
        QTest::newRow("argument beyond the size limit")
                << QByteArray::fromHex("53454e310000000100100002")
                << int(HandOverMessage::Malformed);
        // The 12 bytes in front and MAX_SIZE - 12 behind make exactly MAX_SIZE bytes. A message
        // still unfinished at that size cannot end within the limit, so it is refused instead of
        // awaited.
        QTest::newRow("incomplete at the size limit")
                << QByteArray::fromHex("53454e310000000100100000") +
                        QByteArray(HandOverMessage::MAX_SIZE - 12, 'x')
                << int(HandOverMessage::Malformed);
    }

    void handOverMessageIsCheckedBeforeItIsRead()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, result);
        // The outputs start with a marker, so the test can see that decode() writes to them only
        // when the message is complete.
        QStringList arguments {QStringLiteral("untouched")};
        QString folder = QStringLiteral("untouched");
        QCOMPARE(int(HandOverMessage::decode(data, &arguments, &folder)), result);
        if (result == HandOverMessage::Complete) {
            QCOMPARE(arguments, (QStringList{QStringLiteral("a"), QString()}));
            QCOMPARE(folder, QStringLiteral("/w"));
        } else {
            QCOMPARE(arguments, QStringList{QStringLiteral("untouched")});
            QCOMPARE(folder, QStringLiteral("untouched"));
        }
    }

    // A running instance that answers a start request with a question runs a nested event
    // loop; the later start ends meanwhile and its connection is deleted there. That must
    // happen only after the connection's own slot has returned, or the slot goes on with a
    // deleted socket (a crash once the memory is reused).
    void connectionOutlivesItsSlotDuringNestedLoop_data()
    {
        QTest::addColumn<int>("starts");
        QTest::newRow("one later start") << 1;
        QTest::newRow("three later starts") << 3;
    }

    void connectionOutlivesItsSlotDuringNestedLoop()
    {
        QFETCH(int, starts);
        m_nested = true;
        QProcess *primary = startPrimary();
        QVERIFY(primary);
        for (int i = 0; i < starts; ++i)
            QCOMPARE(runSecond({QStringLiteral("asking.sxprj")}), 0);
        // The record is written only after the nested loop, which the helper ends by itself after
        // 20 seconds. The 30 seconds here leave room for that, so a connection that stays shows as
        // "kept" and not as a missing record.
        QTRY_COMPARE_WITH_TIMEOUT(records().size(), starts, 30000);
        for (const QList<QByteArray> &record : records()) {
            QCOMPARE(record.size(), 3);
            QCOMPARE(record.at(2), QByteArray("safe"));
        }
        QCOMPARE(primary->state(), QProcess::Running);
        stopPrimary(primary);
    }

    // A runtime folder too deep for a socket path puts the socket in the temporary
    // folder: two homes must still never share it.
    void socketNamesOfOtherHomesDiffer()
    {
        const QByteArray saved = qgetenv("SENTREL_ROOT");
        const QString deep = QDir::tempPath() + QStringLiteral("/") + QString(80, QLatin1Char('d'));
        qputenv("SENTREL_ROOT", (deep + QStringLiteral("/one")).toLocal8Bit());
        const QString first = SingleInstanceApplication::serverNameForKey(m_key);
        qputenv("SENTREL_ROOT", (deep + QStringLiteral("/two")).toLocal8Bit());
        const QString second = SingleInstanceApplication::serverNameForKey(m_key);
        const QString again = SingleInstanceApplication::serverNameForKey(m_key);
        // Put back before the first check, since a failed one returns at once and would leave the
        // deep folder to the tests that follow.
        qputenv("SENTREL_ROOT", saved);
        QDir(deep).removeRecursively();
        QVERIFY(!first.contains(QLatin1Char('/')));
        QVERIFY(first != second);
        QCOMPARE(again, second);
    }

    void laterStartTellsItsWorkingFolder()
    {
        QProcess *primary = startPrimary();
        QVERIFY(primary);
        const QString folder = QDir::tempPath();
        QCOMPARE(runSecond({QStringLiteral("relative.sxprj")}, folder), 0);
        QTRY_COMPARE(workingDirectories().size(), 1);
        // The temporary folder may be reached through a symbolic link, so both paths are resolved
        // before they are compared.
        QCOMPARE(QDir(workingDirectories().first()).canonicalPath(), QDir(folder).canonicalPath());
        stopPrimary(primary);
    }

    void severalLaterStartsArriveInOrder()
    {
        QProcess *primary = startPrimary();
        QVERIFY(primary);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(runSecond({QString::number(i)}), 0);
        QTRY_COMPARE(handOvers().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(handOvers().at(i).mid(1), QStringList{QString::number(i)});
        stopPrimary(primary);
    }

    void staleEndpointDoesNotBlockNextStart_data()
    {
        QTest::addColumn<bool>("crashInstance");
        QTest::newRow("instance killed") << true;
        QTest::newRow("socket file left without lock") << false;
    }

    void staleEndpointDoesNotBlockNextStart()
    {
        QFETCH(bool, crashInstance);
        const QString socket = SingleInstanceApplication::serverNameForKey(m_key);
        const QString lock = SingleInstanceApplication::lockFileNameForKey(m_key);
        if (crashInstance) {
            QProcess *crashed = startPrimary();
            QVERIFY(crashed);
            crashed->kill(); // SIGKILL: nothing is cleaned up
            QVERIFY(crashed->waitForFinished(10000));
            // The lock file stays on disk, so its existence alone must not pass for a running
            // instance.
            QVERIFY(QFile::exists(lock));
        } else {
            // An endpoint file that nobody serves, as a crash during shut-down leaves it.
            QDir().mkpath(QFileInfo(lock).absolutePath());
            // Qt puts a name without a leading slash in the temporary folder, so the file goes
            // there as well.
            QFile file(socket.startsWith(QLatin1Char('/')) ? socket : QDir::tempPath() + '/' + socket);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
        }

        QProcess *primary = startPrimary();
        QVERIFY2(primary, "the next start did not become the running instance");
        QCOMPARE(runSecond({QStringLiteral("after")}), 0);
        QTRY_COMPARE(handOvers().size(), 1);
        QCOMPARE(handOvers().first().mid(1), QStringList{QStringLiteral("after")});
        stopPrimary(primary);
    }

    // An instance on its way out gives the key up: the next start runs on its own (it does
    // not hand its arguments to the one that goes), and the starts after it go to the new
    // one, while the old one still runs.
    void releasedKeyGoesToTheNextStart()
    {
        QProcess *going = startPrimary();
        QVERIFY(going);
        QCOMPARE(runSecond({QStringLiteral("--release")}), 0);
        QTRY_COMPARE(handOvers().size(), 1);
        const QString goingOut = m_outFile;
        // A file of its own for the next instance keeps the two apart; the old one goes on with
        // the path it was started with.
        m_outFile += QStringLiteral(".next");
        QProcess *next = startPrimary();
        QVERIFY2(next, "the start after the release did not run on its own");
        QCOMPARE(runSecond({QStringLiteral("later")}), 0);
        QTRY_COMPARE(handOvers().size(), 1);
        QCOMPARE(handOvers().first().mid(1), QStringList{QStringLiteral("later")});
        QCOMPARE(going->state(), QProcess::Running);
        stopPrimary(next);
        QFile::remove(m_outFile);
        m_outFile = goingOut;
        // Back to the old instance's file: still the one "--release" record, so neither "later"
        // nor "--quit" went there.
        QCOMPARE(handOvers().size(), 1);
        QCOMPARE(going->state(), QProcess::Running);
    }

    void requestTakenAsTheKeyGoesRunsOnItsOwn()
    {
        // The instance gives the key up between reading a start request and handing it on:
        // the later start must not be told it was taken, but run on its own.
        m_releaseOnRequest = true;
        QProcess *going = startPrimary();
        QVERIFY(going);
        // The next start becomes an instance itself and would otherwise give up its key at the
        // first request, which is the "--quit" from stopPrimary().
        m_releaseOnRequest = false;
        // Success here means that the process goes on running, so runSecond() would wait in vain;
        // startPrimary() passes no arguments.
        QProcess *later = start({QStringLiteral("later")});
        QByteArray output;
        while (!output.contains("ready") && later->state() != QProcess::NotRunning) {
            if (!later->waitForReadyRead(30000))
                break;
            output += later->readAllStandardOutput();
        }
        QVERIFY2(output.contains("ready"),
                 qPrintable(QStringLiteral("the later start did not run on its own (exit code %1)")
                                    .arg(later->exitCode())));
        // Both processes write to the same file, so an empty list means that neither recorded the
        // request.
        QVERIFY(handOvers().isEmpty());
        QCOMPARE(going->state(), QProcess::Running);
        stopPrimary(later);
    }

    void unusableLockFolderStillRuns()
    {
        // A file where the lock folder should be: the start must run rather than vanish.
        const QString runtime = QFileInfo(SingleInstanceApplication::lockFileNameForKey(m_key)).absolutePath();
        QDir(runtime).removeRecursively();
        QFile blocker(runtime);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess *alone = startPrimary();
        QVERIFY2(alone, "a start without a usable lock must still run");
        // Killed instead of asked to quit, so the test expects nothing of a hand-over without a
        // lock.
        alone->kill();
        QVERIFY(alone->waitForFinished(10000));
        QFile::remove(runtime);
    }

    void keysAreIndependent()
    {
        QProcess *primary = startPrimary();
        QVERIFY(primary);
        const QString firstKey = m_key;
        m_key += QStringLiteral(".other");
        QProcess *other = startPrimary();
        QVERIFY2(other, "an instance of another key must run on its own");
        // Stopped under its own key; m_key must go back to the first one before the other instance
        // can be asked to quit.
        stopPrimary(other);
        m_key = firstKey;
        stopPrimary(primary);
    }
};

QTEST_GUILESS_MAIN(tst_SingleInstanceApplication)
#include "tst_SingleInstanceApplication.moc"
