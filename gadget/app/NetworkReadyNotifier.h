#pragma once

#include <QObject>

namespace Kelvora {
namespace DeviceControl {

/*
 * Tells once when the system's network state is known, so that the first gateway
 * discovery goes out on a network that is up. updateConfigurations() asks Qt's network
 * information backend; when one loads and reports a known reachability, updateCompleted()
 * follows on the next turn of the event loop, or as soon as the backend learns it. Without
 * a backend (no network manager, as on build machines) updateCompleted() follows on the
 * next turn of the event loop. Each call of updateConfigurations() gives at most one
 * updateCompleted(). Nothing is sent to the network.
 */
class NetworkReadyNotifier : public QObject
{
    Q_OBJECT

public:
    // useSystemBackend false: never ask the system (tests, and runs that reach no network).
    explicit NetworkReadyNotifier(QObject *parent = nullptr, bool useSystemBackend = true);
    ~NetworkReadyNotifier() override;

    void updateConfigurations();
    bool isPending() const { return m_pending; }

Q_SIGNALS:
    void updateCompleted();

private Q_SLOTS:
    void complete();
    void onReachabilityChanged();

private:
    bool m_useSystemBackend;
    bool m_pending = false;
};

} // namespace DeviceControl
} // namespace Kelvora
