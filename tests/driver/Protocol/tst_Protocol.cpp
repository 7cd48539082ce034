/*
 * Runs Protocol connections against a FakeGateway on the loopback address and checks what both
 * sides saw: frames at the gateway, signals at the connection. A test first sets the gateway's
 * faults and replies, then creates a connection to its port and opens it, either directly or by
 * sending a frame. The driver's timers and sockets advance while the QTRY macros and qWait run the
 * event loop, so the order of settings, sends and waits matters. The time scale and the log sink
 * are set through static functions and outlive a single test, so a test that changes the scale
 * relies on init() to restore it.
 */
#include "driver/Protocol.h"

#include "FakeGateway.h"

#include "log/Logger.h"

#include <QElapsedTimer>
#include <QScopedPointer>
#include <QtTest>

using namespace Kelvora::QuorinDriver;
using Kelvora::Log::Logger;

namespace {

// Every delay of the connections runs a hundred times faster: 25 s become 250 ms.
const int TIME_DIVISOR = 100;

// Records what a connection reports.
struct Recorder : public QObject
{
    // Each lambda has the recorder as its context object, so Qt drops the connections when the
    // recorder is destroyed. Tests create it after the connection and before opening it: no signal
    // is missed, and as the later local it goes first.
    explicit Recorder(Protocol *protocol)
    {
        // frames and sources grow together, so one index gives a frame and the request it
        // answered. A frame that answers no request is expected with an empty source text.
        connect(protocol, &Protocol::messageReceived, this,
                [this](const Message &message, const Message &source) {
                    frames.append(message.text());
                    sources.append(source.text());
                });
        // Stamped at each connection, before it is known whether the login will succeed. A refused
        // login therefore has an entry here and one in communicationErrorTimes.
        connect(protocol, &Protocol::connected, this, [this] {
            ++connectedCount;
            connectedTimes.append(clock.elapsed());
        });
        connect(protocol, &Protocol::authenticated, this, [this] { ++authenticatedCount; });
        connect(protocol, &Protocol::disconnected, this, [this] { ++disconnectedCount; });
        connect(protocol, &Protocol::readyToClose, this, [this] { ++readyToCloseCount; });
        connect(protocol, &Protocol::communicationError, this,
                [this](const Error &error) {
                    communicationErrors.append(error.errorType());
                    communicationErrorTimes.append(clock.elapsed());
                });
        connect(protocol, &Protocol::connectionError, this, [this](const Error &error) {
            connectionErrors.append(error.errorType());
            connectionErrorTimes.append(clock.elapsed());
        });
        // One clock stamps the three time lists, so entries of different lists can be subtracted
        // from each other. Its zero is the creation of the recorder, not the opening of the
        // connection.
        clock.start();
    }

    QStringList frames;
    QStringList sources;
    int connectedCount = 0;
    QList<qint64> connectedTimes;
    int authenticatedCount = 0;
    int disconnectedCount = 0;
    int readyToCloseCount = 0;
    // Tests expect refused logins and the loss of an established session here, and refused TCP
    // connections in connectionErrors. Each list has its times at the same index in the list
    // declared after it.
    QList<int> communicationErrors;
    QList<qint64> communicationErrorTimes;
    QList<int> connectionErrors;
    QList<qint64> connectionErrorTimes;
    QElapsedTimer clock;
};

// Builds a frame to send. Priority 0 is used for the commands in these tests and 2 for the status
// requests, which are queued apart from them.
Message frame(const QString &text, int priority = 0)
{
    return Message(text, Message::Priority(priority));
}

} // namespace

// Each test function builds its own gateway and connections as locals, so no traffic carries over
// to the next one. A failed check returns from the function at once, which is why clean-up that
// must happen is left to destructors and to init().
class tst_Protocol : public QObject
{
    Q_OBJECT

private:
    // Filled by the log sink and emptied by init(), so that a search finds only texts logged since
    // the current test or data row began.
    QStringList m_logTexts;

    // Returns an unopened connection that the caller owns; the tests put it in a QScopedPointer.
    // The port is read from the gateway, so the gateway must exist first, and being declared first
    // it also outlives the connection.
    Protocol *commandConnection(FakeGateway &gateway, const QString &password = QString())
    {
        auto *protocol = new Protocol(QuorinEnums::ConnectionTypeAction);
        protocol->setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(),
                                   QuorinEnums::ConnectionTypeAction, password);
        return protocol;
    }

    // Same ownership as commandConnection(), for the connection type that reconnects by itself by
    // default.
    Protocol *monitorConnection(FakeGateway &gateway, const QString &password = QString())
    {
        auto *protocol = new Protocol(QuorinEnums::ConnectionTypeMonitor);
        protocol->setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(),
                                   QuorinEnums::ConnectionTypeMonitor, password);
        return protocol;
    }

private Q_SLOTS:
    // Tests look for driver log texts, such as the one of a response timeout, so the logger is set
    // to verbose and each text it hands to the sink is kept. The sink captures this and must not
    // outlive the object; cleanupTestCase() takes it out.
    void initTestCase()
    {
        Protocol::setTimeScaleForTesting(TIME_DIVISOR);
        Logger::initialize(Logger::ModeVerbose, QString());
        Logger::setStandardErrorEnabled(false);
        Logger::setSink([this](int, const QString &text, const QString &) {
            m_logTexts.append(text);
        });
    }

    // Qt Test calls this before each test function and each data row. Tests that set a scale of 10
    // or 1 do not set it back, and a failed check would skip such a line anyway, so it is restored
    // here.
    void init()
    {
        Protocol::setTimeScaleForTesting(TIME_DIVISOR);
        m_logTexts.clear();
    }

    // The installed sink holds a pointer to this object, so an empty one replaces it before the
    // object is destroyed.
    void cleanupTestCase() { Logger::setSink({}); }

    // The two connection types have opposite defaults: a monitor connection comes back after a
    // loss, a command connection after an unanswered frame. The other tests build on this.
    void defaults()
    {
        QVERIFY(Protocol::defaultReconnectsAutomatically(QuorinEnums::ConnectionTypeMonitor));
        QVERIFY(!Protocol::defaultReconnectsAutomatically(QuorinEnums::ConnectionTypeAction));
        QVERIFY(Protocol::defaultReconnectsOnResponseTimeout(QuorinEnums::ConnectionTypeAction));
        QVERIFY(!Protocol::defaultReconnectsOnResponseTimeout(QuorinEnums::ConnectionTypeMonitor));
        Protocol protocol(QuorinEnums::ConnectionTypeAction);
        QCOMPARE(protocol.status(), QuorinEnums::StatusClosed);
        QVERIFY(!protocol.isConnected());
    }

    // Each step of the login is answered by what the gateway sends after it: an extra
    // acknowledgement that came with the step before is no answer.
    void handshake_data()
    {
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("greeting");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("received");

        const int ack = int(FakeGateway::GreetingAck);
        const int doubled = int(FakeGateway::GreetingDoubled);
        const int normal = int(FakeGateway::HandshakeNormal);
        const int withAck = int(FakeGateway::HandshakeChallengeWithAck);
        // Two connection types with four logins each give eight rows. Only the opening frame
        // differs between the types; the expected answer to the challenge is the same, since
        // password and gateway are.
        for (const bool monitor : { true, false }) {
            const QString opening = monitor ? QStringLiteral("*99*1##") : QStringLiteral("*99*0##");
            const char *name = monitor ? "monitor" : "command";
            QTest::addRow("%s without password", name)
                    << monitor << QString() << ack << normal << QStringList{ opening };
            QTest::addRow("%s with password", name)
                    << monitor << "12345" << ack << normal
                    << QStringList{ opening, "*#25280520##" };
            QTest::addRow("%s, greeting twice in one write", name)
                    << monitor << "12345" << doubled << normal
                    << QStringList{ opening, "*#25280520##" };
            QTest::addRow("%s, challenge and an acknowledgement in one write", name)
                    << monitor << "12345" << ack << withAck
                    << QStringList{ opening, "*#25280520##" };
        }
    }

    // Runs one login and checks it from both ends: what the gateway received, in order, and what
    // the connection reported.
    void handshake()
    {
        QFETCH(bool, monitor);
        QFETCH(QString, password);
        QFETCH(int, greeting);
        QFETCH(int, fault);
        QFETCH(QStringList, received);
        FakeGateway gateway;
        gateway.setPassword(password);
        gateway.setGreeting(FakeGateway::Greeting(greeting));
        gateway.setHandshakeFault(FakeGateway::HandshakeFault(fault));
        QScopedPointer<Protocol> protocol(monitor ? monitorConnection(gateway, password)
                                                  : commandConnection(gateway, password));
        Recorder recorder(protocol.data());
        // Authenticated only once the gateway has taken the login.
        const QString type = monitor ? FakeGateway::MONITOR : FakeGateway::COMMAND;
        // Stays -1 if the signal never comes. The lambda reads the gateway's count at the moment
        // of the signal; a count read after the wait could already be 1 although the connection
        // had reported too early, for instance on the doubled greeting.
        int takenAtAuthentication = -1;
        connect(protocol.data(), &Protocol::authenticated, this,
                [&] { takenAtAuthentication = gateway.authenticatedCount(type); });
        protocol->openConnection(monitor, !monitor);
        // Checked before the event loop runs again: openConnection() only starts the attempt and
        // returns.
        QCOMPARE(protocol->status(), QuorinEnums::StatusWaitingForOpen);
        QTRY_COMPARE(recorder.authenticatedCount, 1);
        QCOMPARE(takenAtAuthentication, 1);
        QCOMPARE(protocol->status(), QuorinEnums::StatusIdle);
        QCOMPARE(recorder.connectedCount, 1);
        QCOMPARE(gateway.allReceived(), received);
        // Nothing of the login is passed on as a frame of the session.
        QTest::qWait(50);
        // After 50 ms more, a surplus acknowledgement from the login would have shown up as a
        // session frame or as a second authenticated signal.
        QCOMPARE(recorder.frames, QStringList());
        QCOMPARE(recorder.authenticatedCount, 1);
        QVERIFY(protocol->isConnected());
        // The answer is never logged in clear.
        QVERIFY(!m_logTexts.join(QLatin1Char('\n')).contains(QLatin1String("25280520")));
    }

    // A refused answer: access error, a retry 10 s later, and none after a close.
    void wrongPassword()
    {
        // The gateway expects one password and the connection answers with another, so each
        // attempt connects, is refused and ends in an access error.
        FakeGateway gateway;
        gateway.setPassword(QStringLiteral("12345"));
        QScopedPointer<Protocol> protocol(monitorConnection(gateway, QStringLiteral("54321")));
        Recorder recorder(protocol.data());
        QElapsedTimer clock;
        clock.start();
        protocol->openConnection(true, false);
        QTRY_COMPARE(recorder.communicationErrors, QList<int>{ Error::ErrorAccess });
        QCOMPARE(Error(Error::ErrorAccess).errorMessage(), QStringLiteral("Access error!"));
        QCOMPARE(protocol->status(), QuorinEnums::StatusTimeoutAfterError);
        QCOMPARE(recorder.authenticatedCount, 0);
        // No reconnection before the retry: the next connection comes a retry delay
        // after the refusal, however late this test sees either.
        QTRY_COMPARE(gateway.connectionCount(), 2);
        // The retry delay of 10000 ms divided by 100 is 100 ms. This clock started before the
        // opening, so it can only overstate the delay; the recorder's times below give the tighter
        // check.
        QVERIFY(clock.elapsed() >= 10000 / TIME_DIVISOR);
        QTRY_COMPARE(recorder.connectedTimes.size(), 2);
        const qint64 retryAfter =
                recorder.connectedTimes.at(1) - recorder.communicationErrorTimes.at(0);
        // Measured from the refusal to the next connection. A tenth is allowed for timers that
        // fire a little early: 100 ms must be at least 90 ms. There is no upper bound, because a
        // busy machine may be late.
        QVERIFY2(retryAfter >= 10000 / TIME_DIVISOR * 9 / 10,
                 qPrintable(QStringLiteral("retry after %1 ms").arg(retryAfter)));
        // Waits for the second refusal, so that closeConnection() is called while a further retry
        // is due.
        QTRY_COMPARE(recorder.communicationErrors.size(), 2);
        protocol->closeConnection();
        QCOMPARE(protocol->status(), QuorinEnums::StatusClosed);
        // Three retry delays, 300 ms, pass without a third connection: closing has cancelled the
        // pending retry.
        QTest::qWait(3 * 10000 / TIME_DIVISOR);
        QCOMPARE(gateway.connectionCount(), 2);
    }

    // A refused login is a failed attempt: an access error, then the monitor tries again
    // after 1, 2, 4 s ... (scaled) until the gateway takes it.
    void refusedOpening_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("greeting refused by a busy gateway") << int(FakeGateway::HandshakeBusy);
        QTest::newRow("opening frame refused") << int(FakeGateway::HandshakeNackAfterOpening);
    }

    // Lets the gateway refuse the first three monitor logins, in one of two ways, and take the
    // fourth.
    void refusedOpening()
    {
        QFETCH(int, fault);
        // Dividing by 10 gives delays of 100, 200 and 400 ms; with TIME_DIVISOR the first would be
        // only 10 ms, hard to tell from scheduling noise.
        const int divisor = 10;
        const int refusals = 3;
        Protocol::setTimeScaleForTesting(divisor);
        FakeGateway gateway;
        gateway.setHandshakeFault(FakeGateway::HandshakeFault(fault));
        gateway.setFaultType(FakeGateway::MONITOR, refusals);
        QScopedPointer<Protocol> protocol(monitorConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->openConnection(true, false);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.authenticatedCount, 1, 20000);
        QCOMPARE(protocol->status(), QuorinEnums::StatusIdle);
        // Three entries of the same error, one for each refusal, and none for the attempt that
        // succeeded.
        QCOMPARE(recorder.communicationErrors, QList<int>(refusals, Error::ErrorAccess));
        QCOMPARE(gateway.connectionCount(), refusals + 1);
        // Each attempt after the growing delay from the refusal before it.
        const QList<qint64> connections = recorder.connectedTimes;
        const QList<qint64> refused = recorder.communicationErrorTimes;
        QCOMPARE(connections.size(), refusals + 1);
        // Pairs refusal i with connection i + 1. For i = 2 the delay is (1000 << 2) / 10 = 400 ms
        // and the gap must be at least 360 ms. The size check above keeps at(i + 1) within the
        // list.
        for (int i = 0; i < refusals; ++i) {
            const qint64 gap = connections.at(i + 1) - refused.at(i);
            const int expected = (1000 << i) / divisor;
            QVERIFY2(gap >= expected * 9 / 10,
                     qPrintable(QStringLiteral("attempt %1 came %2 ms after refusal %3, not %4 ms")
                                        .arg(i + 2)
                                        .arg(gap)
                                        .arg(i + 1)
                                        .arg(expected)));
        }
        protocol->closeConnection();
    }

    // The first frame opens the command connection; the next waits for the answer.
    void oneFrameInFlight_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("ACK") << int(FakeGateway::ReplyAck);
        QTest::newRow("NACK") << int(FakeGateway::ReplyNack);
    }

    // A positive and a negative acknowledgement must both release the next frame; they differ only
    // in the answer text that is reported.
    void oneFrameInFlight()
    {
        QFETCH(int, reply);
        FakeGateway gateway;
        // The gateway keeps the answer back until acknowledge() is called, which holds the first
        // frame in flight for as long as the test needs.
        gateway.setCommandReply(FakeGateway::ReplyHold);
        QScopedPointer<Protocol> protocol(commandConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->sendMessage(frame(QStringLiteral("*1*1*21##")));
        protocol->sendMessage(frame(QStringLiteral("*1*0*22##")));
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND), QStringList{ "*1*1*21##" });
        QCOMPARE(protocol->status(), QuorinEnums::StatusWaitingForServerAck);
        // Long enough for a second frame to arrive if it had been sent, and far below the scaled
        // answer wait of 250 ms, which would end the first frame.
        QTest::qWait(30);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND).size(), 1);
        gateway.acknowledge(FakeGateway::Reply(reply));
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND),
                     (QStringList{ "*1*1*21##", "*1*0*22##" }));
        const QString answer = reply == FakeGateway::ReplyAck ? QStringLiteral("*#*1##")
                                                              : QStringLiteral("*#*0##");
        // The acknowledgement itself is reported as a message, with the frame it answers as the
        // source. No wait is needed: the second frame went out only after the first answer had
        // been handled.
        QCOMPARE(recorder.frames, QStringList{ answer });
        QCOMPARE(recorder.sources, QStringList{ "*1*1*21##" });
        gateway.acknowledge(FakeGateway::ReplyAck);
        QTRY_COMPARE(protocol->status(), QuorinEnums::StatusIdle);
        QCOMPARE(recorder.sources.last(), QStringLiteral("*1*0*22##"));
    }

    // Answers before the acknowledgement carry the request as their source; a frame that
    // comes in the same read as the acknowledgement survives the next send, and, read
    // before that send, is not taken as its answer.
    void answersAndFrameAfterAck()
    {
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyHold);
        QScopedPointer<Protocol> protocol(commandConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->sendMessage(frame(QStringLiteral("*#18*51*54##")));
        protocol->sendMessage(frame(QStringLiteral("*1*1*21##")));
        // One held answer means that the gateway has the first request and the connection is
        // waiting. The second request is then still queued when the raw bytes are written.
        QTRY_COMPARE(gateway.heldCount(), 1);
        // One write carries the value, the acknowledgement and an unrelated frame, to let the
        // connection read them together. The acknowledgement triggers the next send while the
        // third frame is still unprocessed.
        gateway.writeRaw(FakeGateway::COMMAND, "*#18*51*54*1500##*#*1##*1*1*99##");
        QTRY_COMPARE(recorder.frames, (QStringList{ "*#18*51*54*1500##", "*#*1##", "*1*1*99##" }));
        // The first two frames belong to the request in flight. The third comes after its
        // acknowledgement and has no source, although the second request may already have been
        // sent.
        QCOMPARE(recorder.sources,
                 (QStringList{ "*#18*51*54##", "*#18*51*54##", QString() }));
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND).size(), 2);
    }

    void responseTimeout_data()
    {
        QTest::addColumn<bool>("framesWaiting");
        QTest::newRow("frames waiting: reconnect") << true;
        QTest::newRow("nothing waiting: close") << false;
    }

    // An unanswered frame is given up after 250 ms. What follows depends on the queue: a new
    // connection if a frame waits, otherwise a plain close.
    void responseTimeout()
    {
        QFETCH(bool, framesWaiting);
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyIgnore);
        QScopedPointer<Protocol> protocol(commandConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->sendMessage(frame(QStringLiteral("*1*1*21##")));
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND).size(), 1);
        if (framesWaiting)
            protocol->sendMessage(frame(QStringLiteral("*1*0*22##")));
        // Set only after the gateway has ignored the first frame, so that frame stays unanswered
        // while one sent on a new connection is acknowledged.
        gateway.setCommandReply(FakeGateway::ReplyAck);
        // QStringList::contains() compares whole entries, so this text must equal the logged one
        // exactly, spelling included.
        QTRY_VERIFY(m_logTexts.contains(QStringLiteral("Wait for responce TIMEOUT")));
        if (framesWaiting) {
            // A new connection with the whole handshake, then the waiting frame.
            QTRY_COMPARE(gateway.authenticatedCount(FakeGateway::COMMAND), 2);
            // The frame that timed out appears once: it is not sent again on the new connection,
            // only the waiting one is.
            QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND),
                         (QStringList{ "*1*1*21##", "*1*0*22##" }));
            QTRY_COMPARE(protocol->status(), QuorinEnums::StatusIdle);
            // The gateway notices the first connection's end in its own time.
            QTRY_COMPARE(gateway.openCount(FakeGateway::COMMAND), 1);
        } else {
            // Waits for the gateway to see the end of the connection; by then the connection
            // itself is closed and has made no second attempt.
            QTRY_COMPARE(gateway.openCount(FakeGateway::COMMAND), 0);
            QCOMPARE(protocol->status(), QuorinEnums::StatusClosed);
            QCOMPARE(gateway.connectionCount(), 1);
        }
    }

    // The expiry of a frame whose connection was lost never touches the next
    // connection.
    void noStaleTimeoutAfterDrop()
    {
        // The scaled answer wait, 25000 / 100 = 250 ms. The test loses the first frame's
        // connection, sends a second frame on a new one and looks past the moment when the first
        // wait would have ended.
        const int wait = 25000 / TIME_DIVISOR;
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyIgnore);
        QScopedPointer<Protocol> protocol(commandConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->sendMessage(frame(QStringLiteral("*1*1*21##")));
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND).size(), 1);
        // Started once the gateway has the frame, so the connection's own wait began no later than
        // this clock.
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        gateway.drop(FakeGateway::COMMAND);
        QTRY_COMPARE(protocol->status(), QuorinEnums::StatusClosed);
        gateway.setCommandReply(FakeGateway::ReplyHold);
        // Half the wait, 125 ms, passes before the second frame is sent. A timer left over from
        // the first frame would then expire while the second one is in flight.
        QTest::qWait(wait / 2);
        // The second frame waits its whole unscaled time: however slow the reconnection,
        // the check below comes after the first frame's wait and long before the second's.
        Protocol::setTimeScaleForTesting(1);
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        protocol->sendMessage(frame(QStringLiteral("*1*0*22##")));
        QTRY_COMPARE(gateway.heldCount(), 1);
        // Past the first frame's acknowledgement wait, before the second one's.
        QTest::qWait(int(wait + wait / 5 - sinceFirst.elapsed()));
        QVERIFY(sinceFirst.elapsed() >= wait + wait / 5);
        QVERIFY(sinceSecond.elapsed() < Protocol::WAIT_FOR_RESPONSE_TIMEOUT);
        QVERIFY(!m_logTexts.contains(QStringLiteral("Wait for responce TIMEOUT")));
        // Still waiting for the second frame's own answer, on the second connection. A stale
        // expiry would have changed the status or opened a third one.
        QCOMPARE(protocol->status(), QuorinEnums::StatusWaitingForServerAck);
        QCOMPARE(gateway.connectionCount(), 2);
        gateway.acknowledge();
        QTRY_COMPARE(protocol->status(), QuorinEnums::StatusIdle);
    }

    // A command connection lost while frames wait comes back for them.
    void dropWithFramesWaiting()
    {
        // The connection is lost with one frame in flight and one queued. The queued frame alone
        // is reason enough to reconnect, although command connections do not do so by default.
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyHold);
        QScopedPointer<Protocol> protocol(commandConnection(gateway));
        protocol->sendMessage(frame(QStringLiteral("*1*1*21##")));
        protocol->sendMessage(frame(QStringLiteral("*1*0*22##")));
        QTRY_COMPARE(gateway.heldCount(), 1);
        // Must come before the drop: the new connection may send the queued frame at once, and a
        // held answer would keep the status from becoming idle.
        gateway.setCommandReply(FakeGateway::ReplyAck);
        gateway.drop(FakeGateway::COMMAND);
        // The frame in flight at the drop is not repeated, so each frame reaches the gateway once.
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND),
                     (QStringList{ "*1*1*21##", "*1*0*22##" }));
        QTRY_COMPARE(protocol->status(), QuorinEnums::StatusIdle);
    }

    // Every time limit of a connection, at its real value, all at once against gateways
    // that let each run out: none ends before its time, and each ends soon after it.
    void timeLimitsHoldToTheirValues()
    {
        // Unscaled, so the test lasts as long as the longest limit. All waits run side by side on
        // separate gateways and share one clock.
        Protocol::setTimeScaleForTesting(1);
        // How late a limit may end on a machine busy with other tests.
        const qint64 margin = 2500;
        QElapsedTimer clock;
        clock.start();
        // Writes of the command frame, one time each.
        QList<qint64> written;
        // Keeps collecting texts as before and also notes when the command frame is written, the
        // moment from which the answer wait is measured. It captures two locals by reference, so
        // it must be gone before they are.
        Logger::setSink([this, &clock, &written](int, const QString &text, const QString &) {
            m_logTexts.append(text);
            if (text.contains(QLatin1String("Sent")) && text.contains(QLatin1String("*1*1*21##")))
                written.append(clock.elapsed());
        });
        // Puts the ordinary sink back however the function ends, also when a failed check returns
        // early. As it is declared after clock and written, it is destroyed before them; the
        // connections, declared later still, are gone by then.
        struct SinkRestorer
        {
            QStringList *texts;
            ~SinkRestorer()
            {
                // The pointer is copied into the lambda because the restorer no longer exists when
                // the sink is called. It points to the member list, which does.
                Logger::setSink([texts = texts](int, const QString &text, const QString &) {
                    texts->append(text);
                });
            }
        } restorer{ &m_logTexts };

        // The answer wait: a gateway that takes the frame and never answers it.
        FakeGateway silentAnswers;
        silentAnswers.setCommandReply(FakeGateway::ReplyIgnore);
        QScopedPointer<Protocol> answerWait(commandConnection(silentAnswers));
        // In this test -1 stands for an event that has not happened. The handlers keep the first
        // time only, so later repeats cannot move a measurement.
        qint64 answerGivenUp = -1;
        connect(answerWait.data(), &Protocol::messageNotDelivered, this,
                [&](const Message &, const Error &error) {
                    if (error.errorType() == Error::ErrorTimeout && answerGivenUp < 0)
                        answerGivenUp = clock.elapsed();
                });
        // The login wait: a gateway that accepts and never greets.
        FakeGateway silentLogin;
        silentLogin.setHandshakeFault(FakeGateway::HandshakeSilent);
        QScopedPointer<Protocol> loginWait(commandConnection(silentLogin));
        qint64 loginGivenUp = -1;
        // A login without an answer is reported as a connection error of the timeout kind. Other
        // kinds are ignored, so they cannot pass for the end of the wait.
        connect(loginWait.data(), &Protocol::connectionError, this, [&](const Error &error) {
            if (error.errorType() == Error::ErrorTimeout && loginGivenUp < 0)
                loginGivenUp = clock.elapsed();
        });
        // The retry after a refused password.
        FakeGateway refusing;
        refusing.setPassword(QStringLiteral("12345"));
        // Both sides have the same password here, so the refusal comes from the gateway's fault
        // setting alone.
        refusing.setHandshakeFault(FakeGateway::HandshakeRefusePassword);
        QScopedPointer<Protocol> passwordRetry(monitorConnection(refusing, QStringLiteral("12345")));
        qint64 refused = -1;
        qint64 retried = -1;
        connect(passwordRetry.data(), &Protocol::communicationError, this, [&](const Error &error) {
            if (error.errorType() == Error::ErrorAccess && refused < 0)
                refused = clock.elapsed();
        });
        connect(passwordRetry.data(), &Protocol::connected, this, [&] {
            // The first connection comes before the refusal and must not count; only one made
            // after it is the retry.
            if (refused >= 0 && retried < 0)
                retried = clock.elapsed();
        });
        // A frame that waits for a session that never comes, and the growing delays
        // between the refused attempts.
        FakeGateway closed;
        closed.setRefusing(true);
        QScopedPointer<Protocol> deliveryWait(commandConnection(closed));
        qint64 deliveryGivenUp = -1;
        // Any error kind counts: the check is when the frame is given up. Meanwhile the connection
        // keeps being refused.
        connect(deliveryWait.data(), &Protocol::messageNotDelivered, this,
                [&](const Message &, const Error &) {
                    if (deliveryGivenUp < 0)
                        deliveryGivenUp = clock.elapsed();
                });
        FakeGateway closedMonitor;
        closedMonitor.setRefusing(true);
        QScopedPointer<Protocol> reconnections(monitorConnection(closedMonitor));
        QList<qint64> attempts;
        // Each refused attempt adds one time, so neighbouring entries are one reconnection delay
        // apart.
        connect(reconnections.data(), &Protocol::connectionError, this,
                [&](const Error &) { attempts.append(clock.elapsed()); });

        // Each limit is measured from a moment at or before the one it runs from.
        const qint64 loginStarted = clock.elapsed();
        loginWait->sendMessage(frame(QStringLiteral("*1*0*22##")));
        const qint64 deliveryQueued = clock.elapsed();
        deliveryWait->sendMessage(frame(QStringLiteral("*1*0*23##")));
        reconnections->openConnection(true, false);
        passwordRetry->openConnection(true, false);
        answerWait->sendMessage(frame(QStringLiteral("*1*1*21##")));

        const int wait = Protocol::WAIT_FOR_RESPONSE_TIMEOUT;
        // The longest limits equal the answer wait, and four margins add 10 s to it. The fifth
        // refused attempt is due after 1 + 2 + 4 + 8 = 15 s and the password retry after 10 s, so
        // both fit.
        QTRY_VERIFY_WITH_TIMEOUT(answerGivenUp >= 0 && loginGivenUp >= 0 && retried >= 0
                                         && deliveryGivenUp >= 0 && attempts.size() >= 5,
                                 int(wait + 4 * margin));
        // Guards first() below against an empty list, and shows that the frame was written once
        // although it was never answered.
        QCOMPARE(written.size(), 1);
        // Each entry holds a name, the start, the end and the limit in milliseconds. The wait
        // above guarantees five attempts, so at(4) is valid.
        const QList<std::tuple<const char *, qint64, qint64, qint64>> limits{
            { "the answer wait", written.first(), answerGivenUp, wait },
            { "the login wait", loginStarted, loginGivenUp, wait },
            { "the retry after a refused password", refused, retried, 10000 },
            { "the wait of a frame for a session", deliveryQueued, deliveryGivenUp, wait },
            { "the first reconnection", attempts.at(0), attempts.at(1), 1000 },
            { "the second reconnection", attempts.at(1), attempts.at(2), 2000 },
            { "the third reconnection", attempts.at(2), attempts.at(3), 4000 },
            { "the fourth reconnection", attempts.at(3), attempts.at(4), 8000 },
        };
        for (const auto &[name, from, to, limit] : limits) {
            const qint64 took = to - from;
            qInfo("%s: %lld ms for %lld ms", name, took, limit);
            // No tolerance downwards, unlike the scaled tests: a limit of 10000 ms that took 9999
            // ms fails. Upwards it may be late by the margin, so 12500 ms still passes.
            QVERIFY2(took >= limit, qPrintable(QStringLiteral("%1 ended after %2 ms, before its %3 ms")
                                                       .arg(QLatin1String(name))
                                                       .arg(took)
                                                       .arg(limit)));
            QVERIFY2(took <= limit + margin, qPrintable(QStringLiteral("%1 ended after %2 ms")
                                                                .arg(QLatin1String(name))
                                                                .arg(took)));
        }
    }

    // Refused from the start: retries after 1, 2, 4, 8 s ... (scaled).
    void reconnectionDelays()
    {
        // Gives delays of 100, 200, 400 and 800 ms. Here the TCP connection itself is refused, so
        // no login begins.
        Protocol::setTimeScaleForTesting(10);
        FakeGateway gateway;
        gateway.setRefusing(true);
        QScopedPointer<Protocol> protocol(monitorConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->openConnection(true, false);
        // Five errors enclose four intervals, one for each expected delay.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.connectionErrors.size() >= 5, 10000);
        const QList<qint64> times = recorder.connectionErrorTimes;
        const QList<int> expected{ 100, 200, 400, 800 };
        for (int i = 0; i < expected.size(); ++i) {
            const qint64 interval = times.at(i + 1) - times.at(i);
            QVERIFY2(interval >= expected.at(i) * 9 / 10,
                     qPrintable(QStringLiteral("attempt %1 after %2 ms").arg(i + 1).arg(interval)));
            // Less than double keeps neighbouring steps apart: the 200 ms step must take at least
            // 180 and less than 400 ms, so a skipped or repeated step fails.
            QVERIFY2(interval < expected.at(i) * 2,
                     qPrintable(QStringLiteral("attempt %1 after %2 ms").arg(i + 1).arg(interval)));
        }
        for (int kind : recorder.connectionErrors)
            QCOMPARE(kind, int(Error::ErrorConnectionRefused));
        // Accepted again: the next attempt succeeds.
        gateway.setRefusing(false);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.authenticatedCount, 1, 10000);
        protocol->closeConnection();
    }

    // Without automatic reconnection a refused connection is retried every 2 s while
    // frames wait, and not at all when none wait.
    void refusedCommandConnection()
    {
        // An idle command connection makes a single attempt; the waiting frame is what starts the
        // retries.
        FakeGateway gateway;
        gateway.setRefusing(true);
        QScopedPointer<Protocol> protocol(commandConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->openConnection(false, true);
        QTRY_COMPARE(recorder.connectionErrors.size(), 1);
        // Three scaled retry periods, 60 ms, pass without another attempt because nothing is
        // queued.
        QTest::qWait(3 * 2000 / TIME_DIVISOR);
        QCOMPARE(recorder.connectionErrors.size(), 1);
        protocol->sendMessage(frame(QStringLiteral("*1*1*21##")));
        // One error is from the opening and the others from attempts made for the frame.
        QTRY_VERIFY(recorder.connectionErrors.size() >= 4);
        const QList<qint64> times = recorder.connectionErrorTimes;
        // Compares two retries that both belong to the waiting frame: 2000 / 100 = 20 ms, of which
        // at least 18 ms must have passed. The gap after the first error would include the idle
        // wait.
        QVERIFY(times.at(3) - times.at(2) >= 2000 / TIME_DIVISOR * 9 / 10);
        gateway.setRefusing(false);
        // The frame has stayed queued through the refusals and is delivered once when the gateway
        // accepts again.
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND), QStringList{ "*1*1*21##" });
        protocol->closeConnection();
    }

    // An established connection that drops is a communication error and reconnects
    // once, at once.
    void dropReconnectsOnce()
    {
        FakeGateway gateway;
        QScopedPointer<Protocol> protocol(monitorConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->openConnection(true, false);
        QTRY_COMPARE(recorder.authenticatedCount, 1);
        gateway.drop(FakeGateway::MONITOR);
        QTRY_COMPARE(recorder.authenticatedCount, 2);
        // Leaves time for a second reconnection to appear; the counts below would then be too
        // high.
        QTest::qWait(100);
        QCOMPARE(recorder.communicationErrors, QList<int>{ Error::ErrorRemoteHostClosed });
        QVERIFY(recorder.connectionErrors.isEmpty());
        // The second session is still open, so only the drop has been reported as a disconnection.
        QCOMPARE(recorder.disconnectedCount, 1);
        QCOMPARE(gateway.connectionCount(FakeGateway::MONITOR), 2);
        QCOMPARE(gateway.openCount(FakeGateway::MONITOR), 1);
        QCOMPARE(protocol->status(), QuorinEnums::StatusIdle);
    }

    // A session that the gateway ends right after the login is a failed attempt: the
    // delays before the next ones grow as after refused connections. A session that
    // lasted longer is followed by a new connection at once, and the delays start again.
    void sessionEndedAtLoginBacksOff_data()
    {
        QTest::addColumn<int>("end");
        QTest::newRow("dropped") << int(FakeGateway::SessionDropped);
        QTest::newRow("half-closed") << int(FakeGateway::SessionHalfClosed);
    }

    // Builds six ended sessions and a seventh connection, then compares the gap after each end
    // with the delay expected there.
    void sessionEndedAtLoginBacksOff()
    {
        QFETCH(int, end);
        const int divisor = 10;
        Protocol::setTimeScaleForTesting(divisor);
        FakeGateway gateway;
        gateway.setSessionEnd(FakeGateway::SessionEnd(end));
        QScopedPointer<Protocol> protocol(monitorConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->openConnection(true, false);
        QTRY_COMPARE_WITH_TIMEOUT(gateway.sessionEndTimes().size(), 4, 5000);
        // The fifth session lasts 15 s, the sixth ends at the login again.
        gateway.setSessionEnd(FakeGateway::SessionEnd(end), 15000 / divisor);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.authenticatedCount, 5, 5000);
        // Changed back as soon as the fifth login is done, so it takes effect for the sixth
        // session while the long one is still running.
        gateway.setSessionEnd(FakeGateway::SessionEnd(end));
        QTRY_COMPARE_WITH_TIMEOUT(gateway.connectionCount(), 7, 5000);
        // Both lists are the gateway's own records, so the gaps do not depend on when the
        // connection's signals reach this test.
        const QList<qint64> connections = gateway.connectionTimes();
        const QList<qint64> ends = gateway.sessionEndTimes();
        // After each session: 1, 2, 4, 8 s; at once after the long one; then 2 s.
        const QList<int> delays{ 1000, 2000, 4000, 8000, 0, 2000 };
        // For i = 3 the gap after the fourth session must be from 720 to below 1600 ms. After the
        // long fifth one it must stay below 100 ms, and after the short sixth the delay is 2 s
        // rather than 1 s, or 180 to below 400 ms.
        for (int i = 0; i < delays.size(); ++i) {
            const qint64 gap = connections.at(i + 1) - ends.at(i);
            const int expected = delays.at(i) / divisor;
            const QString text = QStringLiteral("connection %1 came %2 ms after the end of "
                                                "session %3, not %4 ms")
                                         .arg(i + 2)
                                         .arg(gap)
                                         .arg(i + 1)
                                         .arg(expected);
            if (expected == 0) {
                QVERIFY2(gap < 1000 / divisor, qPrintable(text));
            } else {
                QVERIFY2(gap >= expected * 9 / 10, qPrintable(text));
                QVERIFY2(gap < expected * 2, qPrintable(text));
            }
        }
        // The gateway has taken the seventh connection; its login may still be on the way.
        QTRY_COMPARE(recorder.authenticatedCount, 7);
        QVERIFY(recorder.connectionErrors.isEmpty());
        protocol->closeConnection();
    }

    // Closing stops every timer: no reconnection, no stale acknowledgement wait.
    void closeStopsEverything()
    {
        // Closes an authenticated monitor connection and a command connection whose frame is
        // unanswered, so that a reconnection and a running answer wait could both show up
        // afterwards.
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyIgnore);
        QScopedPointer<Protocol> monitor(monitorConnection(gateway));
        QScopedPointer<Protocol> command(commandConnection(gateway));
        Recorder monitorRecorder(monitor.data());
        monitor->openConnection(true, false);
        command->sendMessage(frame(QStringLiteral("*1*1*21##")));
        QTRY_COMPARE(monitorRecorder.authenticatedCount, 1);
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND).size(), 1);
        monitor->closeConnection();
        command->closeConnection();
        QCOMPARE(monitor->status(), QuorinEnums::StatusClosed);
        QCOMPARE(command->status(), QuorinEnums::StatusClosed);
        // The scaled answer wait of 250 ms plus 100 ms, so a wait that survived the close would
        // have expired and logged its text.
        QTest::qWait(25000 / TIME_DIVISOR + 100);
        // One connection for each of the two, and none after the close.
        QCOMPARE(gateway.connectionCount(), 2);
        QTRY_COMPARE(gateway.openCount(), 0);
        QVERIFY(!m_logTexts.contains(QStringLiteral("Wait for responce TIMEOUT")));
        QCOMPARE(monitor->status(), QuorinEnums::StatusClosed);
    }

    // The frame in flight counts in the fairness rule.
    void prioritiesWithFrameInFlight()
    {
        // Queues one status request ahead of seven commands while another command is in flight,
        // then compares the order in which the gateway gets them.
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyHold);
        QScopedPointer<Protocol> protocol(commandConnection(gateway));
        protocol->sendMessage(frame(QStringLiteral("*1*1*90##")));
        // The first command must be in flight before the rest are queued, otherwise the order
        // would depend on when the connection opened.
        QTRY_COMPARE(gateway.heldCount(), 1);
        protocol->sendMessage(frame(QStringLiteral("*#1*80##"), 2));
        for (int i = 1; i <= 7; ++i)
            protocol->sendMessage(frame(QStringLiteral("*1*1*%1##").arg(i)));
        // Set before the held answer is released, so that the frames sent from then on are
        // acknowledged without further calls.
        gateway.setCommandReply(FakeGateway::ReplyAck);
        gateway.acknowledge();
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND).size(), 9);
        // Five commands go ahead of the status request, and *1*1*90## is the first of the five. If
        // it did not count, the request would come after *1*1*5##.
        QCOMPARE(gateway.frames(FakeGateway::COMMAND),
                 (QStringList{ "*1*1*90##", "*1*1*1##", "*1*1*2##", "*1*1*3##", "*1*1*4##",
                               "*#1*80##", "*1*1*5##", "*1*1*6##", "*1*1*7##" }));
    }

    // Follows a closing connection through its queue: commands of priority 0 delay readyToClose,
    // the status request of priority 2 does not, yet it is still sent.
    void closing()
    {
        FakeGateway gateway;
        gateway.setCommandReply(FakeGateway::ReplyHold);
        QScopedPointer<Protocol> protocol(commandConnection(gateway));
        Recorder recorder(protocol.data());
        protocol->setIsClosing(true);
        // With nothing queued the signal comes during the call itself, so no wait is needed.
        QCOMPARE(recorder.readyToCloseCount, 1);
        protocol->setIsClosing(false);
        protocol->sendMessage(frame(QStringLiteral("*1*1*21##")));
        protocol->sendMessage(frame(QStringLiteral("*1*0*22##")));
        protocol->sendMessage(frame(QStringLiteral("*#1*23##"), 2));
        QTRY_COMPARE(gateway.heldCount(), 1);
        // Clears the signal counted above, so that the next one can be told apart.
        recorder.readyToCloseCount = 0;
        protocol->setIsClosing(true);
        // One command is in flight and another still waits, so the connection is not ready yet.
        QCOMPARE(recorder.readyToCloseCount, 0);
        // Nothing more is queued while closing.
        protocol->sendMessage(frame(QStringLiteral("*1*1*24##")));
        gateway.acknowledge();
        // The second command leaves list 0 empty; the status request does not hold.
        QTRY_COMPARE(recorder.readyToCloseCount, 1);
        // Ready as the second command is written: the gateway reads it a moment later.
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND), (QStringList{ "*1*1*21##", "*1*0*22##" }));
        // The second command is now the one held. Readiness did not wait for its answer and was
        // reported only once.
        QCOMPARE(gateway.heldCount(), 1);
        QCOMPARE(recorder.readyToCloseCount, 1);
        gateway.acknowledge();
        // The third frame is the status request. The command sent while closing would have made a
        // fourth, or come last in its place.
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND).size(), 3);
        gateway.acknowledge();
        QTRY_COMPARE(protocol->status(), QuorinEnums::StatusIdle);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND).last(), QStringLiteral("*#1*23##"));
    }
};

// Runs the tests with a QCoreApplication, which gives timers and sockets an event loop without a
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file rather than in a header.
QTEST_GUILESS_MAIN(tst_Protocol)
#include "tst_Protocol.moc"
