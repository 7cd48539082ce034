/*
 * Tests the Ssdp discovery client, mostly without a network: FakeTransport keeps what the client
 * sends and plays answers back by emitting datagramReceived(). A test hands the transport over
 * with setTransport(), calls discover() and feeds in answers, which the client filters by content,
 * sender network and repetition before it emits discovered(). The answers are handled before
 * answer() returns, so the spies can be checked at once. Tests in which time plays no part use a
 * time-out of 60000 ms, far beyond their run. Only loopbackResponder() uses real UDP sockets.
 */
#include "ssdp/Ssdp.h"
#include "ssdp/UdpDatagramTransport.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

using namespace Kelvora::SSDP;

namespace {

// Records what the client sends and lets the test play the network's part.
class FakeTransport : public DatagramTransport
{
public:
    QList<QByteArray> sent;
    QList<Subnet> subnets{Subnet(QHostAddress(QStringLiteral("192.168.1.0")), 24),
                          Subnet(QHostAddress(QStringLiteral("127.0.0.0")), 8)};
    bool opened = false;

    bool open() override { opened = true; return true; }
    void close() override { opened = false; }
    bool isOpen() const override { return opened; }
    bool sendSearch(const QByteArray &datagram) override
    {
        // Sending counts as opening, so isOpen() is true after a search even if the client did not
        // call open() itself.
        opened = true;
        sent.append(datagram);
        return true;
    }
    QList<Subnet> localSubnets() const override { return subnets; }

    // Emits the signal in the caller's thread, so the client has dealt with the datagram when this
    // returns.
    void answer(const QByteArray &datagram, const QString &from)
    {
        Q_EMIT datagramReceived(datagram, QHostAddress(from));
    }
};

// Builds a complete answer. The codes are passed as text, not numbers, so that rows can also carry
// malformed ones such as "12a"; the target goes into both ST and USN.
QByteArray answerText(const QByteArray &fc, const QByteArray &uc,
                      const QByteArray &target = Ssdp::SEARCH_TARGET)
{
    return QByteArray("HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=1800\r\nEXT:\r\n"
           "LOCATION: http://192.168.1.20:80/description.xml\r\nST: " + target
            + "\r\nUSN: uuid:5b7c0d3e-0000-4000-8000-000000000001::" + target
            + "\r\nX-KELVORA-FC: " + fc + "\r\nX-KELVORA-UC: " + uc + "\r\n\r\n");
}

} // namespace

class tst_Ssdp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchRequest();
    void parseAnswer_data();
    void parseAnswer();
    void answers_data();
    void answers();
    void duplicatesOncePerDiscovery();
    void rememberedAnswersBounded_data();
    void rememberedAnswersBounded();
    void ignoredWhileNotRunning();
    void timeoutAndStop();
    void loopbackResponder();
};

void tst_Ssdp::searchRequest()
{
    const QByteArray request = Ssdp::searchRequest();
    QVERIFY(request.startsWith("M-SEARCH * HTTP/1.1\r\n"));
    // The line break at the start of the pattern makes sure that the header name begins a line.
    QVERIFY(request.contains("\r\nMAN: \"ssdp:discover\"\r\n"));
    QVERIFY(request.contains(QByteArray("\r\nST: " + Ssdp::SEARCH_TARGET + "\r\n")));
    QVERIFY(request.contains("\r\nMX: 2\r\n"));
    // The empty line that ends the header block.
    QVERIFY(request.endsWith("\r\n\r\n"));
}

// In the rejected rows fc and uc are fillers: parseAnswer() compares the codes only when valid is
// true.
void tst_Ssdp::parseAnswer_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("fc");
    QTest::addColumn<int>("uc");

    QTest::newRow("answer") << answerText("12", "345") << true << 12 << 345;
    QTest::newRow("bare line feeds") << answerText("7", "0").replace("\r\n", "\n") << true << 7 << 0;
    // Header names match in any case, and blanks around a value are dropped: "  3 " reads as 3.
    QTest::newRow("lower-case names")
            << QByteArray("HTTP/1.1 200 OK\r\nst: " + Ssdp::SEARCH_TARGET + "\r\nx-kelvora-fc:  3 \r\nx-kelvora-uc:4\r\n\r\n")
            << true << 3 << 4;
    QTest::newRow("other target") << answerText("12", "345", "upnp:rootdevice") << false << 0 << 0;
    QTest::newRow("no function code")
            << QByteArray("HTTP/1.1 200 OK\r\nST: " + Ssdp::SEARCH_TARGET + "\r\nX-KELVORA-UC: 4\r\n\r\n") << false << 0 << 0;
    QTest::newRow("no univocal code")
            << QByteArray("HTTP/1.1 200 OK\r\nST: " + Ssdp::SEARCH_TARGET + "\r\nX-KELVORA-FC: 4\r\n\r\n") << false << 0 << 0;
    QTest::newRow("negative code") << answerText("-1", "345") << false << 0 << 0;
    QTest::newRow("text code") << answerText("12a", "345") << false << 0 << 0;
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647, so the answer is
    // refused rather than given a wrapped code.
    QTest::newRow("code too large") << answerText("12", "99999999999") << false << 0 << 0;
    QTest::newRow("error status") << answerText("12", "345").replace("200 OK", "404 Not Found") << false << 0 << 0;
    // This carries the right ST header too, but opens with a request line instead of a status
    // line.
    QTest::newRow("a search request") << Ssdp::searchRequest() << false << 0 << 0;
    QTest::newRow("notify")
            << QByteArray("NOTIFY * HTTP/1.1\r\nNT: " + Ssdp::SEARCH_TARGET + "\r\nX-KELVORA-FC: 1\r\nX-KELVORA-UC: 2\r\n\r\n")
            << false << 0 << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    // The filler follows the blank line and leaves the headers intact, so size alone causes the
    // refusal.
    QTest::newRow("oversized") << QByteArray(answerText("1", "2") + QByteArray(9000, 'x')) << false << 0 << 0;
    // Padded to exactly MAXIMUM_ANSWER_SIZE bytes, which is still accepted; the next row adds one
    // byte and is refused, so the bound is inclusive.
    QTest::newRow("largest answer read")
            << QByteArray(answerText("1", "2") + QByteArray(Ssdp::MAXIMUM_ANSWER_SIZE - answerText("1", "2").size(), 'x'))
            << true << 1 << 2;
    QTest::newRow("one byte past the largest")
            << QByteArray(answerText("1", "2") + QByteArray(Ssdp::MAXIMUM_ANSWER_SIZE + 1 - answerText("1", "2").size(), 'x'))
            << false << 0 << 0;
    // Reading stops at the blank line, so codes in the body do not count.
    QTest::newRow("codes after the blank line")
            << QByteArray("HTTP/1.1 200 OK\r\nST: " + Ssdp::SEARCH_TARGET + "\r\n\r\nX-KELVORA-FC: 1\r\nX-KELVORA-UC: 2\r\n")
            << false << 0 << 0;
}

void tst_Ssdp::parseAnswer()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, valid);
    QFETCH(int, fc);
    QFETCH(int, uc);
    // Valid codes are not negative, so a code left unwritten would show up as -1 in the
    // comparison.
    int gotFc = -1;
    int gotUc = -1;
    QCOMPARE(Ssdp::parseAnswer(datagram, &gotFc, &gotUc), valid);
    if (valid) {
        QCOMPARE(gotFc, fc);
        QCOMPARE(gotUc, uc);
    }
}

void tst_Ssdp::answers_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("address");

    QTest::newRow("matching, local subnet") << answerText("12", "345") << "192.168.1.20" << true << "192.168.1.20";
    // An IPv4 address mapped into IPv6, as a dual-stack socket delivers it. It must match the IPv4
    // network and be reported in plain IPv4 form.
    QTest::newRow("mapped IPv4 sender") << answerText("12", "345") << "::ffff:192.168.1.21" << true << "192.168.1.21";
    QTest::newRow("loopback") << answerText("12", "345") << "127.0.0.1" << true << "127.0.0.1";
    QTest::newRow("off subnet") << answerText("12", "345") << "192.168.2.20" << false << "";
    QTest::newRow("public sender") << answerText("12", "345") << "203.0.113.5" << false << "";
    // The sender is local, so only the wrong target and the absent codes can keep this from being
    // reported.
    QTest::newRow("not an answer") << QByteArray("HTTP/1.1 200 OK\r\nST: upnp:rootdevice\r\n\r\n")
                                   << "192.168.1.20" << false << "";
}

void tst_Ssdp::answers()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, sender);
    QFETCH(bool, reported);
    QFETCH(QString, address);

    Ssdp ssdp(60000);
    // The test deletes no transport and goes on using the pointer, so it relies on the client to
    // keep the object alive and dispose of it.
    auto *transport = new FakeTransport;
    ssdp.setTransport(transport);
    QSignalSpy spy(&ssdp, &Ssdp::discovered);
    ssdp.discover();
    // No event loop runs in this test, so the timed resend cannot add a second datagram.
    QCOMPARE(transport->sent.size(), 1);
    QCOMPARE(transport->sent.first(), Ssdp::searchRequest());
    transport->answer(datagram, sender);
    QCOMPARE(spy.size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(spy.first().at(0).toInt(), 12);
        QCOMPARE(spy.first().at(1).toInt(), 345);
        QCOMPARE(spy.first().at(2).value<QHostAddress>(), QHostAddress(address));
    }
}

void tst_Ssdp::duplicatesOncePerDiscovery()
{
    Ssdp ssdp(60000);
    auto *transport = new FakeTransport;
    ssdp.setTransport(transport);
    QSignalSpy spy(&ssdp, &Ssdp::discovered);
    ssdp.discover();
    transport->answer(answerText("12", "345"), QStringLiteral("192.168.1.20"));
    transport->answer(answerText("12", "345"), QStringLiteral("192.168.1.20"));
    transport->answer(answerText("12", "346"), QStringLiteral("192.168.1.20"));
    transport->answer(answerText("12", "345"), QStringLiteral("192.168.1.22"));
    // The second answer repeats the first and is dropped. The third differs in its univocal code
    // and the fourth in its sender, so each counts as new: 1 + 1 + 1 = 3.
    QCOMPARE(spy.size(), 3);
    // A new discovery reports every gateway again.
    ssdp.discover();
    transport->answer(answerText("12", "345"), QStringLiteral("192.168.1.20"));
    QCOMPARE(spy.size(), 4);
    // One search for each of the two calls of discover(); the resend needs an event loop, which
    // does not run here.
    QCOMPARE(transport->sent.size(), 2);
}

// A flood of distinct answers is remembered only up to the bound: each is still reported,
// the repeat of a remembered one is not, and the set goes with the discovery.
void tst_Ssdp::rememberedAnswersBounded_data()
{
    QTest::addColumn<int>("distinct");
    QTest::addColumn<int>("remembered");
    const int bound = Ssdp::MAXIMUM_REMEMBERED_ANSWERS;
    // Pins the bound itself, since the rows below are derived from it and would follow any change
    // unnoticed.
    QCOMPARE(bound, 4096);
    QTest::newRow("a home") << 3 << 3;
    QTest::newRow("at the bound") << bound << bound;
    // With 4097 answers the last one is reported but not stored.
    QTest::newRow("past the bound") << bound + 1 << bound;
    QTest::newRow("flood") << 20 * bound << bound;
}

void tst_Ssdp::rememberedAnswersBounded()
{
    QFETCH(int, distinct);
    QFETCH(int, remembered);
    Ssdp ssdp(60000);
    auto *transport = new FakeTransport;
    ssdp.setTransport(transport);
    int reported = 0;
    // A counter is enough here, while a QSignalSpy would keep an argument list for each of up to
    // 81920 signals.
    connect(&ssdp, &Ssdp::discovered, this, [&reported] { ++reported; });
    ssdp.discover();
    for (int i = 0; i < distinct; ++i)
        transport->answer(answerText("12", QByteArray::number(i)), QStringLiteral("192.168.1.20"));
    // The univocal code i makes each answer distinct. Past the bound the set stops growing, yet
    // reporting goes on, so the two numbers part in the last two rows.
    QCOMPARE(ssdp.rememberedAnswerCount(), remembered);
    QCOMPARE(reported, distinct);
    // The first answer is remembered: its repeat is not reported again.
    transport->answer(answerText("12", "0"), QStringLiteral("192.168.1.20"));
    QCOMPARE(reported, distinct);
    ssdp.stop();
    QCOMPARE(ssdp.rememberedAnswerCount(), 0);
}

// One answer comes before the discovery starts and one after it stops. Both are well formed and
// from a local sender, so only the running state can hold them back.
void tst_Ssdp::ignoredWhileNotRunning()
{
    Ssdp ssdp(60000);
    auto *transport = new FakeTransport;
    ssdp.setTransport(transport);
    QSignalSpy spy(&ssdp, &Ssdp::discovered);
    transport->answer(answerText("12", "345"), QStringLiteral("192.168.1.20"));
    ssdp.discover();
    ssdp.stop();
    QVERIFY(!transport->isOpen());
    transport->answer(answerText("12", "345"), QStringLiteral("192.168.1.20"));
    QCOMPARE(spy.size(), 0);
    QVERIFY(transport->sent.size() == 1);
}

void tst_Ssdp::timeoutAndStop()
{
    Ssdp ssdp(300);
    auto *transport = new FakeTransport;
    ssdp.setTransport(transport);
    QSignalSpy timeouts(&ssdp, &Ssdp::timeoutExpired);
    ssdp.discover();
    QVERIFY(ssdp.isRunning());
    // wait() runs the event loop, without which the client's timer could not fire.
    QVERIFY(timeouts.wait(5000));
    QCOMPARE(timeouts.size(), 1);
    QVERIFY(!ssdp.isRunning());
    QVERIFY(!transport->isOpen());
    // The resend comes after the time-out here, so it is never sent.
    QCOMPARE(transport->sent.size(), 1);

    // A stopped discovery reports no time-out.
    ssdp.discover();
    ssdp.stop();
    // 500 ms outlast the 300 ms time-out, so a timer that survived stop() would fire in this span.
    QTest::qWait(500);
    QCOMPARE(timeouts.size(), 1);

    // A discovery restarted while running ends once, a time-out after the restart.
    ssdp.discover();
    ssdp.discover();
    QVERIFY(timeouts.wait(5000));
    // One time-out from the first discovery and one for the two calls of discover() just made.
    QCOMPARE(timeouts.size(), 2);
}

void tst_Ssdp::loopbackResponder()
{
    // A gateway of the test's own on the loopback address answers the real transport.
    QUdpSocket gateway;
    // Port 0 lets the system choose a free port; localPort() then tells the client's transport
    // where to send.
    QVERIFY(gateway.bind(QHostAddress::LocalHost, 0));
    QByteArray received;
    connect(&gateway, &QUdpSocket::readyRead, this, [&] {
        while (gateway.hasPendingDatagrams()) {
            // The answer goes straight back to the address and port the search came from, which is
            // where the client listens.
            const QNetworkDatagram request = gateway.receiveDatagram();
            received = request.data();
            gateway.writeDatagram(answerText("21", "654"), request.senderAddress(), request.senderPort());
        }
    });

    Ssdp ssdp(10000);
    auto *transport = new UdpDatagramTransport;
    transport->setTarget(QHostAddress::LocalHost, gateway.localPort());
    ssdp.setTransport(transport);
    QSignalSpy spy(&ssdp, &Ssdp::discovered);
    ssdp.discover();
    // Runs the event loop so that both sockets are served, and returns as soon as the first report
    // is in.
    QTRY_VERIFY_WITH_TIMEOUT(spy.size() >= 1, 10000);
    // A resent search may have overwritten received, but it has to carry the same text.
    QCOMPARE(received, Ssdp::searchRequest());
    QCOMPARE(spy.first().at(0).toInt(), 21);
    QCOMPARE(spy.first().at(1).toInt(), 654);
    QCOMPARE(spy.first().at(2).value<QHostAddress>(), QHostAddress(QHostAddress::LocalHost));
    ssdp.stop();
    QVERIFY(!transport->isOpen());
}

QTEST_MAIN(tst_Ssdp)
#include "tst_Ssdp.moc"
