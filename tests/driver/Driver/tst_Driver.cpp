#include "driver/Driver.h"
#include "driver/OpenDriver.h"
#include "driver/PhysicalLayer.h"
#include "driver/Listener.h"
#include "driver/Protocol.h"
#include "driver/Socket.h"

#include "ClosedPort.h"
#include "FakeGateway.h"

#include "log/Logger.h"

#include <QPointer>
#include <QScopedPointer>
#include <QtTest>

#include <functional>

using namespace Kelvora::QuorinDriver;
using Kelvora::Log::Logger;

namespace {

// Sends the logger's lines at the given level to a sink for one test; the logger is put
// back on every return, failed checks included.
class LogSink
{
public:
    LogSink(Logger::Mode mode, std::function<void(int, const QString &)> sink) : m_previous(Logger::mode())
    {
        Logger::initialize(mode, QString());
        Logger::setStandardErrorEnabled(false);
        Logger::setSink([sink = std::move(sink)](int severity, const QString &text, const QString &) {
            sink(severity, text);
        });
    }
    ~LogSink()
    {
        Logger::setSink({});
        Logger::initialize(m_previous, QString());
    }

private:
    Logger::Mode m_previous;
};

const int TIME_DIVISOR = 100;
// For the tests that tell a short session from a long one by its length: every delay
// runs ten times faster, so that the machine's own pauses stay small beside them.
const int SESSION_TIME_DIVISOR = 10;

// Writes every callback into a shared journal as "<name>:<event>".
class RecordingListener final : public Listener
{
public:
    RecordingListener(const QString &name, QStringList *journal) : m_name(name), m_journal(journal)
    {
    }

    void connected(const Driver *, bool isMonitor) override { note("connected", isMonitor); }
    void authenticated(const Driver *, bool isMonitor) override
    {
        note("authenticated", isMonitor);
        if (onAuthenticated)
            onAuthenticated(isMonitor);
    }
    void disconnected(const Driver *, bool isMonitor) override { note("disconnected", isMonitor); }
    void messageReceived(const Driver *, const Message &message, const Message &source,
                         bool isMonitor) override
    {
        if (notesDeliveries && !isMonitor && message.messageType() == QuorinEnums::MessageAck)
            note("delivered " + source.text(), isMonitor);
        if (notesDeliveries && !isMonitor && message.messageType() == QuorinEnums::MessageNack)
            note("refused " + source.text(), isMonitor);
        note("message " + message.text(), isMonitor);
        if (onMessage)
            onMessage(message);
    }
    void communicationError(const Driver *driver, bool isMonitor, const Error &error) override
    {
        if (!error.undeliveredFrame().isEmpty()) {
            note("undelivered " + error.undeliveredFrame() + " "
                         + QString::number(error.errorType()),
                 isMonitor);
            return;
        }
        note("communicationError " + QString::number(error.errorType()) + " action "
                     + QString::number(driver->actionConnectionStatus()),
             isMonitor);
    }
    void connectionError(const Driver *, bool isMonitor, const Error &error) override
    {
        note("connectionError " + QString::number(error.errorType()), isMonitor);
    }

    std::function<void(const Message &)> onMessage;
    std::function<void(bool isMonitor)> onAuthenticated;
    // Notes an acknowledgement on the command connection as "delivered <request>".
    bool notesDeliveries = false;

private:
    void note(const QString &event, bool isMonitor)
    {
        m_journal->append(m_name + QLatin1Char(':') + event
                          + (isMonitor ? QStringLiteral(" mon") : QStringLiteral(" cmd")));
    }

    QString m_name;
    QStringList *m_journal;
};

// How each command ended, from a journal with deliveries noted: "delivered", "refused"
// or "undelivered <error>", one entry per ending, in order.
QMultiMap<QString, QString> endings(const QStringList &journal)
{
    QMultiMap<QString, QString> result;
    for (const QString &line : journal) {
        const QString event = line.section(QLatin1Char(':'), 1).section(QLatin1Char(' '), 0, 0);
        if (event == QLatin1String("delivered") || event == QLatin1String("refused")) {
            result.insert(line.section(QLatin1Char(' '), 1, 1), event);
        } else if (event == QLatin1String("undelivered")) {
            result.insert(line.section(QLatin1Char(' '), 1, 1),
                          event + QLatin1Char(' ') + line.section(QLatin1Char(' '), 2, 2));
        }
    }
    return result;
}

QStringList matching(const QStringList &journal, const QString &part)
{
    QStringList result;
    for (const QString &line : journal) {
        if (line.contains(part))
            result.append(line);
    }
    return result;
}

// On the gateway's clock: the connections it accepted within the window (ms) from the
// first one.
int connectionsWithin(const FakeGateway &gateway, int window)
{
    const QList<qint64> times = gateway.connectionTimes();
    int count = 0;
    for (const qint64 at : times) {
        if (at - times.first() < window)
            ++count;
    }
    return count;
}

} // namespace

class tst_Driver : public QObject
{
    Q_OBJECT

private:
    enum Event {
        EventReset,
        EventClose,
        EventMonitorFails,
        EventCloseCalled,
        EventDriverClosing,
        EventNothing,
        EventAnswer,
        EventStrayAnswers,
        EventRefusal,
        EventSplitStray,
        EventDoubledBeyondPass,
        EventOtherLoginRefused,
        // The gateway lets go of what it held, and from now on follows its frames with
        // bytes that begin no frame.
        EventJunkAfterFrames,
        EventJunkAfterAnswers,
        // ... with the start of a frame it never ends (a sender reset in the middle of
        // one), or with more junk than a frame may hold: whatever waits when the driver
        // writes is no part of the answer to the write.
        EventBegunFrameAfterFrames,
        EventBegunFrameAfterAnswers,
        EventBegunFrameAfterGreeting,
        EventLongJunkAfterAnswers
    };
    // Which of the two connections the gateway holds in the state, and meets the event on.
    enum Held { HeldCommand, HeldMonitor };

    // One row for each way in which the gateway ends its sessions.
    static void addSessionEndRows(const char *when)
    {
        QTest::addColumn<int>("end");
        QTest::addRow("dropped %s", when) << int(FakeGateway::SessionDropped);
        QTest::addRow("half-closed %s", when) << int(FakeGateway::SessionHalfClosed);
    }

    static Driver *connectedDriver(FakeGateway &gateway)
    {
        auto *driver = new Driver;
        driver->setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        return driver;
    }

private Q_SLOTS:
    void init() { Protocol::setTimeScaleForTesting(TIME_DIVISOR); }

    void statics()
    {
        QCOMPARE(Driver::waitForResponseTimeout(), 25000);
        QVERIFY(Driver::defaultReconnectsAutomatically(QuorinEnums::ConnectionTypeMonitor));
        QVERIFY(!Driver::defaultReconnectsOnResponseTimeout(QuorinEnums::ConnectionTypeMonitor));
        QVERIFY(Driver::defaultReconnectsOnResponseTimeout(QuorinEnums::ConnectionTypeAction));
    }

    // Peers connect to the connection signals by their signature text, so the texts
    // must read exactly as declared, with the types unqualified.
    void signatureTexts_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("signature");

        const QByteArray layer("PhysicalLayer");
        QTest::newRow("layer frame") << layer << QByteArray("messageReceived(QString)");
        QTest::newRow("layer communication") << layer << QByteArray("communicationError(Error)");
        QTest::newRow("layer connection") << layer << QByteArray("connectionError(Error)");
        const QByteArray protocol("Protocol");
        QTest::newRow("protocol frame") << protocol << QByteArray("messageReceived(Message,Message)");
        QTest::newRow("protocol communication") << protocol << QByteArray("communicationError(Error)");
        QTest::newRow("protocol connection") << protocol << QByteArray("connectionError(Error)");
        QTest::newRow("protocol slot") << protocol << QByteArray("onCommunicationError(Error)");
        QTest::newRow("protocol ready") << protocol << QByteArray("readyToClose()");
        const QByteArray driver("Driver");
        QTest::newRow("driver action frame")
                << driver << QByteArray("onActionMessageReceived(Message,Message)");
        QTest::newRow("driver monitor frame")
                << driver << QByteArray("onMonitorMessageReceived(Message,Message)");
        QTest::newRow("driver monitor error")
                << driver << QByteArray("onMonitorConnectionError(Error)");
        QTest::newRow("driver action error")
                << driver << QByteArray("onActionCommunicationError(Error)");
        QTest::newRow("driver ready") << driver << QByteArray("readyToClose()");
    }

    void signatureTexts()
    {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, signature);
        const QMetaObject *meta = className == "PhysicalLayer" ? &PhysicalLayer::staticMetaObject
                : className == "Protocol"                      ? &Protocol::staticMetaObject
                                                               : &Driver::staticMetaObject;
        QVERIFY2(meta->indexOfMethod(signature.constData()) >= 0, signature.constData());
    }

    // The open driver has a meta-object of its own, chained to the driver's.
    void openDriverMetaObject()
    {
        OpenDriver driver;
        QCOMPARE(QByteArray(driver.metaObject()->className()),
                 QByteArray("Kelvora::QuorinDriver::OpenDriver"));
        QCOMPARE(driver.metaObject()->superClass(), &Driver::staticMetaObject);
        Driver *base = &driver;
        QCOMPARE(qobject_cast<OpenDriver *>(base), &driver);
    }

    void registration()
    {
        FakeGateway gateway;
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener a(QStringLiteral("a"), &journal);
        driver->registerListener(&a);
        driver->registerListener(&a);
        driver->sendMessageToListeners(Message(QStringLiteral("*1*1*21##")), Message(), true);
        QCOMPARE(journal, QStringList{ "a:message *1*1*21## mon" });
        driver->unregisterListener(&a);
        driver->sendMessageToListeners(Message(QStringLiteral("*1*1*21##")), Message(), true);
        QCOMPARE(journal.size(), 1);
    }

    // Frames are sent only once configured and never while closing.
    void sendingNeedsInitializationAndNoClose()
    {
        FakeGateway gateway;
        Driver driver;
        driver.sendMessage(Message(QStringLiteral("*1*1*21##")));
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        QVERIFY(driver.isInitialized());
        QTest::qWait(30);
        QCOMPARE(gateway.connectionCount(), 0);
        int ready = 0;
        connect(&driver, &Driver::readyToClose, this, [&ready] { ++ready; });
        driver.setIsClosing(true);
        // Nothing waits: ready at once.
        QCOMPARE(ready, 1);
        driver.sendMessage(Message(QStringLiteral("*1*1*22##")));
        QTest::qWait(30);
        QCOMPARE(gateway.connectionCount(), 0);
        driver.setIsClosing(false);
        driver.sendMessage(Message(QStringLiteral("*1*1*23##")));
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND), QStringList{ "*1*1*23##" });
    }

    // The simulator's driver: initialized without any connection.
    void initializedWithoutConnection()
    {
        Driver driver;
        driver.setInitialized(true);
        int ready = 0;
        connect(&driver, &Driver::readyToClose, this, [&ready] { ++ready; });
        driver.setIsClosing(true);
        QCOMPARE(ready, 1);
        QVERIFY(!driver.isMonitorConnected());
    }

    void readyToCloseAfterLastCommand()
    {
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyHold);
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        int ready = 0;
        connect(driver.data(), &Driver::readyToClose, this, [&ready] { ++ready; });
        driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
        driver->sendMessage(Message(QStringLiteral("*1*1*22##")));
        QTRY_COMPARE(gateway.heldCount(), 1);
        driver->setIsClosing(true);
        QCOMPARE(ready, 0);
        gateway.acknowledge();
        QTRY_COMPARE(ready, 1);
        // Ready as the last command is written; it is acknowledged once the gateway has it.
        QTRY_COMPARE(gateway.heldCount(), 1);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), (QStringList{ "*1*1*21##", "*1*1*22##" }));
        QCOMPARE(ready, 1);
        gateway.acknowledge();
        // Emitted again for every later readiness of the command connection.
        QTRY_COMPARE(ready, 2);
    }

    void eventRouting()
    {
        FakeGateway gateway;
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener a(QStringLiteral("a"), &journal);
        RecordingListener b(QStringLiteral("b"), &journal);
        driver->registerListener(&a);
        driver->registerListener(&b);
        driver->openMonitorConnection(true, false);
        QTRY_COMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
        QVERIFY(driver->isMonitorConnected());
        gateway.push(FakeGateway::MONITOR, QStringLiteral("*1*1*21##"));
        QTRY_COMPARE(matching(journal, QStringLiteral("message")).size(), 2);
        driver->sendMessage(Message(QStringLiteral("*1*0*22##")));
        QTRY_COMPARE(driver->actionConnectionStatus(), QuorinEnums::StatusIdle);
        QTRY_COMPARE(matching(journal, QStringLiteral("message")).size(), 4);
        QCOMPARE(journal,
                 (QStringList{ "a:connected mon", "b:connected mon", "a:authenticated mon",
                               "b:authenticated mon", "a:message *1*1*21## mon",
                               "b:message *1*1*21## mon", "a:connected cmd", "b:connected cmd",
                               "a:authenticated cmd", "b:authenticated cmd",
                               "a:message *#*1## cmd", "b:message *#*1## cmd" }));
    }

    // A monitor failure reaches every listener before the command connection closes.
    void monitorFailureClosesCommandConnection()
    {
        FakeGateway gateway;
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener a(QStringLiteral("a"), &journal);
        driver->registerListener(&a);
        driver->openMonitorConnection(true, false);
        driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
        QTRY_COMPARE(driver->actionConnectionStatus(), QuorinEnums::StatusIdle);
        QTRY_COMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
        journal.clear();
        gateway.drop(FakeGateway::MONITOR);
        QTRY_COMPARE(matching(journal, QStringLiteral("communicationError")).size(), 1);
        // Told while the command connection was still up (Idle = 1).
        QCOMPARE(matching(journal, QStringLiteral("communicationError")).first(),
                 QStringLiteral("a:communicationError 2 action 1 mon"));
        QCOMPARE(driver->actionConnectionStatus(), QuorinEnums::StatusClosed);
        QVERIFY(matching(journal, QStringLiteral("connectionError")).isEmpty());
        // The monitor comes back on its own, once.
        QTRY_COMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
        QTest::qWait(50);
        QCOMPARE(gateway.connectionCount(FakeGateway::MONITOR), 2);
        QCOMPARE(matching(journal, QStringLiteral("disconnected")).size(), 2);
    }

    // After 100 s without a received frame the monitor connection sends an ACK, and
    // every frame it hears puts the next one off.
    void keepAlive()
    {
        const qint64 silence = Protocol::scaledInterval(100000);
        FakeGateway gateway;
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        // When the monitor heard a frame and when it sent a keep-alive, on one clock: a
        // busy machine may stretch the pauses between the frames below, so what holds
        // is that no keep-alive leaves before a whole silence.
        QElapsedTimer clock;
        clock.start();
        QList<qint64> heard;
        QList<qint64> sent;
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.onMessage = [&heard, &clock](const Message &) { heard.append(clock.elapsed()); };
        driver->registerListener(&listener);
        const LogSink sink(Logger::ModeVerbose, [&sent, &clock](int, const QString &text) {
            if (text.contains(QLatin1String("-MON")) && text.contains(QLatin1String("Sent"))
                && text.endsWith(QLatin1String("*#*1##")))
                sent.append(clock.elapsed());
        });
        driver->openMonitorConnection(true, false);
        QTRY_COMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
        // Frames keep it from coming.
        int pushed = 0;
        while (clock.elapsed() < 1500) {
            gateway.push(FakeGateway::MONITOR, QStringLiteral("*1*1*21##"));
            ++pushed;
            QTest::qWait(200);
        }
        QTRY_COMPARE(heard.size(), pushed);
        const int early = sent.size();
        // And it comes, again and again, while nothing arrives.
        QTRY_VERIFY_WITH_TIMEOUT(sent.size() >= early + 2, int(5 * silence));
        QTRY_COMPARE(gateway.frames(FakeGateway::MONITOR).size(), sent.size());
        QCOMPARE(gateway.frames(FakeGateway::MONITOR),
                 QStringList(sent.size(), QStringLiteral("*#*1##")));
        for (const qint64 at : qAsConst(sent)) {
            qint64 before = 0;
            for (const qint64 other : heard + sent) {
                if (other < at)
                    before = qMax(before, other);
            }
            QVERIFY2(at - before >= silence * 9 / 10,
                     qPrintable(QStringLiteral("keep-alive %1 ms after the last frame")
                                        .arg(at - before)));
        }
        // Not after the monitor closes.
        driver->closeMonitorConnection();
        const int count = sent.size();
        QTest::qWait(int(silence + silence / 5));
        QCOMPARE(sent.size(), count);
        QCOMPARE(gateway.frames(FakeGateway::MONITOR).size(), count);
    }

    // Listeners may unregister themselves, register others and close the driver from
    // inside a callback.
    void reentrantFanOut()
    {
        Driver driver;
        driver.setInitialized(true);
        QStringList journal;
        RecordingListener a(QStringLiteral("a"), &journal);
        RecordingListener b(QStringLiteral("b"), &journal);
        RecordingListener c(QStringLiteral("c"), &journal);
        RecordingListener late(QStringLiteral("late"), &journal);
        int ready = 0;
        connect(&driver, &Driver::readyToClose, this, [&ready] { ++ready; });
        a.onMessage = [&](const Message &) {
            driver.unregisterListener(&a);
            driver.registerListener(&late);
        };
        b.onMessage = [&](const Message &) {
            driver.unregisterListener(&c);
            driver.setIsClosing(true);
        };
        driver.registerListener(&a);
        driver.registerListener(&b);
        driver.registerListener(&c);
        driver.sendMessageToListeners(Message(QStringLiteral("*1*1*21##")), Message(), false);
        QCOMPARE(journal, (QStringList{ "a:message *1*1*21## cmd", "b:message *1*1*21## cmd" }));
        QCOMPARE(ready, 1);
        journal.clear();
        b.onMessage = {};
        driver.sendMessageToListeners(Message(QStringLiteral("*1*1*22##")), Message(), false);
        QCOMPARE(journal,
                 (QStringList{ "b:message *1*1*22## cmd", "late:message *1*1*22## cmd" }));
    }

    // A listener may release the driver while it hears a frame from the gateway.
    void releasedWhileHearingAFrame()
    {
        FakeGateway gateway;
        QPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener releaser(QStringLiteral("x"), &journal);
        RecordingListener other(QStringLiteral("o"), &journal);
        releaser.onMessage = [&driver](const Message &) { delete driver.data(); };
        driver->openMonitorConnection(true, false);
        QTRY_COMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
        driver->registerListener(&releaser);
        driver->registerListener(&other);
        gateway.push(FakeGateway::MONITOR, QStringLiteral("*1*1*21##*1*0*22##"));
        QTRY_VERIFY(driver.isNull());
        QTRY_COMPARE(gateway.openCount(), 0);
        QCOMPARE(journal, QStringList{ "x:message *1*1*21## mon" });
    }

    // A gateway that breaks every handshake gets few connections: the delays between
    // attempts grow as for a refused connection, and the queued command is reported as
    // not delivered once.
    void hostileHandshakeBacksOff_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("reset on accept") << int(FakeGateway::HandshakeResetOnAccept);
        QTest::newRow("reset after opening") << int(FakeGateway::HandshakeResetAfterOpening);
        QTest::newRow("closed after opening") << int(FakeGateway::HandshakeCloseAfterOpening);
    }

    void hostileHandshakeBacksOff()
    {
        QFETCH(int, fault);
        const int window = 30000 / TIME_DIVISOR;
        FakeGateway gateway;
        gateway.setHandshakeFault(FakeGateway::HandshakeFault(fault));
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver->registerListener(&listener);
        QElapsedTimer clock;
        clock.start();
        driver->openMonitorConnection(true, false);
        driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
        QTRY_VERIFY(gateway.connectionCount() >= 1);
        QTest::qWait(int(window - clock.elapsed()));
        const int inWindow = connectionsWithin(gateway, window);
        // Monitor at 0, 1, 3, 7 and 15 s, the command connection once: 6 at most.
        QVERIFY2(inWindow <= 6, qPrintable(QStringLiteral("%1 connections in 30 s").arg(inWindow)));
        QVERIFY2(inWindow >= 3, qPrintable(QStringLiteral("%1 connections in 30 s").arg(inWindow)));
        // Given up once, with the error that ended the monitor connection.
        QCOMPARE(matching(journal, QStringLiteral("undelivered")).size(), 1);
        QVERIFY(matching(journal, QStringLiteral("undelivered")).first().startsWith(
                QLatin1String("a:undelivered *1*1*21## ")));
        QVERIFY(matching(journal, QStringLiteral("authenticated")).isEmpty());
        qInfo("%d connections in 30 s (scaled)", inWindow);
        driver.reset();
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), QStringList());
    }

    // A gateway that ends every session right after the login gets few connections: such
    // a session counts as a failed attempt, so the delays keep growing. A listener asks
    // for a status at every login of the monitor connection, as the pages do; every
    // command is reported once as not delivered and none reaches the gateway twice.
    void sessionEndedAtLoginBacksOff_data() { addSessionEndRows("right after the login"); }

    void sessionEndedAtLoginBacksOff()
    {
        QFETCH(int, end);
        Protocol::setTimeScaleForTesting(SESSION_TIME_DIVISOR);
        const int window = 30000 / SESSION_TIME_DIVISOR;
        FakeGateway gateway;
        gateway.setSessionEnd(FakeGateway::SessionEnd(end));
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        QStringList sent{ "*1*1*21##", "*1*0*22##", "*1*1*23##" };
        listener.onAuthenticated = [&driver, &sent](bool isMonitor) {
            if (!isMonitor)
                return;
            sent.append(QStringLiteral("*#1*%1##").arg(30 + sent.size()));
            driver->sendMessage(Message(sent.last(), Message::Priority(2)));
        };
        driver->registerListener(&listener);
        QElapsedTimer clock;
        clock.start();
        driver->openMonitorConnection(true, false);
        for (const QString &command : qAsConst(sent))
            driver->sendMessage(Message(command));
        QTRY_VERIFY(gateway.connectionCount() >= 1);
        QTest::qWait(int(window - clock.elapsed()));
        const int inWindow = connectionsWithin(gateway, window);
        qInfo("%d connections in 30 s (scaled), %d of them monitor connections", inWindow,
              gateway.connectionCount(FakeGateway::MONITOR));
        // Monitor at 0, 1, 3, 7 and 15 s, and at most one command connection for each
        // monitor session.
        QVERIFY2(inWindow <= 10, qPrintable(QStringLiteral("%1 connections in 30 s").arg(inWindow)));
        QVERIFY2(gateway.connectionCount(FakeGateway::MONITOR) >= 3,
                 qPrintable(QStringLiteral("%1 monitor connections in 30 s")
                                    .arg(gateway.connectionCount(FakeGateway::MONITOR))));
        // Whatever still waits is given up by the close.
        driver->closeMonitorConnection();
        driver->closeActionConnection();
        driver.reset();
        // Every command given up, each once, and none twice on the wire.
        QStringList undelivered;
        for (const QString &line : matching(journal, QStringLiteral("undelivered")))
            undelivered.append(line.section(QLatin1Char(' '), 1, 1));
        undelivered.sort();
        QStringList expected = sent;
        expected.sort();
        QCOMPARE(undelivered, expected);
        QVERIFY(matching(journal, QStringLiteral(":delivered ")).isEmpty());
        const QStringList onTheWire = gateway.frames(FakeGateway::COMMAND);
        for (const QString &command : onTheWire)
            QCOMPARE(onTheWire.count(command), 1);
        qInfo("%lld commands, each reported once as not delivered", qlonglong(sent.size()));
    }

    // A session that lasted longer than the first delays is an established one: its end
    // is followed by a new connection at once, every time.
    void longSessionReconnectsAtOnce_data() { addSessionEndRows("15 s after the login"); }

    void longSessionReconnectsAtOnce()
    {
        QFETCH(int, end);
        Protocol::setTimeScaleForTesting(SESSION_TIME_DIVISOR);
        const int lifetime = 15000 / SESSION_TIME_DIVISOR;
        // Sooner than the first delay after a failed attempt.
        const int atOnce = Protocol::scaledInterval(Protocol::AUTO_RECONNECT_ENABLED_INITIAL_TIMEOUT);
        FakeGateway gateway;
        gateway.setSessionEnd(FakeGateway::SessionEnd(end), lifetime);
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver->registerListener(&listener);
        driver->openMonitorConnection(true, false);
        QTRY_COMPARE_WITH_TIMEOUT(gateway.connectionCount(FakeGateway::MONITOR), 3, 5 * lifetime);
        const QList<qint64> connections = gateway.connectionTimes();
        const QList<qint64> ends = gateway.sessionEndTimes();
        QVERIFY(ends.size() >= 2);
        for (int i = 0; i < 2; ++i) {
            const qint64 gap = connections.at(i + 1) - ends.at(i);
            qInfo("session %d ended, new connection %lld ms later", i + 1, gap);
            QVERIFY2(gap < atOnce,
                     qPrintable(QStringLiteral("new connection %1 ms after the end of session %2")
                                        .arg(gap)
                                        .arg(i + 1)));
        }
        QCOMPARE(matching(journal, QStringLiteral("authenticated")).size(), 3);
    }

    // A gateway that accepts and never finishes the handshake is reported after the
    // command time-out, and a close does not wait for it.
    void silentHandshakeTimesOut_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("silent") << int(FakeGateway::HandshakeSilent);
        QTest::newRow("oversize nonce") << int(FakeGateway::HandshakeOversizeNonce);
    }

    void silentHandshakeTimesOut()
    {
        QFETCH(int, fault);
        const int timeout = Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT);
        FakeGateway gateway;
        gateway.setHandshakeFault(FakeGateway::HandshakeFault(fault));
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver->registerListener(&listener);
        QElapsedTimer clock;
        clock.start();
        driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
        QTRY_VERIFY_WITH_TIMEOUT(!matching(journal, QStringLiteral("connectionError")).isEmpty(),
                                 20 * timeout);
        const qint64 reportedAfter = clock.elapsed();
        QVERIFY2(reportedAfter >= timeout * 9 / 10,
                 qPrintable(QStringLiteral("reported after %1 ms").arg(reportedAfter)));
        QCOMPARE(matching(journal, QStringLiteral("connectionError")).first(),
                 QStringLiteral("a:connectionError 6 cmd"));
        // The command has waited as long as an answer may take: it is given up, once, and
        // a close has nothing to wait for.
        QTRY_COMPARE_WITH_TIMEOUT(matching(journal, QStringLiteral("undelivered")),
                                  QStringList{ "a:undelivered *1*1*21## 6 cmd" }, 20 * timeout);
        int ready = 0;
        connect(driver.data(), &Driver::readyToClose, this, [&ready] { ++ready; });
        driver->setIsClosing(true);
        QCOMPARE(ready, 1);
        QTest::qWait(2 * timeout);
        QCOMPARE(matching(journal, QStringLiteral("undelivered")),
                 QStringList{ "a:undelivered *1*1*21## 6 cmd" });
        qInfo("silent handshake reported after %lld ms (time-out %d ms)", reportedAfter, timeout);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), QStringList());
    }

    // Every command leaves the queue once: acknowledged, or reported as not delivered;
    // none reaches the gateway twice.
    void everyCommandReportedOnce_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("dropAfter");
        QTest::addColumn<QStringList>("reports");
        const QStringList commands{ "*1*1*21##", "*1*0*22##", "*1*1*23##", "*1*0*24##" };
        QTest::newRow("dropped with commands queued")
                << int(FakeGateway::ReplyAck) << 1
                << QStringList{ "delivered *1*1*21##", "undelivered *1*0*22## 2",
                                "delivered *1*1*23##", "undelivered *1*0*24## 2" };
        QTest::newRow("never acknowledged")
                << int(FakeGateway::ReplyIgnore) << 0
                << QStringList{ "undelivered *1*1*21## 6", "undelivered *1*0*22## 6",
                                "undelivered *1*1*23## 6", "undelivered *1*0*24## 6" };
    }

    void everyCommandReportedOnce()
    {
        QFETCH(int, reply);
        QFETCH(int, dropAfter);
        QFETCH(QStringList, reports);
        const QStringList commands{ "*1*1*21##", "*1*0*22##", "*1*1*23##", "*1*0*24##" };
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::Reply(reply));
        gateway.setDropAfterCommands(dropAfter);
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        driver->registerListener(&listener);
        QStringList warnings;
        const LogSink sink(Logger::ModeErrorsWarnings, [&warnings](int severity, const QString &text) {
            if (severity == 1 && text.contains(QLatin1String("not delivered")))
                warnings.append(text);
        });
        for (const QString &command : commands)
            driver->sendMessage(Message(command));
        auto reported = [&journal] {
            QStringList result;
            for (const QString &line : journal) {
                if (line.contains(QLatin1String("delivered ")))
                    result.append(line.mid(2, line.size() - 6));
            }
            return result;
        };
        QTRY_COMPARE_WITH_TIMEOUT(reported().size(), commands.size(), 20000);
        QTest::qWait(Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT) + 50);
        QCOMPARE(reported(), reports);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), commands);
        QCOMPARE(warnings.size(), reports.filter(QStringLiteral("undelivered")).size());
        for (const QString &warning : qAsConst(warnings))
            QVERIFY2(warning.contains(QStringLiteral("127.0.0.1:%1").arg(gateway.port())),
                     qPrintable(warning));
    }

    // A monitor failure drops the commands of the command connection: each is reported
    // with the monitor's error, and a close that waited for them is told it is done.
    void monitorFailureReportsQueuedCommands_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("open") << false;
        QTest::newRow("closing") << true;
    }

    void monitorFailureReportsQueuedCommands()
    {
        QFETCH(bool, closing);
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyHold);
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver->registerListener(&listener);
        driver->openMonitorConnection(true, false);
        QTRY_COMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
        driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
        driver->sendMessage(Message(QStringLiteral("*1*0*22##")));
        QTRY_COMPARE(gateway.heldCount(), 1);
        int ready = 0;
        connect(driver.data(), &Driver::readyToClose, this, [&ready] { ++ready; });
        if (closing)
            driver->setIsClosing(true);
        QCOMPARE(ready, 0);
        gateway.drop(FakeGateway::MONITOR);
        if (closing)
            QTRY_VERIFY_WITH_TIMEOUT(ready >= 1, 1000);
        QTRY_COMPARE(matching(journal, QStringLiteral("undelivered")).size(), 2);
        QCOMPARE(matching(journal, QStringLiteral("undelivered")),
                 (QStringList{ "a:undelivered *1*1*21## 2 cmd", "a:undelivered *1*0*22## 2 cmd" }));
        QTest::qWait(50);
        QCOMPARE(matching(journal, QStringLiteral("undelivered")).size(), 2);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), QStringList{ "*1*1*21##" });
    }

    // Only whole frames of their own reach the bus, whatever a caller built: a text that
    // the gateway would read as more than one frame, or a frame whose WHERE is no address,
    // is refused with an error line.
    void onlySingleFramesWritten_data()
    {
        QTest::addColumn<Message>("message");
        QTest::newRow("two frames in one text") << Message(QStringLiteral("*1*1*11##*1*0*12##"));
        QTest::newRow("frame end run into by the WHERE") << Message(QStringLiteral("*1*1*11###"));
        QTest::newRow("no frame start") << Message(QStringLiteral("1*1*11##"));
        QTest::newRow("second frame in the WHERE")
                << Message(QuorinEnums::MessageStandard, QuorinEnums::SystemLighting,
                           QStringLiteral("11##*1*0*12"), QuorinEnums::CommandType(100001),
                           QuorinEnums::DimensionNone, {}, 0);
        QTest::newRow("letters in the WHERE of a request")
                << Message(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLighting,
                           QStringLiteral("2 x"), QuorinEnums::CommandNone,
                           QuorinEnums::DimensionType(100001), {}, 0);
    }

    void onlySingleFramesWritten()
    {
        QFETCH(Message, message);
        FakeGateway gateway;
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList errors;
        const LogSink sink(Logger::ModeErrors, [&errors](int severity, const QString &text) {
            if (severity == 2)
                errors.append(text);
        });
        driver->sendMessage(message);
        driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND), QStringList{ "*1*1*21##" });
        QTest::qWait(30);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), QStringList{ "*1*1*21##" });
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QLatin1String("void Driver::sendMessage(const Message&)")),
                 qPrintable(errors.first()));
    }

    // A gateway's frame goes into the log on one line, whatever it holds: a line break in
    // it would begin a line of the gateway's choosing, one that reads like the program's
    // own. Every line that carries it (the traffic line, the stray-answer warning) holds
    // it with its control characters escaped.
    void peerFrameLoggedOnOneLine_data()
    {
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QByteArray>("breaker");
        QTest::addColumn<int>("lines");
        const QList<QPair<const char *, QByteArray>> breakers{
            { "line feed", "\n" },
            { "carriage return and line feed", "\r\n" },
            { "carriage return", "\r" },
            { "terminal escape", "\x1b[1A\x1b[2K" },
            { "next line", "\x85" },
        };
        // The stray answer is written twice: in the traffic line and in the warning.
        const QList<QPair<const char *, int>> carriers{
            { "stray answer", 2 }, { "answer", 1 }, { "monitor frame", 1 } };
        for (const auto &carrier : carriers) {
            for (const auto &breaker : breakers) {
                QTest::addRow("%s, %s", carrier.first, breaker.first)
                        << QString::fromLatin1(carrier.first) << breaker.second << carrier.second;
            }
        }
    }

    void peerFrameLoggedOnOneLine()
    {
        QFETCH(QString, carrier);
        QFETCH(QByteArray, breaker);
        QFETCH(int, lines);
        const QByteArray forged = "*1*1*11" + breaker
                + "2026-12-25T11:00:00.000 E Gateway 10.0.0.1:20000 : forged line##";
        FakeGateway gateway;
        if (carrier == QLatin1String("stray answer"))
            gateway.setScriptedReplies({ "*#*1##" + forged });
        else if (carrier == QLatin1String("answer"))
            gateway.setAnswers(QStringLiteral("*1*1*21##"), { QString::fromLatin1(forged) });
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList logged;
        const LogSink sink(Logger::ModeVerbose, [&logged](int, const QString &text) {
            if (text.contains(QLatin1String("forged line")))
                logged.append(text);
        });
        if (carrier == QLatin1String("monitor frame")) {
            driver->openMonitorConnection(true, false);
            QTRY_COMPARE(gateway.authenticatedCount(FakeGateway::MONITOR), 1);
            gateway.push(FakeGateway::MONITOR, QString::fromLatin1(forged));
        } else {
            driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
            driver->sendMessage(Message(QStringLiteral("*1*0*22##")));
            QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND),
                         (QStringList{ "*1*1*21##", "*1*0*22##" }));
        }
        QTRY_COMPARE(logged.size(), lines);
        QTest::qWait(30);
        QCOMPARE(logged.size(), lines);
        for (const QString &text : qAsConst(logged)) {
            for (const QChar c : text)
                QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f),
                         qPrintable(Message::quotedForLog(text)));
            QVERIFY2(text.contains(QLatin1String("\\u00")), qPrintable(text));
        }
        if (carrier == QLatin1String("stray answer")) {
            QVERIFY2(logged.last().contains(QLatin1String("not taken as its answer")),
                     qPrintable(logged.last()));
        }
    }

    // A wrong password is logged once as a warning, not at every refused retry.
    void wrongPasswordWarnsOnce()
    {
        FakeGateway gateway;
        gateway.setPassword(QStringLiteral("12345"));
        Driver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(),
                                QStringLiteral("54321"));
        QStringList warnings;
        const LogSink sink(Logger::ModeErrorsWarnings, [&warnings](int severity, const QString &text) {
            if (severity == 1 && text.contains(QLatin1String("password")))
                warnings.append(text);
        });
        driver.openMonitorConnection(true, false);
        // Three refusals: the first and two retries.
        QTRY_VERIFY_WITH_TIMEOUT(gateway.connectionCount() >= 3, 10000);
        QTRY_VERIFY(gateway.allReceived().filter(QStringLiteral("*#")).size() >= 3);
        QTest::qWait(20);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("127.0.0.1:%1").arg(gateway.port())),
                 qPrintable(warnings.first()));
        QVERIFY(!warnings.first().contains(QLatin1String("54321")));
        driver.closeMonitorConnection();
    }

    // A close does not wait for a command that a refused password keeps from going: it
    // is given up, and reported, at the next refusal.
    void closeGivesUpBehindWrongPassword()
    {
        FakeGateway gateway;
        gateway.setPassword(QStringLiteral("12345"));
        Driver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(),
                                QStringLiteral("54321"));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver.registerListener(&listener);
        driver.sendMessage(Message(QStringLiteral("*1*1*21##")));
        QTRY_VERIFY(!matching(journal, QStringLiteral("communicationError 4")).isEmpty());
        int ready = 0;
        connect(&driver, &Driver::readyToClose, this, [&ready] { ++ready; });
        driver.setIsClosing(true);
        QCOMPARE(ready, 0);
        QTRY_COMPARE(ready, 1);
        QCOMPARE(matching(journal, QStringLiteral("undelivered")),
                 QStringList{ "a:undelivered *1*1*21## 4 cmd" });
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), QStringList());
    }

    // A command session that the gateway resets right after its login, with a burst of
    // commands queued: every command ends exactly once, whichever comes first, the reset
    // or the write of the next frame.
    void commandSessionResetAtLogin()
    {
        const QStringList commands{ "*1*1*21##", "*1*0*22##", "*1*1*23##", "*1*0*24##",
                                    "*1*1*25##", "*1*0*26##", "*1*1*27##", "*1*0*28##",
                                    "*1*1*29##", "*1*0*30##" };
        for (int round = 0; round < 3; ++round) {
            FakeGateway gateway;
            gateway.setFaultType(FakeGateway::COMMAND);
            gateway.setSessionEnd(FakeGateway::SessionReset);
            QScopedPointer<Driver> driver(connectedDriver(gateway));
            QStringList journal;
            RecordingListener listener(QStringLiteral("a"), &journal);
            listener.notesDeliveries = true;
            driver->registerListener(&listener);
            driver->openMonitorConnection(true, false);
            QTRY_COMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
            for (const QString &command : commands)
                driver->sendMessage(Message(command));
            QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), commands.size(), 30000);
            // Nothing ends a second time later on.
            QTest::qWait(2 * Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT));
            const QMultiMap<QString, QString> ended = endings(journal);
            for (const QString &command : commands)
                QCOMPARE(ended.count(command), 1);
            QCOMPARE(ended.size(), commands.size());
            QCOMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
        }
    }

    // A command session that never gets through its login, while the monitor session
    // works: the retries go on, and each queued command is reported once as not
    // delivered, with its frame, once it has waited as long as an answer may take. A
    // command queued when the gateway takes sessions again is acknowledged.
    void commandSessionNeverLogsIn_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("error");
        QTest::newRow("closed after the opening frame")
                << int(FakeGateway::HandshakeCloseAfterOpening) << int(Error::ErrorRemoteHostClosed);
        QTest::newRow("reset after the opening frame")
                << int(FakeGateway::HandshakeResetAfterOpening) << int(Error::ErrorRemoteHostClosed);
        QTest::newRow("opening frame refused")
                << int(FakeGateway::HandshakeNackAfterOpening) << int(Error::ErrorAccess);
        QTest::newRow("password refused")
                << int(FakeGateway::HandshakeRefusePassword) << int(Error::ErrorAccess);
        QTest::newRow("silent after the opening frame")
                << int(FakeGateway::HandshakeSilentAfterOpening) << int(Error::ErrorTimeout);
    }

    void commandSessionNeverLogsIn()
    {
        QFETCH(int, fault);
        QFETCH(int, error);
        const int timeout = Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT);
        FakeGateway gateway;
        gateway.setHandshakeFault(FakeGateway::HandshakeFault(fault));
        gateway.setFaultType(FakeGateway::COMMAND);
        Driver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(),
                                QStringLiteral("12345"));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        driver.registerListener(&listener);
        QStringList warnings;
        const LogSink sink(Logger::ModeErrorsWarnings, [&warnings](int severity, const QString &text) {
            if (severity == 1 && text.contains(QLatin1String("not delivered")))
                warnings.append(text);
        });
        driver.openMonitorConnection(true, false);
        QTRY_COMPARE(driver.monitorConnectionStatus(), QuorinEnums::StatusIdle);
        const QStringList commands{ "*1*1*21##", "*1*0*22##", "*#1*23##", "*1*0*24##" };
        QElapsedTimer clock;
        clock.start();
        for (const QString &command : commands)
            driver.sendMessage(Message(command, command.startsWith(QLatin1String("*#"))
                                                        ? Message::Priority(2)
                                                        : Message::Priority(0)));
        QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), commands.size(), 40 * timeout);
        const qint64 reportedAfter = clock.elapsed();
        qInfo("reported after %lld ms (answer time-out %d ms), %d command connections",
              reportedAfter, timeout, gateway.connectionCount(FakeGateway::COMMAND));
        QVERIFY2(reportedAfter >= timeout * 9 / 10,
                 qPrintable(QStringLiteral("reported after %1 ms").arg(reportedAfter)));
        QVERIFY(gateway.connectionCount(FakeGateway::COMMAND) >= 1);
        QTest::qWait(2 * timeout);
        const QMultiMap<QString, QString> ended = endings(journal);
        QCOMPARE(ended.size(), commands.size());
        for (const QString &command : commands)
            QCOMPARE(ended.values(command), QStringList{ "undelivered " + QString::number(error) });
        QCOMPARE(warnings.size(), commands.size());
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), QStringList());
        QCOMPARE(driver.monitorConnectionStatus(), QuorinEnums::StatusIdle);

        // The gateway takes sessions again: the next command goes.
        gateway.setHandshakeFault(FakeGateway::HandshakeNormal);
        driver.sendMessage(Message(QStringLiteral("*1*1*31##")));
        QTRY_COMPARE_WITH_TIMEOUT(endings(journal).values(QStringLiteral("*1*1*31##")),
                                  QStringList{ "delivered" }, 40 * timeout);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), QStringList{ "*1*1*31##" });
        driver.closeMonitorConnection();
    }

    // A long answer and its acknowledgement in one write, after which the gateway ends
    // the session: every frame is passed up, and the command is acknowledged, not
    // reported.
    void longAnswerThenClose_data()
    {
        QTest::addColumn<int>("frames");
        QTest::newRow("300 frames") << 300;
        QTest::newRow("2000 frames") << 2000;
    }

    void longAnswerThenClose()
    {
        QFETCH(int, frames);
        const QString request = QStringLiteral("*#1*0##");
        QStringList answers;
        for (int i = 0; i < frames; ++i)
            answers.append(QStringLiteral("*1*%1*%2##").arg(i % 2).arg(11 + i % 89));
        FakeGateway gateway;
        gateway.setAnswers(request, answers);
        gateway.setCommandReply(FakeGateway::ReplyAckThenClose);
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        driver->registerListener(&listener);
        QStringList received;
        listener.onMessage = [&received](const Message &message) { received.append(message.text()); };
        driver->sendMessage(Message(request, Message::Priority(2)));
        QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), 1, 20000);
        QTRY_COMPARE(driver->actionConnectionStatus(), QuorinEnums::StatusClosed);
        QTest::qWait(2 * Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT));
        QCOMPARE(endings(journal).values(request), QStringList{ "delivered" });
        QCOMPARE(received.size(), frames + 1);
        QCOMPARE(received.mid(0, frames), answers);
        QCOMPARE(received.last(), QStringLiteral("*#*1##"));
    }

    // A listener that closes the command connection on hearing an acknowledgement: the
    // command is acknowledged once and never reported as not delivered.
    void listenerClosingOnTheAcknowledgement()
    {
        FakeGateway gateway;
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        driver->registerListener(&listener);
        listener.onMessage = [&driver](const Message &message) {
            if (message.messageType() == QuorinEnums::MessageAck)
                driver->closeActionConnection();
        };
        driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
        QTRY_COMPARE(endings(journal).size(), 1);
        QTest::qWait(2 * Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT));
        QCOMPARE(endings(journal).values(QStringLiteral("*1*1*21##")), QStringList{ "delivered" });
        QCOMPARE(endings(journal).size(), 1);
    }

    // Answers whose first byte came before a command was written are not credited to it,
    // however the gateway's writes fall into reads and read passes: an extra answer in
    // the same write as the one it follows is a stray, logged once; so is an extra step
    // of the login.
    void strayAnswerNotCredited_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("greeting");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("loginReply");
        QTest::addColumn<QByteArray>("firstReply");
        QTest::addColumn<int>("reply");
        // The gateway's own replies come that late: the rest of a split stray comes first.
        QTest::addColumn<int>("replyDelay");
        QTest::addColumn<QStringList>("expected");
        // What the one warning about the stray says: the connection's that it took no
        // answer, or the transport's that a frame begun before a write went with it.
        QTest::addColumn<QString>("warning");
        const QString notTaken = QStringLiteral("not taken as its answer");
        const QString begun = QStringLiteral("of a frame begun before a write");
        const int ack = int(FakeGateway::GreetingAck);
        const int normal = int(FakeGateway::HandshakeNormal);
        const int acknowledged = int(FakeGateway::ReplyAck);
        const int refused = int(FakeGateway::ReplyNack);
        const QByteArray login("*#*1##");
        const QStringList allDelivered(6, QStringLiteral("delivered"));
        const QStringList firstDelivered{ "delivered", "refused", "refused",
                                          "refused",   "refused", "refused" };
        QTest::newRow("after a command's acknowledgement")
                << QString() << ack << normal << login << QByteArray("*#*1##*#*1##") << refused
                << 0 << firstDelivered << notTaken;
        QTest::newRow("after the login's acknowledgement")
                << QString() << ack << normal << QByteArray("*#*1##*#*1##") << QByteArray()
                << refused << 0 << QStringList(6, QStringLiteral("refused")) << notTaken;
        QTest::newRow("split over two reads")
                << QString() << ack << normal << login
                << QByteArray("*#*1##*#*" + FakeGateway::SPLIT + "0##") << acknowledged
                << 2 * FakeGateway::SPLIT_PAUSE << allDelivered << begun;
        QTest::newRow("doubled beyond a read pass")
                << QString() << ack << normal << login << FakeGateway::doubledBeyondReadPass()
                << refused << 0 << firstDelivered << notTaken;
        QTest::newRow("greeting twice in one write")
                << "12345" << int(FakeGateway::GreetingDoubled) << normal << login << QByteArray()
                << acknowledged << 0 << allDelivered << notTaken;
        QTest::newRow("challenge and an acknowledgement in one write")
                << "12345" << ack << int(FakeGateway::HandshakeChallengeWithAck) << login
                << QByteArray() << acknowledged << 0 << allDelivered << notTaken;
    }

    void strayAnswerNotCredited()
    {
        QFETCH(QString, password);
        QFETCH(int, greeting);
        QFETCH(int, fault);
        QFETCH(QByteArray, loginReply);
        QFETCH(QByteArray, firstReply);
        QFETCH(int, reply);
        QFETCH(int, replyDelay);
        QFETCH(QStringList, expected);
        QFETCH(QString, warning);
        const QStringList commands{ "*1*1*21##", "*1*0*22##", "*1*1*23##",
                                    "*1*0*24##", "*1*1*25##", "*1*0*26##" };
        FakeGateway gateway;
        gateway.setPassword(password);
        gateway.setGreeting(FakeGateway::Greeting(greeting));
        gateway.setHandshakeFault(FakeGateway::HandshakeFault(fault));
        gateway.setCommandReply(FakeGateway::Reply(reply));
        gateway.setReplyDelay(replyDelay);
        gateway.setLoginReply(loginReply);
        if (!firstReply.isEmpty())
            gateway.setScriptedReplies({ firstReply });
        QScopedPointer<Driver> driver(new Driver);
        driver->setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), password);
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        driver->registerListener(&listener);
        QStringList warnings;
        const LogSink sink(Logger::ModeErrorsWarnings, [&warnings, &warning](int severity, const QString &text) {
            if (severity == 1 && text.contains(warning))
                warnings.append(text);
        });
        for (const QString &command : commands)
            driver->sendMessage(Message(command));
        QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), commands.size(), 20000);
        QTest::qWait(2 * FakeGateway::SPLIT_PAUSE);
        const QMultiMap<QString, QString> ended = endings(journal);
        QCOMPARE(ended.size(), commands.size());
        for (int i = 0; i < commands.size(); ++i)
            QCOMPARE(ended.values(commands.at(i)), QStringList{ expected.at(i) });
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), commands);
        QCOMPARE(warnings.size(), 1);
    }

    // After one refused login, later command sessions still reconnect when an answer
    // does not come in time: an answer that comes late is never credited to another
    // command, and no command is answered twice.
    void refusedLoginThenLateAnswers()
    {
        const int timeout = Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT);
        const QStringList commands{ "*1*1*21##", "*1*0*22##", "*1*1*23##", "*1*0*24##" };
        FakeGateway gateway;
        gateway.setHandshakeFault(FakeGateway::HandshakeNackAfterOpening);
        gateway.setFaultType(FakeGateway::COMMAND, 1);
        gateway.setReplyDelay(timeout * 3 / 2);
        QScopedPointer<Driver> driver(connectedDriver(gateway));
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        driver->registerListener(&listener);
        for (const QString &command : commands)
            driver->sendMessage(Message(command));
        QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), commands.size(), 60 * timeout);
        QTest::qWait(2 * timeout);
        const QMultiMap<QString, QString> ended = endings(journal);
        QCOMPARE(ended.size(), commands.size());
        for (const QString &command : commands)
            QCOMPARE(ended.values(command), QStringList{ QStringLiteral("undelivered 6") });
        // One new command session for each command after the refused one.
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), commands);
        QCOMPARE(gateway.connectionCount(FakeGateway::COMMAND), commands.size() + 1);
    }

    // Every command ends exactly once, acknowledged, refused or reported, and only an
    // answer that the gateway gave to a command ends it as delivered or refused, whatever
    // happens in whichever state either connection is: a burst is queued, the gateway
    // holds the connection in the state, then one event comes on it.
    void everyCommandEndsOnceInEveryState_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("event");
        const QList<QPair<const char *, int>> commandStates{
            { "closed", int(QuorinEnums::StatusClosed) },
            { "waiting for the greeting", int(QuorinEnums::StatusWaitingForOpen) },
            { "waiting for the login", int(QuorinEnums::StatusWaitingForAuthorization) },
            { "waiting for the password's answer", int(QuorinEnums::StatusWaitingForConfirmAuthorization) },
            { "idle", int(QuorinEnums::StatusIdle) },
            { "waiting for an acknowledgement", int(QuorinEnums::StatusWaitingForServerAck) },
            { "after a refused password", int(QuorinEnums::StatusTimeoutAfterError) },
        };
        QList<QPair<const char *, int>> monitorStates = commandStates;
        monitorStates.removeAt(5); // a monitor waits for no acknowledgement
        const QList<QPair<const char *, int>> events{
            { "gateway resets", EventReset },          { "gateway closes", EventClose },
            { "monitor fails", EventMonitorFails },    { "connection closed", EventCloseCalled },
            { "driver closing", EventDriverClosing },  { "nothing more", EventNothing },
            { "an acknowledgement", EventAnswer },     { "two acknowledgements", EventStrayAnswers },
            { "a refusal", EventRefusal },
            { "a stray answer split over two reads", EventSplitStray },
            { "a doubled answer beyond a read pass", EventDoubledBeyondPass },
            { "the other connection's login refused", EventOtherLoginRefused },
            { "junk bytes after a frame", EventJunkAfterFrames },
            { "junk bytes after an answer", EventJunkAfterAnswers },
            { "a begun frame after a frame", EventBegunFrameAfterFrames },
            { "a begun frame after an answer", EventBegunFrameAfterAnswers },
            { "a begun frame after the opening acknowledgement", EventBegunFrameAfterGreeting },
            { "junk longer than a frame after an answer", EventLongJunkAfterAnswers },
        };
        for (const auto &state : commandStates) {
            for (const auto &event : events)
                QTest::addRow("%s, %s", state.first, event.first)
                        << int(HeldCommand) << state.second << event.second;
        }
        for (const auto &state : monitorStates) {
            for (const auto &event : events) {
                // On the monitor, a monitor failure is what the first two events are.
                if (event.second != EventMonitorFails)
                    QTest::addRow("monitor %s, %s", state.first, event.first)
                            << int(HeldMonitor) << state.second << event.second;
            }
        }
    }

    void everyCommandEndsOnceInEveryState()
    {
        QFETCH(int, held);
        QFETCH(int, state);
        QFETCH(int, event);
        const int timeout = Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT);
        const bool onMonitor = held == HeldMonitor;
        const QString heldType = onMonitor ? FakeGateway::MONITOR : FakeGateway::COMMAND;
        const QString otherType = onMonitor ? FakeGateway::COMMAND : FakeGateway::MONITOR;
        const QString password = QStringLiteral("12345");
        FakeGateway gateway;
        gateway.setPassword(password);
        gateway.setFaultType(heldType);
        Driver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), password);
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        driver.registerListener(&listener);
        const auto heldStatus = [&driver, onMonitor] {
            return int(onMonitor ? driver.monitorConnectionStatus()
                                 : driver.actionConnectionStatus());
        };
        const QList<Message> commands{ Message(QStringLiteral("*1*1*21##")),
                                       Message(QStringLiteral("*#1*22##"), Message::Priority(2)),
                                       Message(QStringLiteral("*1*0*23##")) };
        if (onMonitor) {
            // The commands are in flight or waiting on a command session while the
            // monitor's attempt is held in the state.
            gateway.setCommandReply(FakeGateway::ReplyHold);
            for (const Message &command : commands)
                driver.sendMessage(command);
            QTRY_COMPARE(gateway.heldCount(), 1);
        } else {
            driver.openMonitorConnection(true, false);
            QTRY_COMPARE(driver.monitorConnectionStatus(), QuorinEnums::StatusIdle);
        }
        const int connectionsBefore = gateway.connectionCount();
        const int typedBefore = gateway.connectionCount(heldType);
        // Nothing listens there: every attempt of the held connection is refused.
        const ClosedPort closedPort;
        switch (QuorinEnums::ConnectionStatus(state)) {
        case QuorinEnums::StatusClosed:
            if (onMonitor)
                driver.setMonitorConnection(QStringLiteral("127.0.0.1"), closedPort.port(), password);
            else
                driver.setActionConnection(QStringLiteral("127.0.0.1"), closedPort.port(),
                                           password, QuorinEnums::ConnectionTypeAction);
            break;
        case QuorinEnums::StatusWaitingForOpen:
            gateway.setHandshakeFault(FakeGateway::HandshakeSilent);
            break;
        case QuorinEnums::StatusWaitingForAuthorization:
            gateway.setHandshakeFault(FakeGateway::HandshakeSilentAfterOpening);
            break;
        case QuorinEnums::StatusWaitingForConfirmAuthorization:
            gateway.setHandshakeFault(FakeGateway::HandshakeSilentAfterPassword);
            break;
        case QuorinEnums::StatusWaitingForServerAck:
            gateway.setCommandReply(FakeGateway::ReplyHold);
            break;
        case QuorinEnums::StatusIdle:
            break;
        default:
            gateway.setHandshakeFault(FakeGateway::HandshakeRefusePassword);
            break;
        }
        if (onMonitor) {
            driver.openMonitorConnection(true, false);
        } else {
            for (const Message &command : commands)
                driver.sendMessage(command);
            // Idle once every command is acknowledged.
            if (state == int(QuorinEnums::StatusIdle))
                QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), commands.size(), 10 * timeout);
        }
        // Closed between refused attempts, and the pause after a refused password, are
        // brief: the event may come in the next state, and the rule holds there too.
        const bool brief = state == int(QuorinEnums::StatusClosed)
                || state == int(QuorinEnums::StatusTimeoutAfterError);
        if (brief) {
            if (!QTest::qWaitFor([&] { return heldStatus() == state; }, 10 * timeout))
                qInfo("state %d not seen before the event", state);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(heldStatus(), state, 10 * timeout);
        }
        // The event goes to the connection the gateway holds: once it has taken it, and
        // its opening frame in the states after.
        if (state == int(QuorinEnums::StatusWaitingForOpen))
            QTRY_VERIFY(gateway.connectionCount() > connectionsBefore);
        else if (state == int(QuorinEnums::StatusWaitingForAuthorization))
            QTRY_VERIFY(gateway.connectionCount(heldType) > typedBefore);
        int ready = 0;
        connect(&driver, &Driver::readyToClose, this, [&ready] { ++ready; });
        // Before its opening frame the connection has no type at the gateway.
        const QString target = state == int(QuorinEnums::StatusWaitingForOpen) ? QString() : heldType;
        switch (event) {
        case EventReset:
        case EventClose:
            gateway.endConnectionsOtherThan(otherType, event == EventReset);
            break;
        case EventMonitorFails:
            gateway.drop(FakeGateway::MONITOR);
            break;
        case EventCloseCalled:
            if (onMonitor)
                driver.closeMonitorConnection();
            else
                driver.closeActionConnection();
            break;
        case EventDriverClosing:
            driver.setIsClosing(true);
            break;
        case EventAnswer:
            gateway.writeRaw(target, "*#*1##");
            break;
        case EventStrayAnswers:
            gateway.writeRaw(target, "*#*1##*#*1##");
            break;
        case EventRefusal:
            gateway.writeRaw(target, "*#*0##");
            break;
        case EventSplitStray:
            gateway.writeRaw(target, "*#*1##*#*" + FakeGateway::SPLIT + "0##");
            break;
        case EventDoubledBeyondPass:
            gateway.writeRaw(target, FakeGateway::doubledBeyondReadPass());
            break;
        case EventOtherLoginRefused:
            // Lost, and refused when it logs in again.
            gateway.setFaultType(otherType);
            gateway.setHandshakeFault(FakeGateway::HandshakeNackAfterOpening);
            gateway.drop(otherType);
            break;
        case EventJunkAfterFrames:
        case EventJunkAfterAnswers:
        case EventBegunFrameAfterFrames:
        case EventBegunFrameAfterAnswers:
        case EventBegunFrameAfterGreeting:
        case EventLongJunkAfterAnswers: {
            const QHash<int, QPair<QByteArray, FakeGateway::SuffixScope>> suffixes{
                { EventJunkAfterFrames, { "\r\n", FakeGateway::SuffixAfterEveryFrame } },
                { EventJunkAfterAnswers, { " x#", FakeGateway::SuffixAfterAnswers } },
                { EventBegunFrameAfterFrames, { "*1*1", FakeGateway::SuffixAfterEveryFrame } },
                { EventBegunFrameAfterAnswers, { "*1*1", FakeGateway::SuffixAfterAnswers } },
                { EventBegunFrameAfterGreeting, { "*9", FakeGateway::SuffixAfterGreeting } },
                { EventLongJunkAfterAnswers, { QByteArray(Socket::MAX_FRAME_LENGTH + 904, 'x'),
                                               FakeGateway::SuffixAfterAnswers } },
            };
            gateway.setFrameSuffix(suffixes.value(event).first, suffixes.value(event).second);
            gateway.resume();
            break;
        }
        default:
            break;
        }
        QList<Message> all = commands;
        const bool junk = event >= EventJunkAfterFrames;
        // Let go by the gateway, the logins go through whatever follows its frames, and so
        // do the commands after them: each is acknowledged, the first after a frame
        // followed by junk included. Only a closed port lets nothing through.
        const bool getsThrough = junk && state != int(QuorinEnums::StatusClosed);
        const QList<Message> later{ Message(QStringLiteral("*1*1*31##")),
                                    Message(QStringLiteral("*1*0*32##")),
                                    Message(QStringLiteral("*#1*33##"), Message::Priority(2)),
                                    Message(QStringLiteral("*1*1*34##")) };
        if (junk) {
            if (getsThrough)
                QTRY_COMPARE_WITH_TIMEOUT(driver.monitorConnectionStatus(),
                                          QuorinEnums::StatusIdle, 40 * timeout);
            QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), commands.size(), 40 * timeout);
            for (const Message &command : later)
                driver.sendMessage(command);
            all += later;
        }
        QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), all.size(), 40 * timeout);
        QTest::qWait(2 * timeout);
        const QMultiMap<QString, QString> ended = endings(journal);
        QCOMPARE(ended.size(), all.size());
        for (const Message &command : all)
            QCOMPARE(ended.count(command.text()), 1);
        if (getsThrough) {
            for (const Message &command : later)
                QCOMPARE(ended.value(command.text()), QStringLiteral("delivered"));
        }
        if (event == EventDriverClosing)
            QVERIFY(ready >= 1);
        // Each answer goes to what it answers: no more commands end as acknowledged or
        // refused than the gateway answered (its own replies, and the first answer of an
        // event on a command in flight), and none that it never took after a login.
        const bool answersInFlight = !onMonitor && state == int(QuorinEnums::StatusWaitingForServerAck)
                && event >= EventAnswer && event <= EventDoubledBeyondPass;
        int answered = 0;
        for (const QString &ending : ended) {
            if (ending == QLatin1String("delivered") || ending == QLatin1String("refused"))
                ++answered;
        }
        QVERIFY2(answered <= gateway.answerCount() + (answersInFlight ? 1 : 0),
                 qPrintable(QStringLiteral("%1 answered, the gateway answered %2")
                                    .arg(answered)
                                    .arg(gateway.answerCount())));
        const QStringList taken = gateway.frames(FakeGateway::COMMAND);
        for (auto it = ended.cbegin(); it != ended.cend(); ++it) {
            if (it.value() == QLatin1String("delivered") || it.value() == QLatin1String("refused"))
                QVERIFY2(taken.contains(it.key()), qPrintable(it.key() + " " + it.value()));
        }
        // Authenticated only where the gateway took the login: by its own reply, or by
        // the first acknowledgement of the event while the login waits for it.
        const bool loginByEvent = event >= EventAnswer && event <= EventDoubledBeyondPass
                && event != EventRefusal
                && (state == int(QuorinEnums::StatusWaitingForAuthorization)
                    || state == int(QuorinEnums::StatusWaitingForConfirmAuthorization));
        QVERIFY(matching(journal, QStringLiteral("authenticated cmd")).size()
                <= gateway.authenticatedCount(FakeGateway::COMMAND)
                        + (loginByEvent && !onMonitor ? 1 : 0));
        QVERIFY(matching(journal, QStringLiteral("authenticated mon")).size()
                <= gateway.authenticatedCount(FakeGateway::MONITOR)
                        + (loginByEvent && onMonitor ? 1 : 0));
        // Only an acknowledgement can let a login through that the gateway held back.
        if (!onMonitor && state != int(QuorinEnums::StatusWaitingForServerAck)
            && state != int(QuorinEnums::StatusIdle) && event != EventAnswer
            && event != EventStrayAnswers && event != EventSplitStray
            && event != EventDoubledBeyondPass && !junk)
            QCOMPARE(taken, QStringList());
    }

    // A gateway that follows its frames with bytes that begin no frame (a line end, a
    // blank, any other byte, or the "#" that a challenge without digits leaves) logs both
    // connections in at the first attempt, and every command is acknowledged once, the
    // ones after a frame followed by such bytes included.
    void bytesAfterFramesNeverMakeStrays_data()
    {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("challenge");
        const QList<QPair<const char *, QByteArray>> suffixes{
            { "CR LF", "\r\n" },        { "LF", "\n" },    { "a blank", " " },
            { "a letter", "x" },         { "a hash", "#" },  { "a star", "*" },
            { "NUL then CR LF", QByteArray("\0\r\n", 3) }, { "nothing", QByteArray() },
            { "a begun frame", "*1*1" },
            { "junk longer than a frame", QByteArray(Socket::MAX_FRAME_LENGTH + 904, 'x') },
        };
        const QList<QPair<const char *, int>> scopes{
            { "after every frame", int(FakeGateway::SuffixAfterEveryFrame) },
            { "after answers", int(FakeGateway::SuffixAfterAnswers) },
            { "after the opening acknowledgement", int(FakeGateway::SuffixAfterGreeting) },
        };
        const QList<QPair<const char *, QString>> challenges{
            { "a challenge", QStringLiteral("603356072") },
            { "the challenge *###", QString() },
        };
        for (const auto &suffix : suffixes) {
            for (const auto &scope : scopes) {
                for (const auto &challenge : challenges) {
                    // "*###" and a "#" make "*####": a challenge and a frame end of their
                    // own, which is no byte between frames any more.
                    if (suffix.second == "#" && challenge.second.isEmpty()
                        && scope.second == int(FakeGateway::SuffixAfterEveryFrame))
                        continue;
                    // Between two monitor frames nothing is written that could end what
                    // waits: a frame begun, or junk too long for a frame, spoils the frame
                    // after it there.
                    if ((suffix.second == "*1*1" || suffix.second.size() > Socket::MAX_FRAME_LENGTH)
                        && scope.second == int(FakeGateway::SuffixAfterEveryFrame))
                        continue;
                    QTest::addRow("%s %s, %s", suffix.first, scope.first, challenge.first)
                            << suffix.second << scope.second << challenge.second;
                }
            }
        }
    }

    void bytesAfterFramesNeverMakeStrays()
    {
        QFETCH(QByteArray, suffix);
        QFETCH(int, scope);
        QFETCH(QString, challenge);
        const int timeout = Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT);
        QStringList warnings;
        const LogSink sink(Logger::ModeErrorsWarnings, [&warnings](int severity, const QString &text) {
            if (severity >= 1)
                warnings.append(text);
        });
        const QString password = QStringLiteral("12345");
        FakeGateway gateway;
        gateway.setPassword(password);
        gateway.setChallenge(challenge);
        gateway.setFrameSuffix(suffix, FakeGateway::SuffixScope(scope));
        Driver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), password);
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        listener.notesDeliveries = true;
        driver.registerListener(&listener);
        driver.openMonitorConnection(true, false);
        QTRY_COMPARE_WITH_TIMEOUT(driver.monitorConnectionStatus(), QuorinEnums::StatusIdle,
                                  40 * timeout);
        const QList<Message> commands{ Message(QStringLiteral("*1*1*21##")),
                                       Message(QStringLiteral("*1*0*22##")),
                                       Message(QStringLiteral("*#1*23##"), Message::Priority(2)),
                                       Message(QStringLiteral("*1*1*24##")),
                                       Message(QStringLiteral("*1*0*25##")) };
        for (const Message &command : commands)
            driver.sendMessage(command);
        QTRY_COMPARE_WITH_TIMEOUT(endings(journal).size(), commands.size(), 40 * timeout);
        // A monitor frame after a frame followed by junk is heard too.
        gateway.push(FakeGateway::MONITOR, QStringLiteral("*1*1*26##"));
        gateway.push(FakeGateway::MONITOR, QStringLiteral("*1*0*27##"));
        QTRY_VERIFY(journal.contains(QStringLiteral("a:message *1*0*27## mon")));
        QTest::qWait(timeout);
        const QMultiMap<QString, QString> ended = endings(journal);
        QCOMPARE(ended.size(), commands.size());
        for (const Message &command : commands)
            QCOMPARE(ended.values(command.text()), QStringList{ QStringLiteral("delivered") });
        QVERIFY(journal.contains(QStringLiteral("a:message *1*1*26## mon")));
        // One session each, at the first attempt: no answer was taken for a stray.
        QCOMPARE(gateway.connectionCount(FakeGateway::MONITOR), 1);
        QCOMPARE(gateway.connectionCount(FakeGateway::COMMAND), 1);
        QCOMPARE(matching(journal, QStringLiteral("authenticated")).size(), 2);
        QVERIFY2(warnings.filter(QStringLiteral("not taken as its answer")).isEmpty(),
                 qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // A driver destroyed with a live monitor connection calls no listener back.
    void destructionCallsNoListener()
    {
        FakeGateway gateway;
        auto *driver = connectedDriver(gateway);
        QStringList journal;
        auto *gone = new RecordingListener(QStringLiteral("gone"), &journal);
        driver->registerListener(gone);
        driver->openMonitorConnection(true, false);
        driver->sendMessage(Message(QStringLiteral("*1*1*21##")));
        QTRY_COMPARE(driver->monitorConnectionStatus(), QuorinEnums::StatusIdle);
        QTRY_COMPARE(driver->actionConnectionStatus(), QuorinEnums::StatusIdle);
        delete gone;
        const int before = journal.size();
        delete driver;
        QCOMPARE(journal.size(), before);
        QTRY_COMPARE(gateway.openCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Driver)
#include "tst_Driver.moc"
