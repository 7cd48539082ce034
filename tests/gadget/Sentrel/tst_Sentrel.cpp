#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>

// Starts the Sentrel program as a user would (no-server mode, the demo project), drives
// it through its control channel and quits it through the navigation controller.
class tst_Sentrel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startNavigateQuit();
    void secondStartHandsOver();

private:
    bool readLine(QProcess &process, QByteArray *line, int timeout);
    void start(QProcess &process, const QStringList &extra = {});

    QString m_program;
    QString m_project;
};

void tst_Sentrel::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run under xvfb-run)");
    m_program = qEnvironmentVariable("SENTREL_PROGRAM");
    m_project = qEnvironmentVariable("SENTREL_DEMO_PROJECT");
    QVERIFY(QFile::exists(m_program));
    QVERIFY(QFile::exists(m_project));
    const QString root = qEnvironmentVariable("SENTREL_ROOT");
    QVERIFY2(!root.isEmpty(), "SENTREL_ROOT must name the test's private home");
    QDir(root).removeRecursively();
}

bool tst_Sentrel::readLine(QProcess &process, QByteArray *line, int timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || timer.elapsed() > timeout)
            return false;
        process.waitForReadyRead(100);
    }
    *line = process.readLine().trimmed();
    return true;
}

void tst_Sentrel::start(QProcess &process, const QStringList &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SENTREL_CONTROL_CHANNEL"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A platform plugin that is unloaded at exit leaves one small block that the leak
    // checker can no longer name; the program's own objects are checked by the unit tests.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(m_program, QStringList{QStringLiteral("/noserver")} + extra + QStringList{m_project});
    QVERIFY(process.waitForStarted(10000));
}

void tst_Sentrel::startNavigateQuit()
{
    QProcess gadget;
    start(gadget);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, 60000), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));

    gadget.write("current\n");
    QVERIFY(readLine(gadget, &line, 10000));
    QCOMPARE(line, QByteArray("current 0"));
    // The lights page of the demo project: the wheel shows its lights, and the simulator
    // that stands in for the bus reports their states (on or off instead of unknown).
    gadget.write("page -10\n");
    QVERIFY(readLine(gadget, &line, 10000));
    QCOMPARE(line, QByteArray("current -10"));
    gadget.write("current\n");
    QVERIFY(readLine(gadget, &line, 10000));
    QCOMPARE(line, QByteArray("current -10"));
    QList<QByteArray> icons;
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        gadget.write("icons\n");
        QVERIFY(readLine(gadget, &line, 10000));
        QVERIFY2(line.startsWith("icons"), line.constData());
        icons = line.split(' ').mid(1);
        const bool allKnown = !icons.isEmpty() && std::none_of(icons.cbegin(), icons.cend(), [](const QByteArray &icon) {
            return icon.endsWith(":1"); // no status yet
        });
        if (allKnown)
            break;
        QVERIFY2(waiting.elapsed() < 30000, line.constData());
        QTest::qWait(200);
    }
    // Kitchen ceiling, the project's first light, first: the sixteen lights of both gateways.
    QVERIFY2(icons.first().startsWith("3:"), line.constData());
    QCOMPARE(icons.size(), 16);

    QElapsedTimer quitting;
    quitting.start();
    gadget.write("quit\n");
    QVERIFY(gadget.waitForFinished(30000));
    QCOMPARE(gadget.exitStatus(), QProcess::NormalExit);
    QVERIFY2(gadget.exitCode() == 0, gadget.readAllStandardError().right(3000).constData());
    QVERIFY2(quitting.elapsed() < 30000, "quit waited for the closing time-out");
}

void tst_Sentrel::secondStartHandsOver()
{
    QProcess first;
    start(first);
    QByteArray line;
    QVERIFY(readLine(first, &line, 60000));
    QCOMPARE(line, QByteArray("first-frame"));

    first.write("page -10\n");
    QVERIFY(readLine(first, &line, 10000));
    QCOMPARE(line, QByteArray("current -10"));

    // The second start passes its project on and ends; the running gadget loads it again,
    // which brings it back to its home page.
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0"));
    second.setProcessEnvironment(environment);
    second.start(m_program, {QStringLiteral("/noserver"), m_project});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(first.state() == QProcess::Running);
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        first.write("current\n");
        QVERIFY(readLine(first, &line, 10000));
        if (line == "current 0")
            break;
        QCOMPARE(line, QByteArray("current -10"));
        QVERIFY2(waiting.elapsed() < 30000, "the handed project was not loaded");
        QTest::qWait(200);
    }

    first.write("quit\n");
    QVERIFY(first.waitForFinished(30000));
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().right(3000).constData());
}

QTEST_GUILESS_MAIN(tst_Sentrel)
#include "tst_Sentrel.moc"
