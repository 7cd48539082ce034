/*
 * Keeps track of which answers a data request still waits for, as bits in a mask, and guards the
 * wait with a single-shot timer. A caller adds the expected answers, marks the request as sent to
 * start the timer, and reports each answer as it arrives; the last one stops the timer and raises
 * allResponsesReceived. Annual data is one bit backed by a countdown of twelve monthly answers. A
 * timeout is only signalled: the mask stays until it is cleared.
 */
#include "gadget/controllers/models/EnergyDataConversation.h"

#include "gadgets/EnergyDataContainer.h"

#include <QTimer>

namespace Kelvora {
namespace DeviceControl {
namespace Models {

const int EnergyDataConversation::DATA_RESPONSE_TIMEOUT = 20000;
const int EnergyDataConversation::MONTHS_PER_YEAR = 12;

EnergyDataConversation::EnergyDataConversation(QObject *parent)
    : QObject(parent)
    , m_annualResponsesLeft(0)
    , m_responsesToReceive(0)
    , m_responseTimer(new QTimer(this))
{
    // An answer wait of 20 s: a coarse timer would round it to whole seconds.
    m_responseTimer->setTimerType(Qt::PreciseTimer);
    m_responseTimer->setSingleShot(true);
    m_responseTimer->setInterval(DATA_RESPONSE_TIMEOUT);
    connect(m_responseTimer, &QTimer::timeout, this, &EnergyDataConversation::dataResponseTimedOut);
}

EnergyDataConversation::~EnergyDataConversation() = default;

Gadgets::EnergyDataContainer *EnergyDataConversation::requestSender() const
{
    return m_requestSender.data();
}

void EnergyDataConversation::setRequestSender(Gadgets::EnergyDataContainer *sender)
{
    m_requestSender = sender;
}

void EnergyDataConversation::addResponseToReceive(Response response)
{
    m_responsesToReceive |= int(response);
}

// Every bit asked for must be pending: with mask 5, asking for 1 is true and for 3 is false. Zero
// asks whether nothing is pending.
bool EnergyDataConversation::shouldReceiveResponse(int response) const
{
    if (response == 0)
        return m_responsesToReceive == 0;
    return (m_responsesToReceive & response) == response;
}

bool EnergyDataConversation::shouldReceiveResponses() const
{
    return m_responsesToReceive != 0;
}

// Sets the countdown but not the mask; ResponseAnnual must be added too, or the monthly answers
// are ignored.
void EnergyDataConversation::markAnnualEnergyDataRequested(const QDate &start, const QDate &end)
{
    m_annualResponsesLeft = MONTHS_PER_YEAR;
    m_annualStartDate = start;
    m_annualEndDate = end;
}

bool EnergyDataConversation::shouldReceiveAnnualEnergyData() const
{
    return shouldReceiveResponse(ResponseAnnual) && m_annualResponsesLeft >= 1;
}

// With 9 left it returns 3. It also returns 12 while no annual request is running, as the
// countdown is then 0.
int EnergyDataConversation::annualResponsesReceived() const
{
    return MONTHS_PER_YEAR - m_annualResponsesLeft;
}

void EnergyDataConversation::markDataAsSentReceived(bool sent)
{
    if (sent)
        m_responseTimer->start();
    else if (m_responseTimer->isActive())
        m_responseTimer->stop();
}

void EnergyDataConversation::manageDataReceived()
{
    markDataAsSentReceived(m_responsesToReceive != 0);
}

// Stops the timer through the empty mask, without emitting allResponsesReceived.
void EnergyDataConversation::clearResponsesToReceive()
{
    m_annualResponsesLeft = 0;
    m_annualStartDate = QDate();
    m_annualEndDate = QDate();
    m_responsesToReceive = 0;
    manageDataReceived();
}

void EnergyDataConversation::markResponseReceived(int response)
{
    m_responsesToReceive &= ~response;
    if (m_responsesToReceive == 0)
        Q_EMIT allResponsesReceived();
    // Reads the mask again after the signal, so if a directly connected slot has added new
    // answers, the timer is restarted, not stopped.
    manageDataReceived();
}

void EnergyDataConversation::markAnnualResponseReceived()
{
    if (!shouldReceiveAnnualEnergyData())
        return;
    --m_annualResponsesLeft;
    if (m_annualResponsesLeft == 0) {
        m_annualStartDate = QDate();
        m_annualEndDate = QDate();
        markResponseReceived(ResponseAnnual);
    } else {
        // Each month gets the full 20 seconds; the twelfth clears the annual bit instead.
        m_responseTimer->start();
    }
}

bool EnergyDataConversation::isTimerActive() const
{
    return m_responseTimer->isActive();
}

} // namespace Models
} // namespace DeviceControl
} // namespace Kelvora
