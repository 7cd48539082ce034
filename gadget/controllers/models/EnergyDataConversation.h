#pragma once

#include "gadgets/Models/EnergyDataViewConfig.h"

#include <QDate>
#include <QObject>
#include <QPointer>

class QTimer;

namespace Kelvora {
namespace Gadgets {
class EnergyDataContainer;
}

namespace DeviceControl {
namespace Models {

/*
 * One energy-data request of a meter's data window: the answers still awaited (a set of
 * Response flags), the view the request was made for, the countdown of an annual
 * request (twelve month totals) and an answer time-out that restarts from the full
 * DATA_RESPONSE_TIMEOUT with every awaited answer.
 *
 * The window that asked is watched: once it is deleted (a favorite's data window goes
 * with its favorite) requestSender() is null, so a late answer is stored but shown
 * nowhere.
 *
 * Idle: nothing awaited, timer stopped. Awaiting: flags set, timer running. The last
 * awaited answer emits allResponsesReceived(); a time-out emits dataResponseTimedOut().
 */
class EnergyDataConversation : public QObject
{
    Q_OBJECT

public:
    static const int DATA_RESPONSE_TIMEOUT;
    static const int MONTHS_PER_YEAR;

    enum Response {
        ResponseCurrentDayTotal = 1,
        ResponseDayPerHour = 2,
        ResponseMonthTotal = 16,
        ResponseMonthPerDay = 32,
        ResponseMonthPerHour = 64,
        ResponseAnnual = 256
    };
    Q_ENUM(Response)

    explicit EnergyDataConversation(QObject *parent = nullptr);
    ~EnergyDataConversation() override;

    Gadgets::EnergyDataContainer *requestSender() const;
    void setRequestSender(Gadgets::EnergyDataContainer *sender);
    const Gadgets::Models::EnergyDataViewConfig &params() const { return m_params; }
    void setParams(const Gadgets::Models::EnergyDataViewConfig &params) { m_params = params; }

    void addResponseToReceive(Response response);
    // True when every bit of the response is awaited; for 0, when nothing is.
    bool shouldReceiveResponse(int response) const;
    bool shouldReceiveResponses() const;

    void markAnnualEnergyDataRequested(const QDate &start, const QDate &end);
    bool shouldReceiveAnnualEnergyData() const;
    int annualResponsesLeft() const { return m_annualResponsesLeft; }
    int annualResponsesReceived() const;
    QDate annualStartDate() const { return m_annualStartDate; }
    QDate annualEndDate() const { return m_annualEndDate; }

    // Starts (restarts) the answer time-out, or stops it.
    void markDataAsSentReceived(bool sent);
    void manageDataReceived();
    // Forgets every awaited answer without a signal.
    void clearResponsesToReceive();
    void markResponseReceived(int response);
    void markAnnualResponseReceived();

    int responsesToReceive() const { return m_responsesToReceive; }
    bool isTimerActive() const;
    QTimer *responseTimer() const { return m_responseTimer; }

Q_SIGNALS:
    void dataResponseTimedOut();
    void allResponsesReceived();

private:
    QPointer<Gadgets::EnergyDataContainer> m_requestSender;
    Gadgets::Models::EnergyDataViewConfig m_params;
    int m_annualResponsesLeft;
    QDate m_annualStartDate;
    QDate m_annualEndDate;
    int m_responsesToReceive;
    QTimer *m_responseTimer;
};

} // namespace Models
} // namespace DeviceControl
} // namespace Kelvora
