#include "driver/CommunicatorFactory.h"
#include "driver/Protocol.h"
#include "driver/RepeatedWarning.h"
#include "driver/Socket.h"

#include "ClosedPort.h"
#include "FakeGateway.h"

#include "log/Logger.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

using namespace Kelvora::QuorinDriver;
using Kelvora::Log::Logger;

// Records what a transport reports.
struct Recorder : public QObject
{
    explicit Recorder(PhysicalLayer *layer)
    {
        connect(layer, &PhysicalLayer::messageReceived, this,
                [this](const QString &frame) { frames.append(frame); });
        connect(layer, &PhysicalLayer::connected, this, [this] { ++connectedCount; });
        connect(layer, &PhysicalLayer::disconnected, this, [this] { ++disconnectedCount; });
        connect(layer, &PhysicalLayer::communicationError, this,
                [this](const Error &error) { communicationErrors.append(error.errorType()); });
        connect(layer, &PhysicalLayer::connectionError, this,
                [this](const Error &error) { connectionErrors.append(error.errorType()); });
    }

    QStringList frames;
    int connectedCount = 0;
    int disconnectedCount = 0;
    QList<int> communicationErrors;
    QList<int> connectionErrors;
};

class tst_Socket : public QObject
{
    Q_OBJECT

private:
    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_peer;
    QStringList m_logTexts;

    // Opens the transport against the test's server and returns the server's side.
    QTcpSocket *connectPeer(PhysicalLayer *layer)
    {
        layer->openConnection();
        if (!m_server->waitForNewConnection(5000))
            return nullptr;
        m_peer = m_server->nextPendingConnection();
        m_peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QTest::qWait(0);
        if (!QTest::qWaitFor([layer] { return layer->isConnected(); }, 5000))
            return nullptr;
        return m_peer;
    }

private Q_SLOTS:
    void init()
    {
        m_server = new QTcpServer;
        QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
        m_logTexts.clear();
        Logger::initialize(Logger::ModeVerbose, QString());
        Logger::setStandardErrorEnabled(false);
        Logger::setSink([this](int severity, const QString &text, const QString &) {
            if (severity == 0)
                m_logTexts.append(text);
        });
    }

    void cleanup()
    {
        Logger::setSink({});
        delete m_peer;
        delete m_server;
        m_server = nullptr;
    }

    void framing_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("frames");

        QTest::newRow("two frames in one write")
                << QList<QByteArray>{ "*1*1*21##*1*0*22##" }
                << QStringList{ "*1*1*21##", "*1*0*22##" };
        QTest::newRow("frame split over two writes")
                << QList<QByteArray>{ "*1*1*", "21##" } << QStringList{ "*1*1*21##" };
        QTest::newRow("partial frame stays buffered")
                << QList<QByteArray>{ "*1*1*21##*1*0" } << QStringList{ "*1*1*21##" };
        // A NUL byte is dropped; neither the rest of its chunk nor the next frame is lost.
        QTest::newRow("NUL byte inside a frame")
                << QList<QByteArray>{ QByteArray("*1*1*2\0" "1##*1*0*22##", 19) }
                << QStringList{ "*1*1*21##", "*1*0*22##" };
        // A peer that never ends its frame cannot fill memory: the overlong text is
        // dropped up to its "##" and the frames after it come through.
        QTest::newRow("overlong text without end")
                << QList<QByteArray>{ QByteArray(100000, 'x'), "##*1*1*21##" }
                << QStringList{ "*1*1*21##" };
        QTest::newRow("overlong frame")
                << QList<QByteArray>{ QByteArray(5000, '1') + "##*1*0*22##" }
                << QStringList{ "*1*0*22##" };
        // Bytes that begin no frame are no part of the frame after them.
        QTest::newRow("line ends between frames")
                << QList<QByteArray>{ "*1*1*21##\r\n", "*1*0*22##\r\n*#*1##\n" }
                << QStringList{ "*1*1*21##", "*1*0*22##", "*#*1##" };
        QTest::newRow("blanks and letters between frames")
                << QList<QByteArray>{ "*1*1*21## x", "\t*1*0*22##" }
                << QStringList{ "*1*1*21##", "*1*0*22##" };
        QTest::newRow("the hash a challenge without digits leaves")
                << QList<QByteArray>{ "*###", "*#*1##" } << QStringList{ "*##", "*#*1##" };
        QTest::newRow("a star left over") << QList<QByteArray>{ "*1*1*21##*", "*#*1##" }
                                          << QStringList{ "*1*1*21##", "*#*1##" };
    }

    void framing()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, frames);
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeAction, nullptr);
        Recorder recorder(&socket);
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);
        for (const QByteArray &chunk : chunks) {
            peer->write(chunk);
            QVERIFY(peer->waitForBytesWritten(5000) || peer->bytesToWrite() == 0);
            QTest::qWait(20);
        }
        QTRY_COMPARE(recorder.frames, frames);
        QTest::qWait(20);
        QCOMPARE(recorder.frames, frames);
    }

    // Sending from inside a frame's signal keeps the frames received with it, and drops
    // the frame begun after them: the frame it would have become is never emitted.
    void sendKeepsReceivedFrames()
    {
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeAction, nullptr);
        Recorder recorder(&socket);
        connect(&socket, &PhysicalLayer::messageReceived, this, [&socket](const QString &frame) {
            if (frame == QLatin1String("*#*1##"))
                QVERIFY(socket.sendMessage(Message(QStringLiteral("*1*1*21##"))));
        });
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);
        QByteArray written;
        connect(peer, &QTcpSocket::readyRead, this, [&written, peer] { written += peer->readAll(); });
        peer->write("*#*1##*1*0*22##*1*1");
        QTRY_COMPARE(recorder.frames.size(), 2);
        // The partial frame goes with the send; what comes after it is read afresh.
        socket.sendMessage(Message(QStringLiteral("*1*0*23##")));
        QTRY_COMPARE(written, QByteArray("*1*1*21##*1*0*23##"));
        peer->write("*23##");
        QTRY_COMPARE(recorder.frames, (QStringList{ "*#*1##", "*1*0*22##", "*23##" }));
        // The rest of a frame begun before a write, if it has no start of its own, is no
        // frame either.
        QVERIFY(socket.sendMessage(Message(QStringLiteral("*1*0*24##"))));
        QTRY_COMPARE(written, QByteArray("*1*1*21##*1*0*23##*1*0*24##"));
        peer->write("*1*");
        QTest::qWait(20);
        QVERIFY(socket.sendMessage(Message(QStringLiteral("*1*0*25##"))));
        peer->write("25##*#*1##");
        QTRY_COMPARE(recorder.frames.size(), 4);
        QTest::qWait(20);
        QCOMPARE(recorder.frames, (QStringList{ "*#*1##", "*1*0*22##", "*23##", "*#*1##" }));
    }

    void sendWithoutConnectionFails()
    {
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeAction, nullptr);
        QVERIFY(!socket.isBusy());
        QVERIFY(!socket.sendMessage(Message(QStringLiteral("*1*1*21##"))));
    }

    void disconnectEmptiesBuffer()
    {
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeAction, nullptr);
        Recorder recorder(&socket);
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);
        // The partial frame comes in the same write as a whole one: once the whole one is
        // heard, the partial one is in the buffer.
        peer->write("*9##*1*1*2");
        peer->flush();
        QTRY_COMPARE(recorder.frames, QStringList{ "*9##" });
        socket.closeConnection();
        QCOMPARE(recorder.disconnectedCount, 1);
        peer = connectPeer(&socket);
        QVERIFY(peer);
        peer->write("1##*1*0*22##");
        QTRY_COMPARE(recorder.frames, (QStringList{ "*9##", "1##", "*1*0*22##" }));
    }

    // A peer that streams faster than its frames are handled never holds the loop for
    // long: the frames are handled a bounded batch at a time, and none is lost.
    void floodKeepsLoopResponsive_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("count");
        QTest::newRow("frames") << QByteArray("*1*1*21##") << 200000;
        QTest::newRow("frame ends only") << QByteArray("##") << 1000000;
    }

    void floodKeepsLoopResponsive()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, count);
        Logger::setSink({});
        Logger::initialize(Logger::ModeErrors, QString());
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeMonitor, nullptr);
        int received = 0;
        connect(&socket, &PhysicalLayer::messageReceived, this, [&received] { ++received; });
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer ticker;
        ticker.setInterval(1);
        connect(&ticker, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            longest = qMax(longest, now - last);
            last = now;
        });
        peer->write(frame.repeated(count));
        // Let the whole stream reach this side before the loop turns again.
        while (peer->bytesToWrite() > 0 && peer->waitForBytesWritten(1000)) { }
        clock.start();
        ticker.start();
        QTRY_COMPARE_WITH_TIMEOUT(received, count, 120000);
        longest = qMax(longest, clock.elapsed() - last);
        qInfo("longest pause of the loop: %lld ms", longest);
        QVERIFY2(longest < 200, qPrintable(QStringLiteral("the loop stood still %1 ms").arg(longest)));
    }

    // A frame counts as received before a write when its first byte had come by then,
    // however its bytes fall into reads and read passes: the transport writes a frame on
    // hearing the first one, then the peer sends the rest.
    void receivedBeforeLastWrite_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // One letter a frame: 'b' received before the transport's write, 'a' after it.
        QTest::addColumn<QString>("expected");
        QTest::newRow("answer after the write") << QByteArray("*#*1##") << QByteArray("*#*0##")
                                                << "aa";
        QTest::newRow("stray in the same write") << QByteArray("*#*1##*#*0##") << QByteArray()
                                                 << "ab";
        // A frame begun before the write goes with it, and its rest after the write is no
        // frame: a stray answer split over the write never answers it.
        QTest::newRow("stray split over two reads") << QByteArray("*#*1##*#*") << QByteArray("0##")
                                                    << "a";
        QTest::newRow("stray begun by its frame end's first half")
                << QByteArray("*#*1##*#*0#") << QByteArray("#*#*1##") << "aa";
        QTest::newRow("NUL bytes before a stray") << QByteArray("*#*1##\0\0*#", 10)
                                                  << QByteArray("*0##*#*1##") << "aaa";
        QTest::newRow("NUL bytes before an answer") << QByteArray("*#*1##") << QByteArray("\0\0*#*0##", 8)
                                                    << "aa";
        // Bytes that begin no frame never move a frame's place: what a gateway leaves
        // after a frame is no part of the answer that comes after the write.
        QTest::newRow("CR LF after a frame, then an answer") << QByteArray("*#*1##\r\n")
                                                             << QByteArray("*#*0##\r\n") << "aa";
        QTest::newRow("LF after a frame, then an answer") << QByteArray("*#*1##\n")
                                                          << QByteArray("*#*0##") << "aa";
        QTest::newRow("a blank and a letter after a frame") << QByteArray("*#*1## x")
                                                            << QByteArray("*#*0##") << "aa";
        QTest::newRow("a hash after a frame") << QByteArray("*#*1###") << QByteArray("*#*0##")
                                              << "aa";
        QTest::newRow("a star after a frame") << QByteArray("*#*1##*") << QByteArray("*#*0##")
                                              << "aa";
        QTest::newRow("NUL and CR LF after a frame") << QByteArray("*#*1##\0\r\n", 9)
                                                     << QByteArray("*#*0##") << "aa";
        // A frame whole before the write stays one received before it, whatever came in
        // front of it; a frame begun goes with the write.
        QTest::newRow("CR LF, then a stray split over two reads")
                << QByteArray("*#*1##\r\n*#*") << QByteArray("0##") << "a";
        QTest::newRow("CR LF, then a stray") << QByteArray("*#*1##\r\n*#*0##") << QByteArray()
                                             << "ab";
        QTest::newRow("stray beyond a read pass")
                << FakeGateway::doubledBeyondReadPass() << QByteArray("*#*0##")
                << QString(64, QLatin1Char('a')) + QString(21, QLatin1Char('b')) + "a";
        // What waits at the write is never glued to the answer: a frame the gateway began
        // and never ended, or more junk than a frame may hold, read before the write or
        // still unread then (beyond the pass that delivered the frame written on).
        QTest::newRow("a begun frame, then an answer")
                << QByteArray("*#*1##*1*1") << QByteArray("*#*1##") << "aa";
        QTest::newRow("a begun frame after the greeting, then an answer")
                << QByteArray("*#*1##*9") << QByteArray("*#*0##") << "aa";
        QTest::newRow("junk longer than a frame, then an answer")
                << QByteArray("*#*1##") + QByteArray(Socket::MAX_FRAME_LENGTH + 904, 'x')
                << QByteArray("*#*1##") << "aa";
        QTest::newRow("junk longer than a frame, then its end, then an answer")
                << QByteArray("*#*1##") + QByteArray(Socket::MAX_FRAME_LENGTH + 904, 'x')
                << QByteArray("xx##*#*1##") << "aa";
        QTest::newRow("a frame begun beyond a read pass, then an answer")
                << QByteArray("*#*1##") + QByteArray(Socket::MAX_FRAME_LENGTH + 104, 'x')
                           + QByteArray("##*1*0*22##*1*1")
                << QByteArray("*#*1##") << "aba";
    }

    void receivedBeforeLastWrite()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, expected);
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeAction, nullptr);
        QString seen;
        QStringList frames;
        connect(&socket, &PhysicalLayer::messageReceived, this, [&](const QString &frame) {
            frames.append(frame);
            seen += socket.isReceivedBeforeLastWrite() ? QLatin1Char('b') : QLatin1Char('a');
            if (frame == QLatin1String("*#*1##") && !seen.contains(QLatin1Char('w'))) {
                QVERIFY(socket.sendMessage(Message(QStringLiteral("*1*1*21##"))));
                seen += QLatin1Char('w');
            }
        });
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);
        peer->write(before);
        peer->flush();
        // The rest only once the transport's write has come.
        QTRY_VERIFY(peer->bytesAvailable() > 0);
        QCOMPARE(peer->readAll(), QByteArray("*1*1*21##"));
        peer->write(after);
        peer->flush();
        QTRY_COMPARE(seen.size(), expected.size() + 1);
        QTest::qWait(20);
        QCOMPARE(seen.remove(QLatin1Char('w')), expected);
        // No frame carries what came before it.
        for (const QString &frame : qAsConst(frames))
            QVERIFY2(frame.startsWith(QLatin1Char('*')), qPrintable(frame));
    }

    // Text dropped for want of a frame end is reported with the gateway it came from.
    void dropWarningNamesGateway()
    {
        QStringList warnings;
        Logger::initialize(Logger::ModeErrorsWarnings, QString());
        Logger::setSink([&warnings](int severity, const QString &text, const QString &) {
            if (severity == 1)
                warnings.append(text);
        });
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeMonitor, nullptr);
        Recorder recorder(&socket);
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);
        peer->write(QByteArray(5000, 'x'));
        QTRY_VERIFY(!warnings.filter(QStringLiteral("without a frame end")).isEmpty());
        const QString warning = warnings.filter(QStringLiteral("without a frame end")).first();
        QVERIFY2(warning.contains(QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort())),
                 qPrintable(warning));
        peer->write("x##*1*1*21##");
        QTRY_COMPARE(recorder.frames, QStringList{ "*1*1*21##" });
    }

    // A peer that makes the transport drop text at every pass cannot flood the log: each
    // drop warning is written at most once an interval, and its lines add up to all that
    // was dropped.
    void dropWarningsCannotFloodLog_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::newRow("no frame end") << QByteArray(4096, 'x');
        // Frames a little longer than the limit: some are cut whole and dropped as frames,
        // the others are dropped as text while they grow.
        QTest::newRow("overlong frames") << QByteArray(4150, '1') + "##";
        QTest::newRow("long overlong frames") << QByteArray(5000, '1') + "##";
    }

    void dropWarningsCannotFloodLog()
    {
        QFETCH(QByteArray, unit);
        const int divisor = 50;
        Protocol::setTimeScaleForTesting(divisor);
        struct RealTime
        {
            ~RealTime() { Protocol::setTimeScaleForTesting(1); }
        } realTime;
        const qint64 duration = 20000 / divisor;
        const qint64 interval = Protocol::scaledInterval(RepeatedWarning::INTERVAL);

        QElapsedTimer clock;
        QStringList warnings;
        qint64 floodLogBytes = 0;
        bool flooding = true;
        Logger::initialize(Logger::ModeErrorsWarnings, QString());
        Logger::setSink([&](int severity, const QString &text, const QString &line) {
            if (flooding)
                floodLogBytes += line.toUtf8().size() + 1;
            if (severity == 1)
                warnings.append(text);
        });
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeMonitor, nullptr);
        Recorder recorder(&socket);
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);

        const QByteArray chunk = unit.repeated(qMax<qsizetype>(1, 65536 / unit.size()));
        qint64 written = 0;
        clock.start();
        // 20 s of the scaled time, and some megabytes even on a slow machine.
        while (clock.elapsed() < duration || written < 4 * 1024 * 1024) {
            if (peer->bytesToWrite() < chunk.size()) {
                peer->write(chunk);
                written += chunk.size();
            }
            QCoreApplication::processEvents();
        }
        flooding = false;
        const qint64 floodTime = clock.elapsed();

        const QRegularExpression unended(QStringLiteral("dropped (\\d+) characters without a frame end"));
        const QRegularExpression overlong(QStringLiteral("(\\d+) frames longer than"));
        int unendedLines = 0;
        int overlongLines = 0;
        auto dropped = [&] {
            qint64 total = 0;
            unendedLines = 0;
            overlongLines = 0;
            for (const QString &warning : qAsConst(warnings)) {
                const QRegularExpressionMatch text = unended.match(warning);
                if (text.hasMatch()) {
                    total += text.captured(1).toLongLong();
                    ++unendedLines;
                }
                const QRegularExpressionMatch frames = overlong.match(warning);
                if (frames.hasMatch()) {
                    total += frames.captured(1).toLongLong() * unit.size();
                    ++overlongLines;
                }
            }
            return total;
        };
        QTRY_COMPARE_WITH_TIMEOUT(dropped(), written, 30000);
        QVERIFY(recorder.frames.isEmpty());
        // One line at the start of the burst, then at most one an interval for each warning.
        const qint64 mostLines = clock.elapsed() / interval + 2;
        QVERIFY2(unendedLines <= mostLines && overlongLines <= mostLines,
                 qPrintable(QStringLiteral("%1 and %2 lines in %3 ms")
                                    .arg(unendedLines)
                                    .arg(overlongLines)
                                    .arg(clock.elapsed())));
        // A few kilobytes for 20 s of flood.
        qInfo("%lld bytes of log for %lld bytes dropped in %lld ms", floodLogBytes, written,
              floodTime);
        QVERIFY2(floodLogBytes < 8 * 1024 * qMax(1.0, double(floodTime) / double(duration)),
                 qPrintable(QStringLiteral("%1 bytes of log for %2 bytes dropped in %3 ms")
                                    .arg(floodLogBytes)
                                    .arg(written)
                                    .arg(floodTime)));
        // Every line names the gateway.
        for (const QString &warning : qAsConst(warnings))
            QVERIFY2(warning.contains(QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort())),
                     qPrintable(warning));
    }

    // The splitter gives the same frames however the stream is cut into reads.
    void splitterIgnoresReadBoundaries_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::newRow("frames") << QByteArray("*1*1*21##*#*1##*#13**#16*1*2*3##");
        QTest::newRow("end split over two reads of an overlong text")
                << QByteArray(5000, 'y') + "##*1*0*22##";
        QTest::newRow("overlong frame then frames")
                << QByteArray(4200, '5') + "##*1*1*21##" + QByteArray(5000, '#') + "*1##";
        QTest::newRow("NUL bytes") << QByteArray("*1*\0" "1*21##\0##", 12);
        QTest::newRow("bytes between frames")
                << QByteArray("\r\n*1*1*21##\r\n x*#*1##**#*0##*###*#*1## \t#*1*0*22##\n*");
    }

    void splitterIgnoresReadBoundaries()
    {
        QFETCH(QByteArray, stream);
        QString wholeBuffer;
        bool wholeDiscarding = false;
        QStringList whole;
        Socket::cutFrames(stream.constData(), stream.size(), &wholeBuffer, &wholeDiscarding,
                          &whole);
        for (const int step : { 1, 2, 3, 127, 4095, 4096, 4097 }) {
            QString buffer;
            bool discarding = false;
            QStringList frames;
            for (qsizetype at = 0; at < stream.size(); at += step) {
                const qsizetype length = qMin<qsizetype>(step, stream.size() - at);
                Socket::cutFrames(stream.constData() + at, length, &buffer, &discarding, &frames);
            }
            QCOMPARE(frames, whole);
            QCOMPARE(buffer, wholeBuffer);
        }
        for (const QString &frame : qAsConst(whole))
            QVERIFY(frame.endsWith(QLatin1String("##")) && frame.size() <= Socket::MAX_FRAME_LENGTH);
    }

    void refusedConnectionIsConnectionError()
    {
        const ClosedPort closed;
        QVERIFY(closed.isValid());
        Socket socket(QStringLiteral("127.0.0.1"), closed.port(),
                      QuorinEnums::ConnectionTypeMonitor, nullptr);
        Recorder recorder(&socket);
        socket.openConnection();
        QTRY_COMPARE(recorder.connectionErrors, QList<int>{ Error::ErrorConnectionRefused });
        QVERIFY(recorder.communicationErrors.isEmpty());
        QCOMPARE(recorder.connectedCount, 0);
    }

    // The gateway closing an established connection is a communication error, reported
    // after a single disconnection.
    void remoteCloseIsCommunicationError()
    {
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeMonitor, nullptr);
        Recorder recorder(&socket);
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);
        QCOMPARE(recorder.connectedCount, 1);
        peer->disconnectFromHost();
        QTRY_COMPARE(recorder.communicationErrors, QList<int>{ Error::ErrorRemoteHostClosed });
        QTest::qWait(30);
        QVERIFY(recorder.connectionErrors.isEmpty());
        QCOMPARE(recorder.disconnectedCount, 1);
        QVERIFY(!socket.isConnected());
    }

    void trafficLog_data()
    {
        QTest::addColumn<int>("connectionType");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("text");

        const QString peer = QStringLiteral("127.0.0.1      ");
        QTest::newRow("monitor opening") << int(QuorinEnums::ConnectionTypeMonitor) << "*99*1##"
                                         << 0 << peer + "-MON Sent Q1:   *99*1##";
        QTest::newRow("command priority 1") << int(QuorinEnums::ConnectionTypeAction)
                                            << "*#18*51*54##" << 1
                                            << peer + "-ACT Sent Q2:   *#18*51*54##";
        QTest::newRow("status request") << int(QuorinEnums::ConnectionTypeAction) << "*#1*21##"
                                        << 2 << peer + "-ACT Sent Q3:   *#1*21##";
        QTest::newRow("notify") << int(QuorinEnums::ConnectionTypeNotify) << "*99*11##" << 0
                                << peer + "-NTY Sent Q1:   *99*11##";
        QTest::newRow("scenario tag is four wide") << int(QuorinEnums::ConnectionTypeScenario)
                                                   << "*99*9##" << 0
                                                   << peer + "-SS  Sent Q1:   *99*9##";
        // The password answer never appears in the log.
        QTest::newRow("password answer masked") << int(QuorinEnums::ConnectionTypeMonitor)
                                                << "*#25280520##" << 0
                                                << peer + "-MON Sent Q1:   *#********##";
    }

    void trafficLog()
    {
        QFETCH(int, connectionType);
        QFETCH(QString, frame);
        QFETCH(int, priority);
        QFETCH(QString, text);
        PhysicalLayer *layer = CommunicatorFactory::CreateTcpSocket(
                QStringLiteral("127.0.0.1"), m_server->serverPort(),
                QuorinEnums::ConnectionType(connectionType));
        QScopedPointer<PhysicalLayer> owner(layer);
        QTcpSocket *peer = connectPeer(layer);
        QVERIFY(peer);
        m_logTexts.clear();
        QVERIFY(layer->sendMessage(Message(frame, Message::Priority(priority))));
        QCOMPARE(m_logTexts, QStringList{ text });
        QVERIFY(!m_logTexts.first().contains(QLatin1String("25280520")));
    }

    void receivedFrameLog()
    {
        Socket socket(QStringLiteral("127.0.0.1"), m_server->serverPort(),
                      QuorinEnums::ConnectionTypeMonitor, nullptr);
        Recorder recorder(&socket);
        QTcpSocket *peer = connectPeer(&socket);
        QVERIFY(peer);
        m_logTexts.clear();
        peer->write("*1*1*21##");
        QTRY_COMPARE(recorder.frames.size(), 1);
        QCOMPARE(m_logTexts, QStringList{ "127.0.0.1      -MON Received:  *1*1*21##" });
    }
};

QTEST_GUILESS_MAIN(tst_Socket)
#include "tst_Socket.moc"
