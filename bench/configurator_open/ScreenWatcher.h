#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct xcb_connection_t;

/*
 * Watches the X server from outside a program: when its top-level windows are mapped and
 * unmapped, when their pixels are drawn, and whether the program answers a window
 * manager's ping. Times are nanoseconds of the watcher's clock (see clock()).
 *
 * "Drawn": a grid of pixels of the window is no longer uniform (an undrawn window shows
 * the root's plain background) and reads the same on two polls in a row; the time is the
 * first of the two. "Answered": the program sent back a _NET_WM_PING that the watcher sent
 * to the window, so its event loop has run.
 */
class ScreenWatcher
{
public:
    ScreenWatcher();
    ~ScreenWatcher();
    ScreenWatcher(const ScreenWatcher &) = delete;
    ScreenWatcher &operator=(const ScreenWatcher &) = delete;

    bool isConnected() const { return m_connection != nullptr; }
    QSize screenSize() const { return m_screenSize; }
    const QElapsedTimer &clock() const { return m_clock; }
    qint64 now() const { return m_clock.nsecsElapsed(); }

    // Forgets the events seen so far.
    void reset();
    // What a top-level window is: its class (WM_CLASS, the program's) and its title.
    using WindowKind = std::function<bool(const QByteArray &windowClass, const QString &title)>;
    // The first top-level window of this kind mapped since the last reset, waiting up to
    // timeoutMs; 0 when none came.
    std::uint32_t waitForMap(const WindowKind &kind, int timeoutMs, qint64 *at);
    QByteArray windowClass(std::uint32_t window);
    QString title(std::uint32_t window);
    QSize size(std::uint32_t window);
    // Waits until the window is unmapped; false on time-out.
    bool waitForUnmap(std::uint32_t window, int timeoutMs, qint64 *at);
    bool waitUntilDrawn(std::uint32_t window, int timeoutMs, qint64 *at);
    bool waitForPingAnswer(std::uint32_t window, int timeoutMs, qint64 *at);
    // Asks the window's program to close the window, as a window manager's close button does.
    void askToClose(std::uint32_t window);

private:
    struct Event
    {
        int type = 0; // the X event code
        std::uint32_t window = 0;
        qint64 at = 0;
    };

    void readEvents(int waitMs);
    std::uint32_t atom(const char *name);
    QByteArray property(std::uint32_t window, std::uint32_t name, std::uint32_t type);
    bool sampleGrid(std::uint32_t window, std::vector<std::uint32_t> &pixels);

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    QSize m_screenSize;
    std::uint32_t m_protocols = 0;
    std::uint32_t m_ping = 0;
    std::uint32_t m_delete = 0;
    std::uint32_t m_netWmName = 0;
    std::uint32_t m_utf8String = 0;
    std::vector<Event> m_events;
    QElapsedTimer m_clock;
};
