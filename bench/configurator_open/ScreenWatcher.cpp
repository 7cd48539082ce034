/*
 * Follows other programs' windows over its own XCB connection, polled from the calling thread.
 * readEvents() drains the connection into m_events, stamping maps, unmaps and ping answers with
 * the watcher's clock, and the event waits search that list until a match or their deadline.
 * Matches stay in the list, so waitForMap() and waitForUnmap() also find events that came before
 * the call, back to the last reset(). waitUntilDrawn() instead compares pixels read from the
 * window. Without a connection the waits fail at once.
 */
#include "ScreenWatcher.h"

#include <QList>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>

namespace {

const int GRID_COLUMNS = 12;
const int GRID_ROWS = 8;

} // namespace

ScreenWatcher::ScreenWatcher()
{
    // Started before anything can fail, so now() is valid even on a watcher that never connected.
    m_clock.start();
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect() reports failure through an error state on a non-null connection, which still
    // has to be released.
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return;
    }
    // Set only once a screen is found, so a non-null m_connection implies a valid root and screen
    // size.
    m_connection = connection;
    m_root = screens.data->root;
    m_screenSize = QSize(screens.data->width_in_pixels, screens.data->height_in_pixels);
    // Structure notify too: a program answers a ping to the root with that mask.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Substructure notify on the root reports its direct children only, which limits the recorded
    // maps and unmaps to top-level windows.
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    m_protocols = atom("WM_PROTOCOLS");
    m_ping = atom("_NET_WM_PING");
    m_delete = atom("WM_DELETE_WINDOW");
    m_netWmName = atom("_NET_WM_NAME");
    m_utf8String = atom("UTF8_STRING");
    xcb_flush(m_connection);
}

ScreenWatcher::~ScreenWatcher()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

std::uint32_t ScreenWatcher::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const std::uint32_t value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

void ScreenWatcher::reset()
{
    // Drains what has already arrived before clearing; otherwise those old events would be
    // recorded after the reset.
    readEvents(0);
    m_events.clear();
}

// Sleeps at most waitMs for the socket, then takes whatever is there without blocking. Events that
// xcb queued while waiting for a reply don't wake the poll, but the drain below still finds them.
void ScreenWatcher::readEvents(int waitMs)
{
    if (!m_connection)
        return;
    pollfd descriptor { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    if (waitMs > 0)
        ::poll(&descriptor, 1, waitMs);
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The top bit marks events sent by another client. A ping answer arrives as 161, and 161 &
        // 0x7f gives 33, XCB_CLIENT_MESSAGE.
        const int type = event->response_type & 0x7f;
        Event seen;
        seen.type = type;
        // This is the time of reading, not the server's, so a late call to readEvents() makes the
        // event look later.
        seen.at = now();
        if (type == XCB_MAP_NOTIFY) {
            seen.window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            m_events.push_back(seen);
        } else if (type == XCB_UNMAP_NOTIFY) {
            seen.window = reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window;
            m_events.push_back(seen);
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (message->type == m_protocols && message->format == 32
                && message->data.data32[0] == m_ping) {
                // An answer is addressed to the root, so the window comes from the data word that
                // waitForPingAnswer() filled in.
                seen.window = message->data.data32[2];
                m_events.push_back(seen);
            }
        }
        std::free(event);
    }
}

QByteArray ScreenWatcher::property(std::uint32_t window, std::uint32_t name, std::uint32_t type)
{
    // The length counts 4-byte units, so at most 4096 bytes are read. A missing property, another
    // type or a vanished window gives an empty array.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply && reply->format == 8)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

QByteArray ScreenWatcher::windowClass(std::uint32_t window)
{
    // WM_CLASS holds the instance name and then the class, each ended by a NUL.
    const QList<QByteArray> names = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    // "app\0App\0" splits into "app", "App" and "", so index 1 is the class; value() gives an
    // empty array when there is none.
    return names.value(1);
}

QString ScreenWatcher::title(std::uint32_t window)
{
    const QByteArray name = property(window, m_netWmName, m_utf8String);
    if (!name.isEmpty())
        return QString::fromUtf8(name);
    return QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}

QSize ScreenWatcher::size(std::uint32_t window)
{
    xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    const QSize result = geometry ? QSize(geometry->width, geometry->height) : QSize();
    std::free(geometry);
    return result;
}

std::uint32_t ScreenWatcher::waitForMap(const WindowKind &kind, int timeoutMs, qint64 *at)
{
    // Widened before multiplying: 30000 ms is 30,000,000,000 ns, too large for 32 bits.
    const qint64 deadline = now() + qint64(timeoutMs) * 1000000;
    // An index stays valid when readEvents() grows the vector, and it lets each event be tested
    // just once, with the class and title the window has at that moment.
    size_t looked = 0;
    while (m_connection) {
        for (; looked < m_events.size(); ++looked) {
            const Event event = m_events[looked];
            if (event.type != XCB_MAP_NOTIFY)
                continue;
            if (kind(windowClass(event.window), title(event.window))) {
                *at = event.at;
                return event.window;
            }
        }
        // Checked after the scan, so even a zero time-out considers the events already recorded.
        if (now() >= deadline)
            return 0;
        readEvents(1);
    }
    return 0;
}

bool ScreenWatcher::waitForUnmap(std::uint32_t window, int timeoutMs, qint64 *at)
{
    const qint64 deadline = now() + qint64(timeoutMs) * 1000000;
    while (m_connection) {
        // Scans from the start each time, so the result is the window's first unmap since the
        // reset.
        for (const Event &event : m_events) {
            if (event.type == XCB_UNMAP_NOTIFY && event.window == window) {
                *at = event.at;
                return true;
            }
        }
        if (now() >= deadline)
            return false;
        readEvents(1);
    }
    return false;
}

bool ScreenWatcher::sampleGrid(std::uint32_t window, std::vector<std::uint32_t> &pixels)
{
    xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!geometry)
        return false;
    const int width = geometry->width;
    const int height = geometry->height;
    std::free(geometry);
    // All 96 requests go out before the first reply is read, which saves a round trip per pixel
    // and keeps the samples close in time.
    std::vector<xcb_get_image_cookie_t> cookies;
    for (int row = 0; row < GRID_ROWS; ++row) {
        for (int column = 0; column < GRID_COLUMNS; ++column) {
            // Takes the centre of each cell: for a width of 950, column 0 gives 39 and column 11
            // gives 910, so the points stay inside the window.
            const int x = (2 * column + 1) * width / (2 * GRID_COLUMNS);
            const int y = (2 * row + 1) * height / (2 * GRID_ROWS);
            cookies.push_back(xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x),
                                            std::int16_t(y), 1, 1, ~0u));
        }
    }
    pixels.clear();
    bool complete = true;
    for (const xcb_get_image_cookie_t &cookie : cookies) {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(m_connection, cookie, nullptr);
        // A failed read only marks the sample incomplete; the loop goes on so that every cookie's
        // reply is collected and freed.
        if (!reply || xcb_get_image_data_length(reply) < 4) {
            complete = false;
        } else {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, xcb_get_image_data(reply), 4);
            // Drops the top byte so that only the low 24 bits take part in the comparison.
            pixels.push_back(pixel & 0xffffffu);
        }
        std::free(reply);
    }
    return complete;
}

bool ScreenWatcher::waitUntilDrawn(std::uint32_t window, int timeoutMs, qint64 *at)
{
    const qint64 deadline = now() + qint64(timeoutMs) * 1000000;
    std::vector<std::uint32_t> previous;
    qint64 previousAt = -1;
    std::vector<std::uint32_t> pixels;
    while (m_connection && now() < deadline) {
        // Taken before sampling, so the round trips of the sample aren't added to the reported
        // time.
        const qint64 polled = now();
        const bool complete = sampleGrid(window, pixels);
        bool uniform = true;
        for (std::uint32_t pixel : pixels)
            uniform = uniform && pixel == pixels.front();
        // After a failed geometry request pixels still holds the older sample, so complete must be
        // tested too.
        if (complete && !uniform) {
            // With samples at 10 ms uniform, 12 ms drawn and 14 ms identical, the result is 12 ms.
            if (previousAt >= 0 && pixels == previous) {
                *at = previousAt;
                return true;
            }
            previous = pixels;
            previousAt = polled;
        } else {
            // A uniform or incomplete sample breaks the pair, so the two matching samples must be
            // consecutive.
            previousAt = -1;
        }
        readEvents(1);
    }
    return false;
}

bool ScreenWatcher::waitForPingAnswer(std::uint32_t window, int timeoutMs, qint64 *at)
{
    if (!m_connection)
        return false;
    // Records answers that have already arrived, so that the search from before onwards skips
    // them.
    readEvents(0);
    const size_t before = m_events.size();
    xcb_client_message_event_t ping;
    std::memset(&ping, 0, sizeof(ping));
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = m_protocols;
    ping.data.data32[0] = m_ping;
    ping.data.data32[1] = XCB_CURRENT_TIME;
    ping.data.data32[2] = window;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ping));
    // The loop below only reads, so without this flush the ping could stay in xcb's output buffer.
    xcb_flush(m_connection);
    const qint64 deadline = now() + qint64(timeoutMs) * 1000000;
    size_t looked = before;
    while (now() < deadline) {
        for (; looked < m_events.size(); ++looked) {
            if (m_events[looked].type == XCB_CLIENT_MESSAGE && m_events[looked].window == window) {
                *at = m_events[looked].at;
                return true;
            }
        }
        readEvents(1);
    }
    return false;
}

// Only sends the request and returns; the program may take its time or ignore it, so the caller
// has to wait for the outcome itself.
void ScreenWatcher::askToClose(std::uint32_t window)
{
    if (!m_connection)
        return;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof(message));
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_protocols;
    message.data.data32[0] = m_delete;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}
