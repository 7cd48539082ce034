// Rules of the discovery client's answers. The input is a list of datagrams, each
// preceded by one byte that picks the sender (and may start a new discovery), the list
// after a first byte that picks this machine's networks; datagrams are separated by
// "\n#\n". Any datagram leaves the client whole; an accepted one carries two codes that
// the datagram spells in its code headers, comes from a network of this machine as an
// IPv4 (or IPv6) address, is reported once per discovery and again after a new one;
// the same datagram from a sender outside those networks, or grown beyond the size
// bound, is never reported.

#include "FuzzCheck.h"

#include "ssdp/Ssdp.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QSet>

using namespace Kelvora::SSDP;

namespace {

// Sends nothing. checkFuzzInput() plays the network by emitting datagramReceived() on it.
class FuzzTransport : public DatagramTransport
{
public:
    // Filled from the first input byte before the discovery starts and left unchanged for the rest
    // of the input.
    QList<Subnet> subnets;
    bool opened = false;

    bool open() override { opened = true; return true; }
    void close() override { opened = false; }
    bool isOpen() const override { return opened; }
    // Marks the transport open, so that the final check after stop() can tell whether it was
    // closed.
    bool sendSearch(const QByteArray &) override { opened = true; return true; }
    QList<Subnet> localSubnets() const override { return subnets; }
};

// The arguments of one discovered() signal, kept for comparison with the parsed datagram.
struct Report
{
    int functionCode;
    int univocalCode;
    QHostAddress address;
};

const QList<DatagramTransport::Subnet> &allSubnets()
{
    static const QList<DatagramTransport::Subnet> subnets{
            {QHostAddress(QStringLiteral("192.168.1.0")), 24},
            {QHostAddress(QStringLiteral("127.0.0.0")), 8},
            {QHostAddress(QStringLiteral("10.0.0.0")), 8},
            {QHostAddress(QStringLiteral("fe80::")), 64},
            {QHostAddress(QStringLiteral("0.0.0.0")), 0},
    };
    return subnets;
}

// Senders, some inside some of the networks above, some inside none of them.
const QList<QHostAddress> &senders()
{
    // There are 16 entries, a divisor of 128, so the top bit of the selector does not affect the
    // choice: 0x81 starts a new discovery and still picks entry 1. Another list length would tie
    // the two together.
    static const QList<QHostAddress> addresses{
            QHostAddress(QStringLiteral("192.168.1.20")),
            QHostAddress(QStringLiteral("::ffff:192.168.1.21")),
            QHostAddress(QStringLiteral("192.168.2.20")),
            QHostAddress(QStringLiteral("127.0.0.1")),
            QHostAddress(QStringLiteral("10.1.2.3")),
            QHostAddress(QStringLiteral("::ffff:10.1.2.3")),
            QHostAddress(QStringLiteral("fe80::1")),
            QHostAddress(QStringLiteral("2001:db8::1")),
            QHostAddress(QStringLiteral("8.8.4.4")),
            QHostAddress(QStringLiteral("255.255.255.255")),
            QHostAddress(QStringLiteral("0.0.0.0")),
            QHostAddress(QStringLiteral("::")),
            QHostAddress(QStringLiteral("::1")),
            QHostAddress(),
            QHostAddress(QStringLiteral("192.168.1.255")),
            QHostAddress(QStringLiteral("::ffff:8.8.4.4")),
    };
    return addresses;
}

// Outside every network of allSubnets() but the catch-all one.
const QHostAddress &foreignSender()
{
    static const QHostAddress address(QStringLiteral("203.0.113.7"));
    return address;
}

QHostAddress plain(const QHostAddress &address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4) : address;
}

// The checker's own statement of the network rule, against which the client is measured. The
// address is made plain first, because a mapped one would not match an IPv4 network; a null
// address is inside none.
bool insideOne(const QHostAddress &address, const QList<DatagramTransport::Subnet> &subnets)
{
    const QHostAddress a = plain(address);
    if (a.isNull())
        return false;
    for (const DatagramTransport::Subnet &subnet : subnets) {
        if (a.isInSubnet(subnet.first, subnet.second))
            return true;
    }
    return false;
}

// True when some header line of the datagram, before the first empty one, names the
// header and carries the decimal number, in digits only.
bool spells(const QByteArray &datagram, const QByteArray &header, int code)
{
    const QList<QByteArray> lines = datagram.split('\n');
    // Starts at 1 to pass over the status line.
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty())
            return false;
        const int colon = line.indexOf(':');
        // The name found is turned to upper case, so the header argument has to be upper case
        // already. A line without a colon, or with nothing before it, is skipped.
        if (colon <= 0 || line.left(colon).trimmed().toUpper() != header)
            continue;
        const QByteArray value = line.mid(colon + 1).trimmed();
        bool digits = !value.isEmpty();
        for (char c : value)
            digits = digits && c >= '0' && c <= '9';
        bool ok = false;
        // The digits test comes first because toLongLong() would also take a sign, as in "+12". If
        // the header occurs more than once, one line with the right number is enough.
        if (digits && value.toLongLong(&ok) == code && ok)
            return true;
    }
    return false;
}

// Keeps empty pieces and returns at least one record: "a\n#\n\n#\nb" gives "a", an empty record
// and "b".
QList<QByteArray> splitRecords(const QByteArray &data)
{
    static const QByteArray separator("\n#\n");
    QList<QByteArray> records;
    qsizetype from = 0;
    for (qsizetype at = data.indexOf(separator); at >= 0; at = data.indexOf(separator, from)) {
        records.append(data.mid(from, at - from));
        from = at + separator.size();
    }
    records.append(data.mid(from));
    return records;
}

// Percent-encodes control and binary bytes but leaves line breaks readable, so a failing datagram
// can be read in the message.
QString describe(const QByteArray &datagram, const QHostAddress &sender)
{
    return sender.toString() + QStringLiteral(": ") + QString::fromLatin1(datagram.toPercentEncoding(" :/\r\n"));
}

} // namespace

// Predicts for each record, from parseAnswer(), the sender's network and the keys seen so far,
// whether the client must report it, then delivers it and compares.
void checkFuzzInput(const QByteArray &input)
{
    // Static because QCoreApplication keeps referring to argc and argv for its whole life, and it
    // is created once for however many inputs the process checks.
    static int argc = 1;
    static char name[] = "fuzz_ssdp_answer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *application =
            QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(application)

    if (input.isEmpty())
        return;
    auto *transport = new FuzzTransport;
    const quint8 networks = quint8(input.at(0));
    for (int i = 0; i < allSubnets().size(); ++i) {
        if (networks & (1u << i))
            transport->subnets.append(allSubnets().at(i));
    }
    const bool foreignIsLocal = insideOne(foreignSender(), transport->subnets);

    // No event loop runs in this function, so the time-out cannot end the discovery between two
    // records.
    Ssdp ssdp(60000);
    ssdp.setTransport(transport);
    QList<Report> reports;
    QObject::connect(&ssdp, &Ssdp::discovered, [&reports](int fc, int uc, const QHostAddress &address) {
        reports.append({fc, uc, address});
    });
    ssdp.discover();
    if (!ssdp.isRunning())
        fuzzCheckFailed("discovery not running", QString());

    // The checker's model of what the client remembers in the current discovery; it has to be
    // cleared whenever discover() is called again.
    QSet<QString> reported;
    const QList<QByteArray> records = splitRecords(input.mid(1));
    for (const QByteArray &record : records) {
        // Without a first byte there is no selector to read.
        if (record.isEmpty())
            continue;
        const quint8 selector = quint8(record.at(0));
        if (selector & 0x80) {
            ssdp.discover();
            reported.clear();
        }
        const QHostAddress sender = senders().at(selector % senders().size());
        const QByteArray datagram = record.mid(1);

        int fc = -1;
        int uc = -1;
        const bool parsed = Ssdp::parseAnswer(datagram, &fc, &uc);
        int again[2] = {-1, -1};
        // The result may depend on the datagram alone, so a second reading has to agree in verdict
        // and codes.
        if (Ssdp::parseAnswer(datagram, &again[0], &again[1]) != parsed || (parsed && (again[0] != fc || again[1] != uc)))
            fuzzCheckFailed("answer read twice, not the same", describe(datagram, sender));
        if (parsed && (datagram.size() > Ssdp::MAXIMUM_ANSWER_SIZE || fc < 0 || uc < 0
                       || !spells(datagram, Ssdp::FUNCTION_CODE_HEADER, fc)
                       || !spells(datagram, Ssdp::UNIVOCAL_CODE_HEADER, uc)))
            fuzzCheckFailed("accepted answer with codes it does not carry", describe(datagram, sender));

        // The same datagram grown beyond the bound, and from a foreign sender.
        const QByteArray grown = datagram + "\r\n\r\n"
                + QByteArray(qMax(1, Ssdp::MAXIMUM_ANSWER_SIZE - int(datagram.size())), 'x');
        // Four bytes of line breaks plus the filler bring a shorter datagram to
        // MAXIMUM_ANSWER_SIZE + 4; one already at or over the bound still gets one filler byte.
        if (Ssdp::parseAnswer(grown, nullptr, nullptr))
            fuzzCheckFailed("datagram over the size bound accepted", describe(datagram, sender));
        // Delivered before the unaltered datagram: once that has been reported, a wrongly accepted
        // grown copy would be dropped as a repeat and pass unnoticed.
        Q_EMIT transport->datagramReceived(grown, sender);
        if (!reports.isEmpty())
            fuzzCheckFailed("datagram over the size bound reported", describe(datagram, sender));
        if (!foreignIsLocal) {
            Q_EMIT transport->datagramReceived(datagram, foreignSender());
            if (!reports.isEmpty())
                fuzzCheckFailed("answer from a foreign network reported", describe(datagram, foreignSender()));
        }

        Q_EMIT transport->datagramReceived(datagram, sender);
        const bool local = insideOne(sender, transport->subnets);
        const QString key = QString::number(fc) + QLatin1Char('/') + QString::number(uc) + QLatin1Char('@')
                + plain(sender).toString();
        // Exactly one report is due for a readable answer from a local sender whose key is new;
        // otherwise none.
        const int expected = parsed && local && !reported.contains(key) ? 1 : 0;
        if (reports.size() != expected)
            fuzzCheckFailed(expected ? "answer not reported" : "answer reported that should not be",
                            describe(datagram, sender));
        if (expected) {
            const Report &report = reports.first();
            if (report.functionCode != fc || report.univocalCode != uc)
                fuzzCheckFailed("reported codes differ from the answer's", describe(datagram, sender));
            if (report.address != plain(sender) || !insideOne(report.address, transport->subnets))
                fuzzCheckFailed("reported address not the local sender's", describe(datagram, sender));
            if (reported.contains(key))
                fuzzCheckFailed("answer reported twice in one discovery", describe(datagram, sender));
            reported.insert(key);
        }
        // Emptied for the next record, whose first checks expect no reports at all.
        reports.clear();
    }
    ssdp.stop();
    if (ssdp.isRunning() || transport->isOpen())
        fuzzCheckFailed("stopped discovery still running", QString());
}
