#pragma once

#include <QObject>
#include <QTimer>

namespace Kelvora {
namespace Utilities {

/*
 * Follows whether a compositing manager runs on the application's X screen: it asks the
 * X server for the owner of the selection _NET_WM_CM_S<screen> when made and then at
 * every interval, and emits changed() when the answer turns. Off X11 it answers true
 * (the platform shows translucent windows itself) and never changes.
 */
class CompositingManagerWatcher : public QObject
{
    Q_OBJECT

public:
    static const int DEFAULT_INTERVAL = 1000; // milliseconds

    explicit CompositingManagerWatcher(QObject *parent = nullptr);

    bool runs() const { return m_runs; }
    void setInterval(int milliseconds);
    int interval() const { return m_timer.interval(); }

    // What the X server says now (true off X11).
    static bool askServer();

Q_SIGNALS:
    void changed(bool runs);

public Q_SLOTS:
    // Asks again at once (also done at every interval).
    void check();

private:
    QTimer m_timer;
    bool m_runs;
};

} // namespace Utilities
} // namespace Kelvora
