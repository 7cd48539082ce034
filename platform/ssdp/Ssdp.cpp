/*
 * Runs a gateway discovery on two single-shot timers: one spaces out the search requests, the
 * other bounds the whole run and alone defines whether it is running. discover() resets the state,
 * starts the time-out and sends the first request through onSendTick(), which arms itself for the
 * next. Datagrams come back from the transport into onDatagramReceived(), which parses them,
 * checks the sender's network, drops repeats and emits discovered(). The run ends through stop()
 * or onTimeout(), and both close the transport.
 */
#include "ssdp/Ssdp.h"

#include "log/Logger.h"
#include "ssdp/UdpDatagramTransport.h"

#include <QList>

#include <limits>

namespace Kelvora {
namespace SSDP {

const QByteArray Ssdp::SEARCH_TARGET("urn:kelvora-com:device:QuorinGateway:1");
// parseAnswer() upper-cases header names before comparing, so these two names must be in upper
// case to match.
const QByteArray Ssdp::FUNCTION_CODE_HEADER("X-KELVORA-FC");
const QByteArray Ssdp::UNIVOCAL_CODE_HEADER("X-KELVORA-UC");
const int Ssdp::MAXIMUM_WAIT_SECONDS = 2;
// Must ascend, as onSendTick() waits for the differences: 1000, then 2000. The first entry is only
// a base, since discover() sends at once.
const QList<int> Ssdp::SEND_SCHEDULE = {0, 1000, 3000};
const int Ssdp::MAXIMUM_ANSWER_SIZE = 8192;
const int Ssdp::MAXIMUM_REMEMBERED_ANSWERS = 4096;

namespace {

bool readCode(const QByteArray &text, int *code)
{
    // Ten digits are enough for the largest int, 2147483647; 2147483648 passes here but fails the
    // range check below. *code is written only on success.
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (char c : text) {
        // Digits only, so a sign or inner space that toLongLong() might accept is refused.
        if (c < '0' || c > '9')
            return false;
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<int>::max())
        return false;
    *code = int(value);
    return true;
}

} // namespace

Ssdp::Ssdp(int timeout, QObject *parent)
    : QObject(parent)
    , m_timeout(timeout)
{
    m_sendTimer.setSingleShot(true);
    m_timeoutTimer.setSingleShot(true);
    connect(&m_sendTimer, &QTimer::timeout, this, &Ssdp::onSendTick);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &Ssdp::onTimeout);
    setTransport(new UdpDatagramTransport);
}

Ssdp::~Ssdp()
{
    m_sendTimer.stop();
    m_timeoutTimer.stop();
    // setTransport() left it without a parent, so nothing else deletes it.
    delete m_transport;
}

bool Ssdp::isRunning() const
{
    return m_timeoutTimer.isActive();
}

void Ssdp::setTransport(DatagramTransport *transport)
{
    // Without this test, setting the current transport again would delete it and then keep the
    // dangling pointer.
    if (transport == m_transport)
        return;
    stop();
    delete m_transport;
    m_transport = transport;
    if (m_transport) {
        // A QObject parent would delete the transport a second time, so ownership is taken from
        // it.
        m_transport->setParent(nullptr);
        connect(m_transport, &DatagramTransport::datagramReceived, this, &Ssdp::onDatagramReceived);
    }
}

void Ssdp::discover()
{
    m_sendTimer.stop();
    m_answered = QSet<QString>();
    m_hasWarnedOfAnswerFlood = false;
    m_sendsDone = 0;
    // Started before onSendTick(), which does nothing unless isRunning(). Without a transport the
    // discovery still runs out and ends with timeoutExpired().
    m_timeoutTimer.start(qMax(0, m_timeout));
    if (!m_transport)
        return;
    // Read once per discovery; a network that comes up later counts from the next discover().
    m_subnets = m_transport->localSubnets();
    onSendTick();
}

void Ssdp::stop()
{
    m_sendTimer.stop();
    m_timeoutTimer.stop();
    m_answered = QSet<QString>();
    if (m_transport)
        m_transport->close();
}

void Ssdp::finish()
{
    // The time-out timer needs no stopping here: it is single-shot and has just fired.
    m_sendTimer.stop();
    m_answered = QSet<QString>();
    if (m_transport)
        m_transport->close();
}

void Ssdp::onSendTick()
{
    if (!isRunning() || !m_transport)
        return;
    if (m_sendsDone < SEND_SCHEDULE.size()) {
        m_transport->sendSearch(searchRequest());
        // Counted whatever sendSearch() returns, so a failed send is not retried before the next
        // scheduled one.
        ++m_sendsDone;
    }
    if (m_sendsDone < SEND_SCHEDULE.size()) {
        const int delay = SEND_SCHEDULE.at(m_sendsDone) - SEND_SCHEDULE.at(m_sendsDone - 1);
        const int left = m_timeoutTimer.remainingTime();
        // A request due at or after the time-out is not scheduled. With a 2000 ms time-out,
        // requests go out at 0 and 1000; the third would need 2000 ms more with about 1000 left.
        if (left < 0 || delay < left)
            m_sendTimer.start(delay);
    }
}

void Ssdp::onTimeout()
{
    // Clean up before the signal: a slot may call discover() at once, and finishing afterwards
    // would close the transport under the new run.
    finish();
    Q_EMIT timeoutExpired();
}

void Ssdp::onDatagramReceived(const QByteArray &datagram, const QHostAddress &sender)
{
    if (!isRunning())
        return;
    int functionCode = 0;
    int univocalCode = 0;
    // Parsing comes before the network check, so unrelated datagrams are dropped without a warning
    // line.
    if (!parseAnswer(datagram, &functionCode, &univocalCode))
        return;
    if (!isInSubnets(sender, m_subnets)) {
        Log::Logger(1) << "SSDP: answer from " << sender.toString()
                       << " ignored: not in a network of this machine";
        return;
    }
    bool isIpv4 = false;
    const quint32 ipv4 = sender.toIPv4Address(&isIpv4);
    const QHostAddress address = isIpv4 ? QHostAddress(ipv4) : sender;
    const QString key = QString::number(functionCode) + QLatin1Char('/') + QString::number(univocalCode)
            + QLatin1Char('@') + address.toString();
    if (m_answered.contains(key))
        return;
    if (m_answered.size() < MAXIMUM_REMEMBERED_ANSWERS) {
        m_answered.insert(key);
    } else if (!m_hasWarnedOfAnswerFlood) {
        // Keeps the warning to one per discovery, or the flood would move into the log.
        m_hasWarnedOfAnswerFlood = true;
        Log::Logger(1) << "SSDP: more than" << MAXIMUM_REMEMBERED_ANSWERS
                       << "distinct answers in one discovery; the next ones are not remembered";
    }
    // Emitted last, with the key already stored, so a slot may call stop() or discover() without
    // upsetting this method.
    Q_EMIT discovered(functionCode, univocalCode, address);
}

QByteArray Ssdp::searchRequest()
{
    return QByteArrayLiteral("M-SEARCH * HTTP/1.1\r\n"
                             "HOST: 239.255.255.250:1900\r\n"
                             "MAN: \"ssdp:discover\"\r\n")
            + "MX: " + QByteArray::number(MAXIMUM_WAIT_SECONDS) + "\r\n"
            + "ST: " + SEARCH_TARGET + "\r\n\r\n";
}

bool Ssdp::parseAnswer(const QByteArray &datagram, int *functionCode, int *univocalCode)
{
    if (datagram.isEmpty() || datagram.size() > MAXIMUM_ANSWER_SIZE)
        return false;
    // Splitting at the line feed and trimming the carriage return accepts both line endings.
    const QList<QByteArray> lines = datagram.split('\n');
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    // "HTTP/1.1 200 OK" splits into three parts, of which the first two are checked; two spaces
    // before 200 would make the second part empty and fail.
    if (status.size() < 2 || !status.at(0).startsWith("HTTP/1.") || status.at(1) != "200")
        return false;
    bool hasTarget = false;
    bool hasFunctionCode = false;
    bool hasUnivocalCode = false;
    int fc = 0;
    int uc = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty())
            break;
        const int colon = line.indexOf(':');
        // Skips lines with no colon or nothing before it.
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toUpper();
        // Cut at the first colon only, so the colons inside the search target stay in the value.
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "ST")
            hasTarget = value == SEARCH_TARGET;
        else if (name == FUNCTION_CODE_HEADER)
            hasFunctionCode = readCode(value, &fc);
        else if (name == UNIVOCAL_CODE_HEADER)
            hasUnivocalCode = readCode(value, &uc);
    }
    if (!hasTarget || !hasFunctionCode || !hasUnivocalCode)
        return false;
    // Outputs are written only once everything has been found, so a refused datagram leaves them
    // unchanged; either pointer may be null.
    if (functionCode)
        *functionCode = fc;
    if (univocalCode)
        *univocalCode = uc;
    return true;
}

bool Ssdp::isInSubnets(const QHostAddress &address, const QList<DatagramTransport::Subnet> &subnets)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    // isInSubnet() does not match addresses of different protocols, so a mapped address must
    // become IPv4 to match an IPv4 subnet.
    const QHostAddress plain = isIpv4 ? QHostAddress(ipv4) : address;
    if (plain.isNull())
        return false;
    for (const DatagramTransport::Subnet &subnet : subnets) {
        if (plain.isInSubnet(subnet.first, subnet.second))
            return true;
    }
    return false;
}

} // namespace SSDP
} // namespace Kelvora
