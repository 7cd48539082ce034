/*
 * Talks to the X server over Qt's own xcb connection to shape windows and to read or change the
 * states and desktops that a window manager keeps for them. Queries wait for the server's reply,
 * while changes are queued requests that need a flush at the end. A state change goes as a client
 * message when the window is mapped and a window manager runs, and otherwise straight into the
 * _NET_WM_STATE property. An application-wide event filter builds on this and repeats the task-bar
 * states for the windows it watches. Without an xcb connection no request is made.
 */
#include "utilities/X11/X11WindowUtilities.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace Kelvora {
namespace Utilities {

namespace {

// The connection belongs to Qt: callers borrow it and must not close it. Null before the
// application object exists and on a platform other than xcb, so each public entry has to test for
// it.
xcb_connection_t *xcbConnection()
{
    if (!qGuiApp)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // rem is the number of screens left in the iterator; at zero, data must not be read.
    return it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Asks the server once per name and answers later calls from the cache, which holds because an
// atom keeps its number as long as the server runs. The mutex guards the cache and stays locked
// during the request.
xcb_atom_t atom(xcb_connection_t *c, const QByteArray &name)
{
    static QMutex mutex;
    static QHash<QByteArray, xcb_atom_t> cache;
    QMutexLocker locker(&mutex);
    auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return found.value();
    // The 0 is only_if_exists: an unknown name is created, so XCB_ATOM_NONE here means that the
    // request failed.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    // A failure is not remembered, so the next call asks again.
    if (result != XCB_ATOM_NONE)
        cache.insert(name, result);
    return result;
}

QByteArray atomName(xcb_connection_t *c, xcb_atom_t a)
{
    xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
    QByteArray name;
    if (reply) {
        // The name in the reply has no closing NUL, so it is copied by its length, and before the
        // reply that holds it is freed.
        name = QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
    }
    return name;
}

QList<xcb_atom_t> stateAtoms(xcb_connection_t *c, xcb_window_t w)
{
    QList<xcb_atom_t> atoms;
    // The 0 after the connection leaves the property in place after reading. The limit of 1024
    // counts 32-bit units, so up to 1024 atoms are read.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c,
            xcb_get_property(c, 0, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 1024),
            nullptr);
    if (reply) {
        // A window without the property still gets a reply, with format 0 and no type, and so
        // gives an empty list.
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            // The length is in bytes: 8 bytes make two atoms.
            const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < count; ++i)
                atoms.append(data[i]);
        }
        std::free(reply);
    }
    return atoms;
}

bool windowManagerRuns(xcb_connection_t *c)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c,
            xcb_get_property(c, 0, rootWindow(c), atom(c, "_NET_SUPPORTING_WM_CHECK"),
                             XCB_ATOM_WINDOW, 0, 1),
            nullptr);
    // If the property is missing or has another type than WINDOW, the server returns no value
    // bytes and the length is 0.
    const bool runs = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return runs;
}

bool isMapped(QWidget *widget)
{
    // This is Qt's view and not the server's: a window that the window manager has unmapped
    // itself, for example when minimised, still counts, and isViewable() is the one to ask about
    // that. In a widget's Show event the QWindow is not visible yet, so changeNetWmState() then
    // writes the property directly.
    return widget->isVisible() && widget->windowHandle() && widget->windowHandle()->isVisible();
}

// The non-empty rectangles, as the shape requests take them.
QList<xcb_rectangle_t> xcbRectangles(const QList<QRect> &rectangles)
{
    QList<xcb_rectangle_t> rects;
    rects.reserve(rectangles.size());
    for (const QRect &r : rectangles) {
        // A QRect may have a negative size, and in the unsigned 16-bit field a width of -1 would
        // become 65535.
        if (r.isEmpty())
            continue;
        rects.append(xcb_rectangle_t{int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                                     uint16_t(r.height())});
    }
    return rects;
}

// A CARDINAL property's first value; false when the window has none.
bool cardinalProperty(xcb_connection_t *c, xcb_window_t w, const QByteArray &name, quint32 *value)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, atom(c, name), XCB_ATOM_CARDINAL, 0, 1), nullptr);
    // The reply is tested for null, format, type and length before its value is read. When a test
    // fails, *value stays as the caller set it.
    const bool found = reply && reply->format == 32 && reply->type == XCB_ATOM_CARDINAL
            && xcb_get_property_value_length(reply) >= 4;
    if (found)
        *value = *static_cast<const quint32 *>(xcb_get_property_value(reply));
    std::free(reply);
    return found;
}

// A request to the window manager about a window it manages (or about the root window),
// as the window manager protocol has it; source 2: the user asked for it.
void sendToWindowManager(xcb_connection_t *c, xcb_window_t w, const QByteArray &type,
                         const quint32 (&data)[5])
{
    xcb_client_message_event_t event;
    // The server copies a fixed 32 bytes from the event, so the fields not filled in below must
    // not hold stray memory.
    std::memset(&event, 0, sizeof(event));
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = atom(c, type);
    for (int i = 0; i < 5; ++i)
        event.data.data32[i] = data[i];
    // Goes to the root window with the substructure masks, because that is where a window manager
    // listens; event.window tells it which window is meant.
    xcb_send_event(c, 0, rootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

// Asks the window manager to add or remove states of a window it manages: one request per
// pair of states.
void requestNetWmState(xcb_connection_t *c, xcb_window_t w, bool set, const QList<QByteArray> &states)
{
    // One message has room for two states. Three states go as two messages, the second with 0 in
    // the place of the missing one.
    for (int i = 0; i < states.size(); i += 2) {
        // The first value is the action: 1 adds the states, 0 removes them.
        const quint32 data[5] = {set ? 1u : 0u, atom(c, states.at(i)),
                                 i + 1 < states.size() ? atom(c, states.at(i + 1)) : 0u,
                                 1u, // normal application
                                 0u};
        sendToWindowManager(c, w, "_NET_WM_STATE", data);
    }
}

// Two states, so requestNetWmState() sends both in a single message.
const QList<QByteArray> &taskbarStates()
{
    static const QList<QByteArray> states{"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
    return states;
}

/*
 * Keeps the watched windows out of the task bar and the pager. A window manager drops a
 * window's _NET_WM_STATE when the window is hidden, and Qt may show a window in a new X
 * window: the states are written again before each map (the Show event comes before it),
 * and asked for once more when the window manager takes a window in (it writes WM_STATE
 * "normal") without them.
 */
class TaskbarStateKeeper : public QObject, public QAbstractNativeEventFilter
{
public:
    static TaskbarStateKeeper *instance()
    {
        static QPointer<TaskbarStateKeeper> keeper;
        // The keeper is a child of the application object and is deleted with it; the QPointer
        // then turns null. Without an application object none is made and the caller gets null.
        if (!keeper && QCoreApplication::instance()) {
            keeper = new TaskbarStateKeeper(QCoreApplication::instance());
            QCoreApplication::instance()->installNativeEventFilter(keeper);
        }
        return keeper;
    }

    void watch(QWidget *widget)
    {
        // A widget already in the list also has the event filter, so there is nothing to add.
        for (const QPointer<QWidget> &watched : std::as_const(m_widgets)) {
            if (watched == widget)
                return;
        }
        // A deleted widget leaves a null pointer in the list. These are swept out only when a
        // widget is added, so other loops over the list must skip them.
        m_widgets.removeAll(QPointer<QWidget>());
        m_widgets.append(widget);
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *widget = qobject_cast<QWidget *>(watched);
            // Only a top-level window has a task-bar entry; a watched widget that has become a
            // child is left alone.
            if (widget && widget->isWindow())
                X11WindowUtilities::setSkipTaskbar(widget, true);
        }
        // The event is only observed: true would keep it from the widget.
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks an event that a client sent with SendEvent; the mask leaves the plain
        // event type.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        xcb_connection_t *c = xcbConnection();
        // The removal of WM_STATE also arrives as a property event, but only a newly written value
        // can mean that a window was taken in.
        if (!c || notify->state != XCB_PROPERTY_NEW_VALUE || notify->atom != atom(c, "WM_STATE"))
            return false;
        for (const QPointer<QWidget> &widget : std::as_const(m_widgets)) {
            // The comparison uses the X window that the widget has now, so an event of one that Qt
            // has since replaced matches nothing.
            if (!widget || !widget->isVisible()
                || X11WindowUtilities::nativeWindow(widget) != WId(notify->window))
                continue;
            keepStates(c, notify->window);
            break;
        }
        return false;
    }

private:
    using QObject::QObject;

    static void keepStates(xcb_connection_t *c, xcb_window_t w)
    {
        // WM_STATE is (state, icon window); 1 is the normal state.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
                c, xcb_get_property(c, 0, w, atom(c, "WM_STATE"), atom(c, "WM_STATE"), 0, 2), nullptr);
        // A window without WM_STATE yields no value and counts as not normal, as does an iconified
        // one, so neither gets a request.
        const bool normal = reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4
                && *static_cast<const quint32 *>(xcb_get_property_value(reply)) == 1;
        std::free(reply);
        if (!normal)
            return;
        const QList<xcb_atom_t> atoms = stateAtoms(c, w);
        for (const QByteArray &state : taskbarStates()) {
            // One missing state is enough to ask for both, since adding a state that is already
            // there changes nothing. When both are present no message goes out, so repeated
            // WM_STATE events cause no needless requests.
            if (!atoms.contains(atom(c, state))) {
                requestNetWmState(c, w, true, taskbarStates());
                xcb_flush(c);
                return;
            }
        }
    }

    // The widgets are owned elsewhere; the weak pointers only follow them.
    QList<QPointer<QWidget>> m_widgets;
};

} // namespace

bool X11WindowUtilities::isX11()
{
    return xcbConnection() != nullptr;
}

WId X11WindowUtilities::nativeWindow(const QWidget *widget)
{
    // The attribute is tested first so that this query never creates a native window as a side
    // effect.
    if (!widget || !isX11() || !widget->testAttribute(Qt::WA_WState_Created))
        return 0;
    const QWindow *window = widget->windowHandle();
    // QWindow::winId() would create the platform window if there were none, so it is called only
    // when the handle exists.
    if (window && window->handle())
        return window->winId();
    return widget->internalWinId();
}

QStringList X11WindowUtilities::serverExtensions()
{
    QStringList names;
    xcb_connection_t *c = xcbConnection();
    if (!c)
        return names;
    xcb_list_extensions_reply_t *reply = xcb_list_extensions_reply(c, xcb_list_extensions(c), nullptr);
    if (!reply)
        return names;
    // Each name is a length byte followed by that many bytes, not NUL-terminated.
    for (xcb_str_iterator_t it = xcb_list_extensions_names_iterator(reply); it.rem; xcb_str_next(&it))
        names.append(QString::fromLatin1(xcb_str_name(it.data), xcb_str_name_length(it.data)));
    std::free(reply);
    return names;
}

bool X11WindowUtilities::setInputShape(WId window, const QList<QRect> &rectangles,
                                       const QPoint &offset)
{
    xcb_connection_t *c = xcbConnection();
    if (!c || !window)
        return false;
    const QList<xcb_rectangle_t> rects = xcbRectangles(rectangles);
    // XCB_SHAPE_SO_SET replaces the earlier input shape, so nothing has to be cleared first. A
    // count of 0 sets an empty region, which is how an empty list lets every click through.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window), int16_t(offset.x()), int16_t(offset.y()),
                         uint32_t(rects.size()), rects.constData());
    xcb_flush(c);
    // True means that the request was sent; nothing here waits for the server to accept it.
    return true;
}

QList<QRect> X11WindowUtilities::inputShape(WId window)
{
    return shapeRectangles(window, XCB_SHAPE_SK_INPUT);
}

bool X11WindowUtilities::setBoundingShape(WId window, const QList<QRect> &rectangles)
{
    xcb_connection_t *c = xcbConnection();
    if (!c || !window)
        return false;
    const QList<xcb_rectangle_t> rects = xcbRectangles(rectangles);
    // Zero rectangles would set an empty region and the window would show nothing at all. A mask
    // of XCB_PIXMAP_NONE removes the shape instead. A list holding only empty rectangles ends here
    // too, since xcbRectangles() drops them.
    if (rects.isEmpty())
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xcb_window_t(window), 0, 0,
                       XCB_PIXMAP_NONE);
    else
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                             xcb_window_t(window), 0, 0, uint32_t(rects.size()), rects.constData());
    xcb_flush(c);
    return true;
}

QList<QRect> X11WindowUtilities::boundingShape(WId window)
{
    return shapeRectangles(window, XCB_SHAPE_SK_BOUNDING);
}

bool X11WindowUtilities::compositingManagerRuns()
{
    xcb_connection_t *c = xcbConnection();
    if (!c)
        return false;
    // The screen of the display name (":0.1" is screen 1), as the connection was opened.
    int screen = 0;
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.lastIndexOf(':');
    // The search starts at the colon so that a dot in the host name is not taken for the screen's.
    // In "a.b:0.1" the colon is at 3 and the dot at 5, which gives screen 1; ":0" has no dot and
    // leaves screen 0.
    const int dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (colon >= 0 && dot > colon)
        screen = display.mid(dot + 1).toInt();
    const xcb_atom_t selection = atom(c, "_NET_WM_CM_S" + QByteArray::number(screen));
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *reply =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    // A selection that nobody owns still gets a reply, with XCB_WINDOW_NONE as its owner.
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

// Serves both inputShape() and boundingShape(); kind is one of the XCB_SHAPE_SK_ values, taken as
// an int so that the header needs no xcb include.
QList<QRect> X11WindowUtilities::shapeRectangles(WId window, int kind)
{
    QList<QRect> result;
    xcb_connection_t *c = xcbConnection();
    if (!c || !window)
        return result;
    xcb_shape_get_rectangles_reply_t *reply = xcb_shape_get_rectangles_reply(
            c, xcb_shape_get_rectangles(c, xcb_window_t(window), xcb_shape_kind_t(kind)), nullptr);
    if (reply) {
        // Points into the reply, so the rectangles are copied out before it is freed.
        const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(reply);
        const int count = xcb_shape_get_rectangles_rectangles_length(reply);
        for (int i = 0; i < count; ++i)
            result.append(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
        std::free(reply);
    }
    return result;
}

void X11WindowUtilities::changeNetWmState(QWidget *widget, bool set,
                                          const QList<QByteArray> &states)
{
    xcb_connection_t *c = xcbConnection();
    if (!c || !widget)
        return;
    // winId() is called for its side effect: it creates the native window, without which a widget
    // not shown yet would have nothing to carry the property.
    if (!widget->testAttribute(Qt::WA_WState_Created))
        widget->winId();
    const xcb_window_t w = xcb_window_t(nativeWindow(widget));
    if (!w)
        return;
    const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
    const bool mapped = isMapped(widget);
    if (mapped && windowManagerRuns(c)) {
        requestNetWmState(c, w, set, states);
    } else {
        // The property is replaced as a whole, so the states already there are read first and
        // carried over. With one other state present, setting the two task-bar states writes three
        // atoms.
        QList<xcb_atom_t> atoms = stateAtoms(c, w);
        for (const QByteArray &state : states) {
            const xcb_atom_t a = atom(c, state);
            if (set && !atoms.contains(a))
                atoms.append(a);
            else if (!set)
                atoms.removeAll(a);
        }
        // When the last state goes, the property goes with it; stateAtoms() reads its absence as
        // an empty list.
        if (atoms.isEmpty())
            xcb_delete_property(c, w, netWmState);
        else
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netWmState, XCB_ATOM_ATOM, 32,
                                uint32_t(atoms.size()), atoms.constData());
    }
    xcb_flush(c);
}

void X11WindowUtilities::setSkipTaskbar(QWidget *widget, bool skip)
{
    if (!isX11() || !widget)
        return;
    changeNetWmState(widget, skip, taskbarStates());
}

void X11WindowUtilities::keepOutOfTaskbar(QWidget *widget)
{
    if (!isX11() || !widget)
        return;
    // This only registers the widget. The states are written at its next Show event or asked for
    // at its next WM_STATE change, so a window already on the screen needs setSkipTaskbar() to
    // change at once.
    if (TaskbarStateKeeper *keeper = TaskbarStateKeeper::instance())
        keeper->watch(widget);
}

bool X11WindowUtilities::isViewable(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    xcb_connection_t *c = xcbConnection();
    const WId w = nativeWindow(widget);
    // With no X window to ask about, Qt's own answer from the first test stands.
    if (!c || !w)
        return true;
    xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(w)), nullptr);
    // Viewable means that the window and all its ancestors are mapped, so it also turns false when
    // the window manager unmaps only the frame around the window.
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

void X11WindowUtilities::moveToCurrentDesktop(QWidget *widget)
{
    xcb_connection_t *c = xcbConnection();
    if (!c || !widget || !widget->isVisible() || !windowManagerRuns(c))
        return;
    const xcb_window_t w = xcb_window_t(nativeWindow(widget));
    quint32 current = 0;
    quint32 desktop = 0;
    // A window without a desktop yet is being taken in: it comes to the desktop in view.
    if (!w || !cardinalProperty(c, rootWindow(c), "_NET_CURRENT_DESKTOP", &current)
        || !cardinalProperty(c, w, "_NET_WM_DESKTOP", &desktop))
        return;
    // 0xFFFFFFFF is the protocol's number for a window on all desktops; a request would tie it to
    // a single one.
    if (desktop == current || desktop == 0xFFFFFFFFu)
        return;
    // In this message the source follows the desktop directly, whereas _NET_WM_STATE has it in the
    // fourth place.
    const quint32 data[5] = {current, 2u, 0u, 0u, 0u};
    sendToWindowManager(c, w, "_NET_WM_DESKTOP", data);
    xcb_flush(c);
}

void X11WindowUtilities::moveToDesktopOf(QWidget *widget, const QWidget *other)
{
    xcb_connection_t *c = xcbConnection();
    if (!c || !widget || !other || !windowManagerRuns(c))
        return;
    const xcb_window_t otherWindow = xcb_window_t(nativeWindow(other));
    quint32 desktop = 0;
    // The number is passed on unchanged, so if the other window is on all desktops (0xFFFFFFFF),
    // this one will be as well.
    if (!otherWindow || !cardinalProperty(c, otherWindow, "_NET_WM_DESKTOP", &desktop))
        return;
    // The desktop is stored on the X window, so a widget that has none yet gets one here.
    if (!widget->testAttribute(Qt::WA_WState_Created))
        widget->winId();
    const xcb_window_t w = xcb_window_t(nativeWindow(widget));
    if (!w)
        return;
    // Once a window is mapped the window manager has to be asked; before that it finds the
    // property when it takes the window in.
    if (isMapped(widget)) {
        const quint32 data[5] = {desktop, 2u, 0u, 0u, 0u};
        sendToWindowManager(c, w, "_NET_WM_DESKTOP", data);
    } else {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32,
                            1, &desktop);
    }
    xcb_flush(c);
}

void X11WindowUtilities::endShowingDesktop()
{
    xcb_connection_t *c = xcbConnection();
    if (!c || !windowManagerRuns(c))
        return;
    quint32 showing = 0;
    // The mode is left alone unless the window manager reports it as on, so no message goes out
    // needlessly.
    if (!cardinalProperty(c, rootWindow(c), "_NET_SHOWING_DESKTOP", &showing) || showing == 0)
        return;
    // The first value, 0, turns the mode off. The message names the root window because the mode
    // belongs to the whole screen and not to one window.
    const quint32 data[5] = {0u, 0u, 0u, 0u, 0u};
    sendToWindowManager(c, rootWindow(c), "_NET_SHOWING_DESKTOP", data);
    xcb_flush(c);
}

bool X11WindowUtilities::isSkipTaskbar(QWidget *widget)
{
    // The answer comes from the server, so after a request on a mapped window it turns only when
    // the window manager has dealt with it. A null widget gives window 0 and so false.
    const WId window = nativeWindow(widget);
    return window && netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR");
}

void X11WindowUtilities::setStaysOnTop(QWidget *widget, bool onTop)
{
    if (!widget)
        return;
    const Qt::WindowFlags flags = widget->windowFlags();
    const Qt::WindowFlags wanted = onTop ? (flags | Qt::WindowStaysOnTopHint)
                                         : (flags & ~Qt::WindowStaysOnTopHint);
    if (!isX11() || !isMapped(widget)) {
        // Not mapped: Qt writes the state when it maps the window.
        if (wanted != flags) {
            // setWindowFlags() hides a visible widget, so the visibility is noted before the call
            // and restored after it.
            const bool visible = widget->isVisible();
            widget->setWindowFlags(wanted);
            if (visible)
                widget->show();
        }
        // internalWinId() is zero for a widget without a native window and does not create one,
        // whereas changeNetWmState() would.
        if (isX11() && widget->internalWinId())
            changeNetWmState(widget, onTop, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STAYS_ON_TOP"});
        return;
    }
    // Mapped: change the state without the hide that new window flags would cause.
    widget->overrideWindowFlags(wanted);
    // overrideWindowFlags() changes only the widget's own record, so the QWindow is given the hint
    // separately to keep the two in step.
    if (QWindow *window = widget->windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    changeNetWmState(widget, onTop, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STAYS_ON_TOP"});
}

bool X11WindowUtilities::isStaysOnTop(QWidget *widget)
{
    if (!widget)
        return false;
    const WId window = nativeWindow(widget);
    // On a mapped window the window manager may have changed the state by itself, so the property
    // decides. Otherwise Qt's flag tells what the window will have when it is shown.
    if (window && isMapped(widget))
        return netWmState(window).contains("_NET_WM_STATE_ABOVE");
    return widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QStringList X11WindowUtilities::netWmState(WId window)
{
    QStringList names;
    xcb_connection_t *c = xcbConnection();
    if (!c || !window)
        return names;
    const QList<xcb_atom_t> atoms = stateAtoms(c, xcb_window_t(window));
    // Each name costs a round trip to the server, since atomName() keeps no cache as atom() does.
    for (xcb_atom_t a : atoms)
        names.append(QString::fromLatin1(atomName(c, a)));
    return names;
}

} // namespace Utilities
} // namespace Kelvora
