/*
 * Each request is answered through one flag, m_pending: updateConfigurations() sets it, and both
 * routes to an answer, a queued call or the backend's reachability signal, end in complete(),
 * which clears it. Calls made while it is set are dropped, since the answer still to come serves
 * them too.
 */
#include "gadget/app/NetworkReadyNotifier.h"

#include <QMetaObject>
#include <QNetworkInformation>

namespace Kelvora {
namespace DeviceControl {

NetworkReadyNotifier::NetworkReadyNotifier(QObject *parent, bool useSystemBackend)
    : QObject(parent)
    , m_useSystemBackend(useSystemBackend)
{
}

NetworkReadyNotifier::~NetworkReadyNotifier() = default;

void NetworkReadyNotifier::updateConfigurations()
{
    if (m_pending)
        return;
    m_pending = true;
    QNetworkInformation *information = nullptr;
    if (m_useSystemBackend && QNetworkInformation::loadDefaultBackend())
        information = QNetworkInformation::instance();
    if (information && information->reachability() == QNetworkInformation::Reachability::Unknown) {
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                &NetworkReadyNotifier::onReachabilityChanged, Qt::UniqueConnection);
        return;
    }
    // Queued even when the state is already known, so a caller may connect to updateCompleted()
    // after this call.
    QMetaObject::invokeMethod(this, &NetworkReadyNotifier::complete, Qt::QueuedConnection);
}

void NetworkReadyNotifier::onReachabilityChanged()
{
    QNetworkInformation *information = QNetworkInformation::instance();
    if (information && information->reachability() != QNetworkInformation::Reachability::Unknown) {
        // Disconnected first: a slot of updateCompleted() may ask again, and its new connection
        // must survive.
        disconnect(information, nullptr, this, nullptr);
        complete();
    }
}

void NetworkReadyNotifier::complete()
{
    if (!m_pending)
        return;
    m_pending = false;
    Q_EMIT updateCompleted();
}

} // namespace DeviceControl
} // namespace Kelvora
