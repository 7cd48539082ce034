#pragma once

#include "ssdp/DatagramTransport.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

namespace Kelvora {
namespace SSDP {

/*
 * Finds gateways on the local network: sends an SSDP search request (M-SEARCH) for the
 * gateways' search target, repeats it a few times while the discovery runs, and reports
 * every gateway that answers, once per discovery, with the function code and univocal
 * code its answer carries (the answer format is in docs/discovery.md).
 *
 * A discovery ends either by stop(), silently, or when its time-out (the constructor's
 * argument, in milliseconds) has passed, with timeoutExpired(). discover() while one runs
 * starts it again from the beginning. Answers are accepted only from the networks of this
 * machine's interfaces; anything else is dropped with a warning line. A flood of distinct
 * answers cannot fill memory: at most MAXIMUM_REMEMBERED_ANSWERS are remembered.
 */
class Ssdp : public QObject
{
    Q_OBJECT

public:
    // The search target that gateways answer to.
    static const QByteArray SEARCH_TARGET;
    // The answer headers that carry the gateway's codes (decimal numbers).
    static const QByteArray FUNCTION_CODE_HEADER;
    static const QByteArray UNIVOCAL_CODE_HEADER;
    // The MX value of the search request: how many seconds a gateway may wait to answer.
    static const int MAXIMUM_WAIT_SECONDS;
    // When the request goes out, in milliseconds after the discovery began.
    static const QList<int> SEND_SCHEDULE;
    // Longer datagrams are not read as answers.
    static const int MAXIMUM_ANSWER_SIZE;
    // Most distinct answers remembered within one discovery (to report each once);
    // answers past it are still reported, but may be reported again.
    static const int MAXIMUM_REMEMBERED_ANSWERS;

    // timeout: how long one discovery runs, in milliseconds.
    explicit Ssdp(int timeout, QObject *parent = nullptr);
    ~Ssdp() override;

    int timeout() const { return m_timeout; }
    bool isRunning() const;
    // Distinct answers remembered by the running discovery.
    int rememberedAnswerCount() const { return int(m_answered.size()); }

    // Replaces the transport (the client owns it); the running discovery is stopped.
    void setTransport(DatagramTransport *transport);
    DatagramTransport *transport() const { return m_transport; }

    // Starts a discovery, or starts the running one again.
    void discover();
    // Ends the running discovery; no timeoutExpired() follows for it.
    void stop();

    // The search request as it is sent.
    static QByteArray searchRequest();
    // Reads an answer: true and both codes when the datagram is an SSDP answer
    // (status 200) for SEARCH_TARGET that carries both codes.
    static bool parseAnswer(const QByteArray &datagram, int *functionCode, int *univocalCode);
    // True when the address lies in one of the subnets (IPv4-mapped IPv6 addresses are
    // taken as IPv4).
    static bool isInSubnets(const QHostAddress &address, const QList<DatagramTransport::Subnet> &subnets);

Q_SIGNALS:
    void discovered(int functionCode, int univocalCode, QHostAddress deviceAddress);
    void timeoutExpired();

private Q_SLOTS:
    void onDatagramReceived(const QByteArray &datagram, const QHostAddress &sender);
    void onSendTick();
    void onTimeout();

private:
    void finish();

    int m_timeout;
    DatagramTransport *m_transport = nullptr;
    QTimer m_sendTimer;
    QTimer m_timeoutTimer;
    int m_sendsDone = 0;
    QSet<QString> m_answered;
    bool m_hasWarnedOfAnswerFlood = false;
    QList<DatagramTransport::Subnet> m_subnets;
};

} // namespace SSDP
} // namespace Kelvora
