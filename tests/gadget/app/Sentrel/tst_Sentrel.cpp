#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <numeric>

// Starts the Sentrel program as a user would (no-server mode, the demo project), drives
// it through its control channel and quits it through the navigation controller.
class tst_Sentrel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startNavigateQuit();
    void secondStartHandsOver();
    void pageShowsSimulatedStates_data();
    void pageShowsSimulatedStates();

private:
    bool readLine(QProcess &process, QByteArray *line, int timeout);
    // One command, one answer line; empty when the program gave none in time.
    QByteArray ask(QProcess &process, const QByteArray &command);
    // Icon id to state, from the "icons" answer, in the wheel's order.
    QList<QPair<int, int>> icons(QProcess &process);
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

QByteArray tst_Sentrel::ask(QProcess &process, const QByteArray &command)
{
    process.write(command + '\n');
    QByteArray line;
    if (!readLine(process, &line, 30000))
        return QByteArray();
    return line;
}

QList<QPair<int, int>> tst_Sentrel::icons(QProcess &process)
{
    QList<QPair<int, int>> result;
    const QByteArray line = ask(process, "icons");
    if (!line.startsWith("icons"))
        return result;
    for (const QByteArray &item : line.split(' ').mid(1)) {
        const QList<QByteArray> parts = item.split(':');
        if (parts.size() == 2)
            result.append({parts.at(0).toInt(), parts.at(1).toInt()});
    }
    return result;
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

// Icon states as the wheel's icons carry them.
enum IconState { StateNormal = 0, StateNoStatus = 1, StateOff = 2 };

void tst_Sentrel::pageShowsSimulatedStates_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("iconCount");
    // A device whose on and off buttons the icon's state follows; 0 when the page's
    // icon states do not tell on from off (shutters, scenarios, zones, sensors, loads).
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("onButton");
    QTest::addColumn<QByteArray>("offButton");
    // A button the page's command control offers for its first device (pressed, and the
    // page has to stay current and keep its states); empty for pages without buttons.
    QTest::addColumn<QByteArray>("button");

    QTest::newRow("lights") << -10 << 16 << 3 << QByteArray("ON") << QByteArray("OFF") << QByteArray();
    QTest::newRow("shutters") << -20 << 7 << 0 << QByteArray() << QByteArray() << QByteArray("STOP");
    QTest::newRow("scenarios") << -30 << 5 << 0 << QByteArray() << QByteArray() << QByteArray("START");
    QTest::newRow("thermoregulation") << -40 << 9 << 0 << QByteArray() << QByteArray() << QByteArray("STATUS");
    QTest::newRow("light sensors") << -50 << 3 << 0 << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("presence") << -60 << 4 << 0 << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("gateways") << -70 << 1 << 0 << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("sound") << -80 << 5 << 41 << QByteArray("ON") << QByteArray("OFF") << QByteArray();
    QTest::newRow("energy") << -90 << 5 << 0 << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("load management") << -100 << 4 << 0 << QByteArray() << QByteArray() << QByteArray("CONTROLLED");
}

void tst_Sentrel::pageShowsSimulatedStates()
{
    QFETCH(int, page);
    QFETCH(int, iconCount);
    QFETCH(int, device);
    QFETCH(QByteArray, onButton);
    QFETCH(QByteArray, offButton);
    QFETCH(QByteArray, button);

    QProcess gadget;
    start(gadget);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, 60000), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));

    const QByteArray current = "current " + QByteArray::number(page);
    QCOMPARE(ask(gadget, "page " + QByteArray::number(page)), current);
    QCOMPARE(ask(gadget, "current"), current);

    // Every icon of the page gets its state from the simulator that stands in for the bus.
    const auto allKnown = [](const QList<QPair<int, int>> &shown) {
        return !shown.isEmpty() && std::none_of(shown.cbegin(), shown.cend(), [](const QPair<int, int> &icon) {
            return icon.second == StateNoStatus;
        });
    };
    QList<QPair<int, int>> shown;
    QTRY_VERIFY_WITH_TIMEOUT(allKnown(shown = icons(gadget)), 60000);
    QCOMPARE(shown.size(), iconCount);

    if (device != 0) {
        const auto stateOf = [this, &gadget](int id) {
            for (const QPair<int, int> &icon : icons(gadget)) {
                if (icon.first == id)
                    return icon.second;
            }
            return -1;
        };
        const int before = stateOf(device);
        QVERIFY(before == StateNormal || before == StateOff);
        // The wheel's click opens the device's command control; its button goes out on
        // the bus, and the simulator's answer turns the icon over.
        QCOMPARE(ask(gadget, "click " + QByteArray::number(device)), "clicked " + QByteArray::number(device));
        const QByteArray toggle = before == StateOff ? onButton : offButton;
        QCOMPARE(ask(gadget, "press " + toggle), "pressed " + toggle);
        const int after = before == StateOff ? StateNormal : StateOff;
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(device), after, 30000);
        // And back.
        const QByteArray back = before == StateOff ? offButton : onButton;
        QCOMPARE(ask(gadget, "press " + back), "pressed " + back);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(device), before, 30000);
    } else if (!button.isEmpty()) {
        const QByteArray first = QByteArray::number(shown.first().first);
        QCOMPARE(ask(gadget, "click " + first), "clicked " + first);
        QVERIFY2(ask(gadget, "buttons").split(' ').contains(button), button.constData());
        QCOMPARE(ask(gadget, "press " + button), "pressed " + button);
        QCOMPARE(ask(gadget, "current"), current);
        QVERIFY(allKnown(icons(gadget)));
    }

    if (page == -90) {
        // A meter's carousel window asks for yesterday's hours; the simulator's history
        // fills its chart.
        const QByteArray first = QByteArray::number(shown.first().first);
        QCOMPARE(ask(gadget, "click " + first), "clicked " + first);
        QTRY_VERIFY_WITH_TIMEOUT(ask(gadget, "energy step -1").startsWith("energy date "), 30000);
        QCOMPARE(ask(gadget, "energy request"), QByteArray("energy requested"));
        const auto bars = [this, &gadget]() {
            QList<double> values;
            const QByteArray line = ask(gadget, "energy chart");
            for (const QByteArray &value : line.split(' ').mid(2))
                values.append(value.toDouble());
            return values;
        };
        QList<double> values;
        const auto drawn = [&values, &bars]() {
            values = bars();
            return std::accumulate(values.cbegin(), values.cend(), 0.0) > 0.0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(drawn(), 30000);
        QCOMPARE(values.size(), 24);
    }

    // Every page lets the program go: its windows may still be painting while it shuts down.
    gadget.write("quit\n");
    QVERIFY2(gadget.waitForFinished(30000), "the program did not end after quit");
    QCOMPARE(gadget.exitStatus(), QProcess::NormalExit);
    QVERIFY2(gadget.exitCode() == 0, gadget.readAllStandardError().right(3000).constData());
}

QTEST_GUILESS_MAIN(tst_Sentrel)
#include "tst_Sentrel.moc"
