#include "ProgramRig.h"

#include "utilities/PathProvider.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Every wait for a window, a line or a process: long enough for a busy machine under the
// sanitizers.
const int WAIT_MS = 60000;

bool waitFor(const std::function<bool()> &condition, int timeout = WAIT_MS)
{
    return ProgramRig::waitFor(condition, timeout);
}

// A window that the window manager manages, as it stands now.
struct Client
{
    xcb_window_t id = 0;
    qint64 pid = 0;
    QByteArray name;       // WM_NAME
    QByteArray className;  // the class part of WM_CLASS
    bool viewable = false; // on the screen
    qint64 desktop = -1;   // _NET_WM_DESKTOP, -1 for none
    QStringList states;    // _NET_WM_STATE
    QStringList types;     // _NET_WM_WINDOW_TYPE, the preferred one first
    QRect geometry;        // on the screen
    QList<int> frame;      // _NET_FRAME_EXTENTS: left, right, top, bottom
};

// What the test reads from and asks of the X server and its window manager; a connection
// of its own for each question, so that nothing waits in a buffer.
class Screen
{
public:
    // managed: a window manager runs and keeps the list of the windows it manages.
    Screen(const QString &display, bool managed) : m_display(display), m_managed(managed) {}

    QList<quint32> cardinals(xcb_window_t window, const char *name) const
    {
        Connection c(m_display);
        return c.ok() ? c.cardinals(window ? window : c.root(), name) : QList<quint32>();
    }
    qint64 rootCardinal(const char *name) const
    {
        const QList<quint32> values = cardinals(0, name);
        return values.isEmpty() ? -1 : qint64(values.first());
    }
    qint64 currentDesktop() const { return rootCardinal("_NET_CURRENT_DESKTOP"); }
    qint64 showingDesktop() const { return rootCardinal("_NET_SHOWING_DESKTOP"); }
    xcb_window_t activeWindow() const
    {
        Connection c(m_display);
        const QList<quint32> values = c.ok() ? c.windows(c.root(), "_NET_ACTIVE_WINDOW") : QList<quint32>();
        return values.isEmpty() ? 0 : values.first();
    }
    // The managed windows, bottom of the stacking order first. Without a window manager:
    // the programs' top-level windows (those with a class, not the hidden ones that Qt
    // keeps for itself), as the X server stacks them.
    QList<Client> clients() const
    {
        QList<Client> result;
        Connection c(m_display);
        if (!c.ok())
            return result;
        const QList<quint32> ids = m_managed ? c.windows(c.root(), "_NET_CLIENT_LIST_STACKING") : c.children(c.root());
        for (quint32 id : ids) {
            const Client client = c.client(id);
            if (m_managed || !client.className.isEmpty())
                result.append(client);
        }
        return result;
    }
    // The window that has the keyboard.
    xcb_window_t focus() const
    {
        Connection c(m_display);
        return c.ok() ? c.focus() : 0;
    }
    QList<Client> clientsOf(qint64 pid) const
    {
        QList<Client> result;
        for (const Client &client : clients()) {
            if (client.pid == pid)
                result.append(client);
        }
        return result;
    }
    // The wheel: the gadget's window titled with the program's name.
    Client wheelOf(qint64 pid) const
    {
        for (const Client &client : clientsOf(pid)) {
            if (client.name == "Sentrel")
                return client;
        }
        return Client();
    }
    // Where the program's tray icon lies on the screen (its window is inside the tray).
    QRect trayIconOf(qint64 pid) const
    {
        Connection c(m_display);
        return c.ok() ? c.embeddedWindow(c.root(), pid, false) : QRect();
    }
    // The shown windows of the process that the window manager leaves alone (menus).
    QList<xcb_window_t> popupsOf(qint64 pid) const
    {
        Connection c(m_display);
        return c.ok() ? c.popups(pid) : QList<xcb_window_t>();
    }
    bool ownsSelection(const char *name) const
    {
        Connection c(m_display);
        return c.ok() && c.selectionOwner(name) != XCB_WINDOW_NONE;
    }
    // A request to the window manager about the root window, as a pager sends it.
    void ask(const char *type, quint32 value) const
    {
        Connection c(m_display);
        if (c.ok())
            c.send(c.root(), type, {value, 0, 0, 0, 0});
    }

private:
    class Connection
    {
    public:
        explicit Connection(const QString &display)
            : m_c(xcb_connect(display.toLocal8Bit().constData(), nullptr))
        {
        }
        ~Connection() { xcb_disconnect(m_c); }
        bool ok() const { return !xcb_connection_has_error(m_c); }
        xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root; }
        xcb_atom_t atom(const char *name) const
        {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                    m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
            const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return result;
        }
        QList<quint32> values(xcb_window_t window, const char *name, xcb_atom_t type) const
        {
            QList<quint32> result;
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                    m_c, xcb_get_property(m_c, 0, window, atom(name), type, 0, 1024), nullptr);
            if (reply && reply->format == 32) {
                const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
                for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                    result.append(data[i]);
            }
            std::free(reply);
            return result;
        }
        QList<quint32> cardinals(xcb_window_t window, const char *name) const
        {
            return values(window, name, XCB_ATOM_CARDINAL);
        }
        // The children of a window, bottom of the stacking order first.
        QList<quint32> children(xcb_window_t window) const
        {
            QList<quint32> result;
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr);
            if (!tree)
                return result;
            const xcb_window_t *ids = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                result.append(ids[i]);
            std::free(tree);
            return result;
        }
        xcb_window_t focus() const
        {
            xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
            const xcb_window_t result = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
            std::free(reply);
            return result;
        }
        QList<quint32> windows(xcb_window_t window, const char *name) const
        {
            return values(window, name, XCB_ATOM_WINDOW);
        }
        QByteArray text(xcb_window_t window, xcb_atom_t property) const
        {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                    m_c, xcb_get_property(m_c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
            QByteArray result;
            if (reply && reply->format == 8)
                result = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                    xcb_get_property_value_length(reply));
            std::free(reply);
            return result;
        }
        QByteArray atomName(xcb_atom_t a) const
        {
            xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, a), nullptr);
            QByteArray result;
            if (reply)
                result = QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
            std::free(reply);
            return result;
        }
        QRect geometry(xcb_window_t window) const
        {
            QRect result;
            xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
            xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
                    m_c, xcb_translate_coordinates(m_c, window, root(), 0, 0), nullptr);
            if (g && t)
                result = QRect(t->dst_x, t->dst_y, g->width, g->height);
            std::free(g);
            std::free(t);
            return result;
        }
        bool viewable(xcb_window_t window) const
        {
            xcb_get_window_attributes_reply_t *a =
                    xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
            const bool result = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
            return result;
        }
        Client client(xcb_window_t id) const
        {
            Client client;
            client.id = id;
            const QList<quint32> pid = cardinals(id, "_NET_WM_PID");
            client.pid = pid.isEmpty() ? 0 : pid.first();
            client.name = text(id, XCB_ATOM_WM_NAME);
            const QList<QByteArray> classes = text(id, XCB_ATOM_WM_CLASS).split('\0');
            client.className = classes.value(1);
            client.viewable = viewable(id);
            const QList<quint32> desktop = cardinals(id, "_NET_WM_DESKTOP");
            client.desktop = desktop.isEmpty() ? -1 : qint64(desktop.first());
            for (quint32 a : values(id, "_NET_WM_STATE", XCB_ATOM_ATOM))
                client.states.append(QString::fromLatin1(atomName(a)));
            for (quint32 a : values(id, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM))
                client.types.append(QString::fromLatin1(atomName(a)));
            client.geometry = geometry(id);
            for (quint32 extent : cardinals(id, "_NET_FRAME_EXTENTS"))
                client.frame.append(int(extent));
            return client;
        }
        // A small window of the process below a window that is not the root: an icon that
        // the tray took in.
        QRect embeddedWindow(xcb_window_t parent, qint64 pid, bool belowTopLevel) const
        {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, parent), nullptr);
            if (!tree)
                return QRect();
            const xcb_window_t *children = xcb_query_tree_children(tree);
            const int count = xcb_query_tree_children_length(tree);
            QRect found;
            for (int i = 0; i < count && found.isNull(); ++i) {
                const QList<quint32> owner = cardinals(children[i], "_NET_WM_PID");
                const QRect r = geometry(children[i]);
                if (belowTopLevel && !owner.isEmpty() && qint64(owner.first()) == pid && r.width() <= 64
                    && r.height() <= 64 && viewable(children[i]))
                    found = r;
                else
                    found = embeddedWindow(children[i], pid, true);
            }
            std::free(tree);
            return found;
        }
        QList<xcb_window_t> popups(qint64 pid) const
        {
            QList<xcb_window_t> result;
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, root()), nullptr);
            if (!tree)
                return result;
            const xcb_window_t *children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(
                        m_c, xcb_get_window_attributes(m_c, children[i]), nullptr);
                const bool shownAlone = a && a->override_redirect && a->map_state == XCB_MAP_STATE_VIEWABLE;
                std::free(a);
                const QList<quint32> owner = cardinals(children[i], "_NET_WM_PID");
                if (shownAlone && !owner.isEmpty() && qint64(owner.first()) == pid)
                    result.append(children[i]);
            }
            std::free(tree);
            return result;
        }
        xcb_window_t selectionOwner(const char *name) const
        {
            xcb_get_selection_owner_reply_t *reply =
                    xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, atom(name)), nullptr);
            const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
            std::free(reply);
            return owner;
        }
        void send(xcb_window_t window, const char *type, const QList<quint32> &data) const
        {
            xcb_client_message_event_t event;
            std::memset(&event, 0, sizeof(event));
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = atom(type);
            for (int i = 0; i < 5 && i < data.size(); ++i)
                event.data.data32[i] = data.at(i);
            xcb_send_event(m_c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&event));
            roundTrip();
        }

    private:
        // Waits until the server has taken the request.
        void roundTrip() const { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

        xcb_connection_t *m_c;
    };

    QString m_display;
    bool m_managed;
};

QString describe(const QList<Client> &clients, xcb_window_t active = 0)
{
    QStringList lines;
    if (active)
        lines.append(QStringLiteral("active: %1").arg(active, 0, 16));
    for (const Client &c : clients)
        lines.append(QStringLiteral("%1 \"%2\" pid %3 desktop %4 %5 [%6]")
                             .arg(c.id, 0, 16)
                             .arg(QString::fromUtf8(c.name))
                             .arg(c.pid)
                             .arg(c.desktop)
                             .arg(c.viewable ? QStringLiteral("viewable") : QStringLiteral("unmapped"))
                             .arg(c.states.join(QLatin1Char(' '))));
    return lines.join(QLatin1Char('\n'));
}

QString describe(const Screen &screen)
{
    return describe(screen.clients(), screen.activeWindow());
}

using ProgramRig::Program;

// How the user calls the gadget back through the tray.
enum class TrayWay { Click, MenuApplication, MenuShowHide };
// Where the gadget is out of the user's sight.
enum class OutOfSight { OtherDesktop, ShowDesktop };
// Where the user asks for the updater: the gadget's tray menu or the configurator's Info menu.
enum class UpdaterCaller { Tray, Configurator };

// A progress dialog that was never shown through its value shows itself once its minimum
// duration (QProgressDialog's default) has passed since its first value.
const int PROGRESS_SHOWS_ITSELF_MS = 4000;

} // namespace

Q_DECLARE_METATYPE(TrayWay)
Q_DECLARE_METATYPE(OutOfSight)
Q_DECLARE_METATYPE(UpdaterCaller)

// The program as a user meets it on a desktop with a window manager (openbox: four
// desktops, "show desktop") and a tray (trayer): a second start and the tray bring the gadget
// to the desktop in view, it stays out of the task bar however it comes back, its settings
// dialog opens centred and whole on the screen, and the updater, asked for from its tray or
// from the configurator, opens above it when it is on top (on a bare X session too).
class tst_SentrelDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void secondStartBringsGadgetToView_data();
    void secondStartBringsGadgetToView();
    void trayBringsGadgetToView_data();
    void trayBringsGadgetToView();
    void shownAgainStaysOutOfTaskbar_data();
    void shownAgainStaysOutOfTaskbar();
    void settingsDialogOpensCentred_data();
    void settingsDialogOpensCentred();
    void settingsDialogFitsTheScreen_data();
    void settingsDialogFitsTheScreen();
    void updaterOpensAboveGadgetOnTop_data();
    void updaterOpensAboveGadgetOnTop();

private:
    // The X server of the case, its window manager and its tray (or neither: a bare X
    // session); false (and the reason in m_failure) when one could not be started.
    bool startDesktop(const QSize &size, bool windowManager = true);
    void start(Program &program, const QStringList &arguments, const QString &report = QString(),
               const QString &executable = QString());
    bool startGadget(Program &gadget, bool inTray = true);
    QStringList xdotool(const QStringList &arguments) { return ProgramRig::xdotool(m_display, arguments, WAIT_MS); }
    QByteArray ask(Program &gadget, const QByteArray &command);
    QPoint where(Program &gadget, const QString &element);
    // Makes a favorite of the first light; its window.
    Client makeFavorite(Program &gadget);
    void putOutOfSight(Program &gadget, OutOfSight where);
    void openTrayMenuEntry(Program &gadget, int entry);
    // Every window of the gadget is on the screen, on the desktop in view, and the wheel has
    // the keyboard; "show desktop" is off.
    bool gadgetInView(Program &gadget, int windows);
    void quit(Program &gadget);

    QString m_program;
    QString m_adminProgram;
    QString m_project;
    QString m_root;
    QString m_display;
    QString m_failure;
    int m_trayPresses = 0;
    std::unique_ptr<Screen> m_screen;
    // Ended in the reverse order: the tray and the window manager before their server.
    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_tray;
};

void tst_SentrelDesktop::initTestCase()
{
    m_program = qEnvironmentVariable("SENTREL_PROGRAM");
    m_adminProgram = qEnvironmentVariable("SENTREL_ADMIN_PROGRAM");
    m_project = qEnvironmentVariable("SENTREL_DEMO_PROJECT");
    m_root = qEnvironmentVariable("SENTREL_ROOT");
    QVERIFY(QFile::exists(m_program));
    QVERIFY(QFile::exists(m_project));
    QVERIFY2(!m_root.isEmpty(), "SENTREL_ROOT must name the test's private home");
    for (const char *tool : {"Xvfb", "xdotool", "openbox", "trayer"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps installs it)")
                                     .arg(QString::fromLatin1(tool))));
    }
}

void tst_SentrelDesktop::init()
{
    // A first start: nothing activated, no settings, no update check at the start.
    QDir(m_root).removeRecursively();
    for (const QString &program : {QStringLiteral("Sentrel"), QStringLiteral("SentrelAdmin")}) {
        const QString ini = Kelvora::Utilities::PathProvider::iniFilePath(program);
        QVERIFY(QDir().mkpath(QFileInfo(ini).absolutePath()));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nshow_updates_on_startup=false\n");
    }
}

bool tst_SentrelDesktop::startDesktop(const QSize &size, bool windowManager)
{
    m_display = ProgramRig::startXServer(m_server, size, WAIT_MS);
    if (m_display.isEmpty()) {
        m_failure = QStringLiteral("no X server of the test's own (Xvfb) could be started");
        return false;
    }
    m_screen = std::make_unique<Screen>(m_display, windowManager);
    if (!windowManager)
        return true;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // The window manager's and the tray's settings are their installed defaults.
    environment.insert(QStringLiteral("HOME"), m_root);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/wm-config"));
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager.waitForStarted(WAIT_MS)
        || !waitFor([this]() { return m_screen->rootCardinal("_NET_NUMBER_OF_DESKTOPS") >= 2; })) {
        m_failure = QStringLiteral("openbox did not start");
        return false;
    }
    m_tray.setProcessEnvironment(environment);
    m_tray.start(QStringLiteral("trayer"),
                 {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"), QStringLiteral("right"),
                  QStringLiteral("--SetDockType"), QStringLiteral("true"), QStringLiteral("--SetPartialStrut"),
                  QStringLiteral("true"), QStringLiteral("--expand"), QStringLiteral("true"),
                  QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"),
                  QStringLiteral("24")});
    if (!m_tray.waitForStarted(WAIT_MS)
        || !waitFor([this]() { return m_screen->ownsSelection("_NET_SYSTEM_TRAY_S0"); })) {
        m_failure = QStringLiteral("trayer did not start");
        return false;
    }
    return true;
}

void tst_SentrelDesktop::start(Program &program, const QStringList &arguments, const QString &report,
                               const QString &executable)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("SENTREL_CONTROL_CHANNEL"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0"));
    if (!report.isEmpty())
        environment.insert(QStringLiteral("SENTREL_START_REPORT"), report);
    program.process.setProcessEnvironment(environment);
    program.watch();
    program.process.start(executable.isEmpty() ? m_program : executable, arguments);
    QVERIFY(program.process.waitForStarted(WAIT_MS));
}

bool tst_SentrelDesktop::startGadget(Program &gadget, bool inTray)
{
    start(gadget, {QStringLiteral("/noserver"), m_project});
    if (!waitFor([&gadget]() { return gadget.lines().contains("first-frame") || !gadget.running(); })
        || !gadget.lines().contains("first-frame"))
        return false;
    // The tray took the icon in, the window manager the wheel.
    return waitFor([&]() {
        return (!inTray || !m_screen->trayIconOf(gadget.pid()).isNull()) && m_screen->wheelOf(gadget.pid()).viewable;
    });
}

QByteArray tst_SentrelDesktop::ask(Program &gadget, const QByteArray &command)
{
    const int before = int(gadget.lines().size());
    gadget.process.write(command + '\n');
    if (!waitFor([&]() { return gadget.lines().size() > before || !gadget.running(); }))
        return QByteArray();
    return gadget.lines().value(before);
}

QPoint tst_SentrelDesktop::where(Program &gadget, const QString &element)
{
    const QByteArray answer = ask(gadget, "where " + element.toUtf8());
    const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^where (-?\\d+),(-?\\d+)$")).match(QString::fromUtf8(answer));
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt()) : QPoint(-1, -1);
}

Client tst_SentrelDesktop::makeFavorite(Program &gadget)
{
    const QList<xcb_window_t> before = [&]() {
        QList<xcb_window_t> ids;
        for (const Client &client : m_screen->clientsOf(gadget.pid()))
            ids.append(client.id);
        return ids;
    }();
    if (!ask(gadget, "page -10").startsWith("current -10"))
        return Client();
    if (ask(gadget, "favorite 3") != "favorite 3")
        return Client();
    Client favorite;
    waitFor([&]() {
        for (const Client &client : m_screen->clientsOf(gadget.pid())) {
            if (!before.contains(client.id) && client.viewable)
                favorite = client;
        }
        return favorite.id != 0;
    });
    ask(gadget, "home");
    return favorite;
}

void tst_SentrelDesktop::putOutOfSight(Program &gadget, OutOfSight where)
{
    if (where == OutOfSight::ShowDesktop) {
        m_screen->ask("_NET_SHOWING_DESKTOP", 1);
        QVERIFY(waitFor([this]() { return m_screen->showingDesktop() == 1; }));
    } else {
        m_screen->ask("_NET_CURRENT_DESKTOP", 1);
        QVERIFY(waitFor([this]() { return m_screen->currentDesktop() == 1; }));
    }
    QVERIFY2(waitFor([&]() {
                 for (const Client &client : m_screen->clientsOf(gadget.pid())) {
                     if (client.viewable)
                         return false;
                 }
                 return true;
             }),
             qPrintable(describe(*m_screen)));
}

void tst_SentrelDesktop::openTrayMenuEntry(Program &gadget, int entry)
{
    // A menu closed just before may still be on the screen: the same window opens again.
    QVERIFY(waitFor([&]() { return m_screen->popupsOf(gadget.pid()).isEmpty(); }));
    // The menu, a popup of the gadget's own, takes the keys while it is open. A press soon
    // after the last one and near it is a double click, which opens nothing: each press
    // goes a few pixels beside the last one (and a user presses again).
    bool opened = false;
    for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
        const QPoint icon = m_screen->trayIconOf(gadget.pid()).center()
                + QPoint((m_trayPresses++ % 2) ? 6 : -6, 0);
        xdotool({QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()),
                 QStringLiteral("click"), QStringLiteral("3")});
        opened = waitFor([&]() { return !m_screen->popupsOf(gadget.pid()).isEmpty(); }, WAIT_MS / 6);
    }
    QVERIFY2(opened, "the tray menu did not open");
    QStringList keys{QStringLiteral("key")};
    for (int i = 0; i < entry; ++i)
        keys.append(QStringLiteral("Down"));
    keys.append(QStringLiteral("Return"));
    xdotool(keys);
}

bool tst_SentrelDesktop::gadgetInView(Program &gadget, int windows)
{
    return waitFor([&]() {
        const QList<Client> clients = m_screen->clientsOf(gadget.pid());
        const qint64 current = m_screen->currentDesktop();
        int shown = 0;
        for (const Client &client : clients) {
            if (!client.viewable || client.desktop != current)
                return false;
            ++shown;
        }
        const Client wheel = m_screen->wheelOf(gadget.pid());
        return shown == windows && m_screen->showingDesktop() == 0 && wheel.id != 0
                && m_screen->activeWindow() == wheel.id;
    });
}

void tst_SentrelDesktop::quit(Program &gadget)
{
    gadget.process.write("quit\n");
    QVERIFY2(gadget.process.waitForFinished(WAIT_MS), "the program did not end after quit");
    QCOMPARE(gadget.process.exitCode(), 0);
}

void tst_SentrelDesktop::secondStartBringsGadgetToView_data()
{
    QTest::addColumn<OutOfSight>("outOfSight");
    QTest::addColumn<bool>("withProject");
    QTest::newRow("show desktop") << OutOfSight::ShowDesktop << false;
    QTest::newRow("show desktop, project") << OutOfSight::ShowDesktop << true;
    QTest::newRow("other desktop") << OutOfSight::OtherDesktop << false;
    QTest::newRow("other desktop, project") << OutOfSight::OtherDesktop << true;
}

// The wheel and a favorite out of the user's sight: a second start (with a project, as the
// start script gives it, the gadget loads it again and makes its favorites anew) brings
// them to the desktop in view, ends "show desktop" and gives the wheel the keyboard.
void tst_SentrelDesktop::secondStartBringsGadgetToView()
{
    QFETCH(OutOfSight, outOfSight);
    QFETCH(bool, withProject);
    ProgramRig::ProcessGuard serverGuard{m_server};
    ProgramRig::ProcessGuard windowManagerGuard{m_windowManager};
    ProgramRig::ProcessGuard trayGuard{m_tray};
    if (!startDesktop(QSize(1920, 1080)))
        QSKIP(qPrintable(m_failure));
    Program gadget;
    QVERIFY2(startGadget(gadget), gadget.errors.right(3000).constData());
    const Client favorite = makeFavorite(gadget);
    QVERIFY2(favorite.id != 0, qPrintable(describe(*m_screen)));
    // The favorite is in the user's settings (a new project brings it back from there).
    const QString settings = Kelvora::Utilities::PathProvider::currentUserConfigFileName();
    QVERIFY(waitFor([&]() {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("<favorite");
    }));
    putOutOfSight(gadget, outOfSight);

    const QString report = m_root + QStringLiteral("/second-start.report");
    Program second;
    QStringList arguments{QStringLiteral("/noserver")};
    if (withProject)
        arguments.append(m_project);
    start(second, arguments, report);
    QVERIFY(second.process.waitForFinished(WAIT_MS));
    QCOMPARE(second.process.exitCode(), 0);
    QFile reportFile(report);
    QVERIFY(reportFile.open(QIODevice::ReadOnly));
    QCOMPARE(reportFile.readLine().trimmed(), QStringLiteral("handed-over %1").arg(gadget.pid()).toUtf8());

    if (withProject) {
        // Loaded again: the favorite is a window of its own anew.
        QVERIFY2(waitFor([&]() {
                     for (const Client &client : m_screen->clientsOf(gadget.pid())) {
                         if (client.id == favorite.id)
                             return false;
                     }
                     return m_screen->clientsOf(gadget.pid()).size() == 2;
                 }),
                 qPrintable(describe(*m_screen)));
    }
    QVERIFY2(gadgetInView(gadget, 2), qPrintable(describe(*m_screen)));
    quit(gadget);
}

void tst_SentrelDesktop::trayBringsGadgetToView_data()
{
    QTest::addColumn<TrayWay>("way");
    QTest::addColumn<OutOfSight>("outOfSight");
    QTest::newRow("click, other desktop") << TrayWay::Click << OutOfSight::OtherDesktop;
    QTest::newRow("click, show desktop") << TrayWay::Click << OutOfSight::ShowDesktop;
    QTest::newRow("Sentrel, other desktop") << TrayWay::MenuApplication << OutOfSight::OtherDesktop;
    QTest::newRow("Sentrel, show desktop") << TrayWay::MenuApplication << OutOfSight::ShowDesktop;
    QTest::newRow("Show/Hide, other desktop") << TrayWay::MenuShowHide << OutOfSight::OtherDesktop;
    QTest::newRow("Show/Hide, show desktop") << TrayWay::MenuShowHide << OutOfSight::ShowDesktop;
}

// The wheel and a favorite out of the user's sight: the tray icon's click, its menu's
// "Sentrel" and "Show/Hide main window" bring them to the desktop in view, the wheel with
// the keyboard.
void tst_SentrelDesktop::trayBringsGadgetToView()
{
    QFETCH(TrayWay, way);
    QFETCH(OutOfSight, outOfSight);
    ProgramRig::ProcessGuard serverGuard{m_server};
    ProgramRig::ProcessGuard windowManagerGuard{m_windowManager};
    ProgramRig::ProcessGuard trayGuard{m_tray};
    if (!startDesktop(QSize(1920, 1080)))
        QSKIP(qPrintable(m_failure));
    Program gadget;
    QVERIFY2(startGadget(gadget), gadget.errors.right(3000).constData());
    QVERIFY2(makeFavorite(gadget).id != 0, qPrintable(describe(*m_screen)));
    putOutOfSight(gadget, outOfSight);

    if (way == TrayWay::Click) {
        const QPoint icon = m_screen->trayIconOf(gadget.pid()).center();
        xdotool({QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
    } else {
        openTrayMenuEntry(gadget, way == TrayWay::MenuApplication ? 1 : 2);
    }
    QVERIFY2(gadgetInView(gadget, 2), qPrintable(describe(*m_screen)));
    quit(gadget);
}

void tst_SentrelDesktop::shownAgainStaysOutOfTaskbar_data()
{
    QTest::addColumn<QString>("hide");
    QTest::addColumn<TrayWay>("show");
    QTest::newRow("close button, tray click") << QStringLiteral("close") << TrayWay::Click;
    QTest::newRow("tray hide, tray click") << QStringLiteral("tray") << TrayWay::Click;
    QTest::newRow("tray hide, tray Show/Hide") << QStringLiteral("tray") << TrayWay::MenuShowHide;
    QTest::newRow("close button, tray Sentrel") << QStringLiteral("close") << TrayWay::MenuApplication;
}

// Hidden and shown again, the wheel keeps out of the task bar and the pager (the window
// manager drops a window's states when it is hidden).
void tst_SentrelDesktop::shownAgainStaysOutOfTaskbar()
{
    QFETCH(QString, hide);
    QFETCH(TrayWay, show);
    ProgramRig::ProcessGuard serverGuard{m_server};
    ProgramRig::ProcessGuard windowManagerGuard{m_windowManager};
    ProgramRig::ProcessGuard trayGuard{m_tray};
    if (!startDesktop(QSize(1920, 1080)))
        QSKIP(qPrintable(m_failure));
    Program gadget;
    QVERIFY2(startGadget(gadget), gadget.errors.right(3000).constData());
    const auto outOfTaskbar = [](const Client &client) {
        return client.states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))
                && client.states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER"));
    };
    QVERIFY2(waitFor([&]() { return outOfTaskbar(m_screen->wheelOf(gadget.pid())); }),
             qPrintable(describe(*m_screen)));

    for (int round = 0; round < 2; ++round) {
        if (hide == QLatin1String("close")) {
            const QPoint close = where(gadget, QStringLiteral("navigationClose"));
            QVERIFY(close.x() >= 0);
            xdotool({QStringLiteral("mousemove"), QString::number(close.x()), QString::number(close.y()),
                     QStringLiteral("click"), QStringLiteral("1")});
        } else {
            openTrayMenuEntry(gadget, 2);
        }
        QVERIFY2(waitFor([&]() { return m_screen->wheelOf(gadget.pid()).id == 0; }),
                 qPrintable(describe(*m_screen)));
        if (show == TrayWay::Click) {
            const QPoint icon = m_screen->trayIconOf(gadget.pid()).center();
            xdotool({QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()),
                     QStringLiteral("click"), QStringLiteral("1")});
        } else {
            openTrayMenuEntry(gadget, show == TrayWay::MenuApplication ? 1 : 2);
        }
        QVERIFY2(gadgetInView(gadget, 1), qPrintable(describe(*m_screen)));
        QVERIFY2(waitFor([&]() { return outOfTaskbar(m_screen->wheelOf(gadget.pid())); }),
                 qPrintable(describe(*m_screen)));
    }
    quit(gadget);
}

void tst_SentrelDesktop::settingsDialogOpensCentred_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1280x800") << QSize(1280, 800);
}

// A fresh home: the first opening of the settings dialog (the gear on the plate) puts the
// dialog in the middle of the screen, as every later one does.
void tst_SentrelDesktop::settingsDialogOpensCentred()
{
    QFETCH(QSize, screen);
    ProgramRig::ProcessGuard serverGuard{m_server};
    ProgramRig::ProcessGuard windowManagerGuard{m_windowManager};
    ProgramRig::ProcessGuard trayGuard{m_tray};
    if (!startDesktop(screen))
        QSKIP(qPrintable(m_failure));
    Program gadget;
    QVERIFY2(startGadget(gadget), gadget.errors.right(3000).constData());
    const xcb_window_t wheel = m_screen->wheelOf(gadget.pid()).id;

    for (int opening = 0; opening < 2; ++opening) {
        const QPoint gear = where(gadget, QStringLiteral("infoConfig"));
        QVERIFY(gear.x() >= 0);
        xdotool({QStringLiteral("mousemove"), QString::number(gear.x()), QString::number(gear.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
        Client dialog;
        QVERIFY2(waitFor([&]() {
                     for (const Client &client : m_screen->clientsOf(gadget.pid())) {
                         if (client.id != wheel && client.viewable && client.frame.size() == 4)
                             dialog = client;
                     }
                     return dialog.id != 0;
                 }),
                 qPrintable(describe(*m_screen)));
        // Centred as a window manager places it: within its frame's extents.
        const QPoint centre = QRect(QPoint(0, 0), screen).center();
        const QPoint shown = dialog.geometry.center();
        const int slackX = dialog.frame.at(0) + dialog.frame.at(1) + 2;
        const int slackY = dialog.frame.at(2) + dialog.frame.at(3) + 2;
        QVERIFY2(qAbs(shown.x() - centre.x()) <= slackX && qAbs(shown.y() - centre.y()) <= slackY,
                 qPrintable(QStringLiteral("opening %1: the dialog lies at %2,%3 %4x%5, its centre %6,%7 (screen "
                                           "centre %8,%9)")
                                    .arg(opening + 1)
                                    .arg(dialog.geometry.x())
                                    .arg(dialog.geometry.y())
                                    .arg(dialog.geometry.width())
                                    .arg(dialog.geometry.height())
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(centre.x())
                                    .arg(centre.y())));
        // Closed with Escape, as a user does.
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY2(waitFor([&]() { return ask(gadget, "dialog") == "dialog none"; }), "the dialog stayed open");
        QVERIFY(waitFor([&]() {
            for (const Client &client : m_screen->clientsOf(gadget.pid())) {
                if (client.id == dialog.id)
                    return false;
            }
            return true;
        }));
    }
    quit(gadget);
}

void tst_SentrelDesktop::settingsDialogFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("stored");
    for (const QSize &screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        QTest::addRow("%dx%d, larger in width", screen.width(), screen.height())
                << screen << QSize(screen.width() + 400, 420);
        QTest::addRow("%dx%d, larger in height", screen.width(), screen.height())
                << screen << QSize(700, screen.height() + 300);
        QTest::addRow("%dx%d, larger in both", screen.width(), screen.height()) << screen << screen * 2;
    }
}

// The dialog size stored on a larger screen: the settings dialog opens whole in the work
// area (the screen less the tray's strip), its window manager's frame included, and as large
// as the work area where the stored size was larger.
void tst_SentrelDesktop::settingsDialogFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, stored);
    ProgramRig::ProcessGuard serverGuard{m_server};
    ProgramRig::ProcessGuard windowManagerGuard{m_windowManager};
    ProgramRig::ProcessGuard trayGuard{m_tray};
    if (!startDesktop(screen))
        QSKIP(qPrintable(m_failure));
    {
        const QString settings = Kelvora::Utilities::PathProvider::currentUserConfigFileName();
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sentrelUser formatVersion=\"1\">\n"
                                  "  <gui language=\"en\" dialogWidth=\"%1\" dialogHeight=\"%2\"/>\n</sentrelUser>\n")
                           .arg(stored.width())
                           .arg(stored.height())
                           .toUtf8());
    }
    Program gadget;
    QVERIFY2(startGadget(gadget), gadget.errors.right(3000).constData());
    const xcb_window_t wheel = m_screen->wheelOf(gadget.pid()).id;
    const QList<quint32> workArea = m_screen->cardinals(0, "_NET_WORKAREA");
    QVERIFY(workArea.size() >= 4);
    const QRect area(int(workArea.at(0)), int(workArea.at(1)), int(workArea.at(2)), int(workArea.at(3)));
    QVERIFY2(area.height() < screen.height(), "the tray keeps its strip");

    const QPoint gear = where(gadget, QStringLiteral("infoConfig"));
    QVERIFY(gear.x() >= 0);
    xdotool({QStringLiteral("mousemove"), QString::number(gear.x()), QString::number(gear.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    Client dialog;
    const auto outer = [](const Client &client) {
        return client.geometry.adjusted(-client.frame.value(0), -client.frame.value(2), client.frame.value(1),
                                        client.frame.value(3));
    };
    // Framed, then kept whole within the work area.
    const bool whole = waitFor([&]() {
        dialog = Client();
        for (const Client &client : m_screen->clientsOf(gadget.pid())) {
            if (client.id != wheel && client.viewable && client.frame.size() == 4)
                dialog = client;
        }
        return dialog.id != 0 && area.contains(outer(dialog));
    });
    const QRect framed = outer(dialog);
    const QString where = QStringLiteral("the dialog with its frame lies at %1,%2 %3x%4, the work area %5,%6 %7x%8")
                                  .arg(framed.x()).arg(framed.y()).arg(framed.width()).arg(framed.height())
                                  .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    QVERIFY2(whole, qPrintable(where + QLatin1Char('\n') + describe(*m_screen)));
    if (stored.width() > area.width())
        QVERIFY2(framed.width() == area.width(), qPrintable(where));
    if (stored.height() > area.height())
        QVERIFY2(framed.height() == area.height(), qPrintable(where));
    // Its buttons are there to be used: Escape closes it, as a user does.
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(waitFor([&]() { return ask(gadget, "dialog") == "dialog none"; }), "the dialog stayed open");
    quit(gadget);
}

void tst_SentrelDesktop::updaterOpensAboveGadgetOnTop_data()
{
    QTest::addColumn<UpdaterCaller>("caller");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("tray") << UpdaterCaller::Tray << QSize(1920, 1080) << true;
    QTest::newRow("configurator, 1920x1080") << UpdaterCaller::Configurator << QSize(1920, 1080) << true;
    QTest::newRow("configurator, 1280x800") << UpdaterCaller::Configurator << QSize(1280, 800) << true;
    QTest::newRow("configurator, no window manager") << UpdaterCaller::Configurator << QSize(1920, 1080) << false;
}

// "Always on top" on, "Check for update..." from the tray's menu or from the configurator's
// Info menu (the configurator under the gadget, with the keyboard): the updater's first
// window, and the question it asks then, lie above the gadget, whichever program started it.
// The progress dialog leaves the screen when the check ends and stays away while the question
// waits.
void tst_SentrelDesktop::updaterOpensAboveGadgetOnTop()
{
    QFETCH(UpdaterCaller, caller);
    QFETCH(QSize, screen);
    QFETCH(bool, windowManager);
    if (caller == UpdaterCaller::Configurator && !QFile::exists(m_adminProgram))
        QSKIP("the configurator is not built");
    ProgramRig::ProcessGuard serverGuard{m_server};
    ProgramRig::ProcessGuard windowManagerGuard{m_windowManager};
    ProgramRig::ProcessGuard trayGuard{m_tray};
    if (!startDesktop(screen, windowManager))
        QSKIP(qPrintable(m_failure));
    using Kelvora::Utilities::PathProvider;
    // An installed identity and a folder repository with a newer kit: the updater checks it,
    // asks nothing of the network, and asks the user whether to download the kit.
    const auto write = [](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    QVERIFY(write(PathProvider::configInfoSwFullName(),
                  "<INFOSW><SW_INIT><SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME>"
                  "<BRAND>Kelvora</BRAND><BRANDCODE>KV</BRANDCODE><SPLASH_MESSAGE>Welcome</SPLASH_MESSAGE>"
                  "<STAGE>0</STAGE><VERSION><V>2</V><R>0</R><B>93</B></VERSION></SW_INIT></INFOSW>"));
    const QString repository = m_root + QStringLiteral("/repository");
    QVERIFY(write(repository + QStringLiteral("/Sentrel/check.xml"),
                  "<CHECK FORMAT=\"1\"><SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME><KIT>"
                  "<VERSION><V>2</V><R>0</R><B>94</B></VERSION><STAGE>0</STAGE><OS>3</OS>"
                  "<ARCHITECTURE>2</ARCHITECTURE><PACKAGE_TYPE>3</PACKAGE_TYPE>"
                  "<FILE_NAME>sentrel-2.0.94-amd64.deb</FILE_NAME><SIZE>100</SIZE><SHA256>"
                          + QByteArray(64, 'a') + "</SHA256></KIT></CHECK>"));
    QVERIFY(write(PathProvider::initSettingsFullName(),
                  "[Installation]\nsoftwareUpdateLink=" + repository.toUtf8() + "\n"));

    // The configurator first: the gadget opens over it.
    Program admin;
    Client adminWindow;
    if (caller == UpdaterCaller::Configurator) {
        start(admin, {}, QString(), m_adminProgram);
        // Its main window (not the splash screen before it).
        QVERIFY2(waitFor([&]() {
                     for (const Client &client : m_screen->clientsOf(admin.pid())) {
                         if (client.viewable && client.types.value(0) == QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL"))
                             adminWindow = client;
                     }
                     return adminWindow.id != 0 || !admin.running();
                 }) && adminWindow.id != 0,
                 admin.errors.right(3000).constData());
    }
    Program gadget;
    QVERIFY2(startGadget(gadget, windowManager), gadget.errors.right(3000).constData());
    // "Always on top" from the wheel's menu, its first entry.
    const QByteArray geometry = ask(gadget, "geometry");
    const QRegularExpressionMatch wheelRect =
            QRegularExpression(QStringLiteral("wheel=(-?\\d+),(-?\\d+),(\\d+),(\\d+)")).match(QString::fromUtf8(geometry));
    QVERIFY2(wheelRect.hasMatch(), geometry.constData());
    const QPoint centre(wheelRect.captured(1).toInt() + wheelRect.captured(3).toInt() / 2,
                        wheelRect.captured(2).toInt() + wheelRect.captured(4).toInt() / 2);
    const QList<xcb_window_t> popups = m_screen->popupsOf(gadget.pid());
    xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
             QStringLiteral("click"), QStringLiteral("3")});
    QVERIFY2(waitFor([&]() { return m_screen->popupsOf(gadget.pid()).size() > popups.size(); }),
             "the wheel's menu did not open");
    xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY2(waitFor([&]() {
                 return m_screen->wheelOf(gadget.pid()).states.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
             }),
             qPrintable(describe(*m_screen)));

    if (caller == UpdaterCaller::Tray) {
        openTrayMenuEntry(gadget, 4); // "Check for update..."
    } else {
        // The keyboard to the configurator (a window manager keeps it under the gadget; without
        // one it stays where it is), then Info, "Check for update...", its last entry.
        xdotool({windowManager ? QStringLiteral("windowactivate") : QStringLiteral("windowfocus"),
                 QString::number(adminWindow.id)});
        QVERIFY2(waitFor([&]() { return m_screen->focus() == adminWindow.id; }),
                 qPrintable(describe(*m_screen)));
        const QList<xcb_window_t> adminPopups = m_screen->popupsOf(admin.pid());
        xdotool({QStringLiteral("key"), QStringLiteral("alt+i")});
        QVERIFY2(waitFor([&]() { return m_screen->popupsOf(admin.pid()).size() > adminPopups.size(); }),
                 "the configurator's Info menu did not open");
        xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
    }
    // Where the updater's shown windows lie against the wheel: each must be above it.
    const auto updaterPlaces = [&](bool *allAbove, bool *modal, qint64 *pid) {
        const QList<Client> clients = m_screen->clients();
        int wheelPlace = -1;
        for (int i = 0; i < clients.size(); ++i) {
            if (clients.at(i).pid == gadget.pid() && clients.at(i).name == "Sentrel")
                wheelPlace = i;
        }
        int count = 0;
        *allAbove = true;
        *modal = false;
        for (int i = 0; i < clients.size(); ++i) {
            const Client &client = clients.at(i);
            if (client.className != "SentrelUpdater" || !client.viewable)
                continue;
            ++count;
            *pid = client.pid;
            *allAbove = *allAbove && i > wheelPlace;
            *modal = *modal || client.states.contains(QStringLiteral("_NET_WM_STATE_MODAL"));
        }
        return count;
    };
    bool allAbove = true;
    bool modal = false;
    qint64 updaterPid = 0;
    // Its first window, once the window manager has placed it (a new window may show for a
    // moment before it is stacked), then the question, which waits for the user.
    QVERIFY2(waitFor([&]() { return updaterPlaces(&allAbove, &modal, &updaterPid) > 0; }),
             qPrintable(describe(*m_screen)));
    const bool firstAbove = waitFor([&]() { return updaterPlaces(&allAbove, &modal, &updaterPid) > 0 && allAbove; });
    const QString first = describe(*m_screen);
    const bool boxShown =
            waitFor([&]() { return updaterPlaces(&allAbove, &modal, &updaterPid) > 0 && modal && allAbove; });
    const QString stacking = describe(*m_screen);
    // The question alone: the progress dialog has left the screen, and it does not come back
    // while the question waits, for longer than a progress dialog takes to show itself.
    bool ignored = false;
    const bool progressLeft = boxShown && waitFor([&]() { return updaterPlaces(&ignored, &modal, &updaterPid) == 1; });
    const QString withProgress = describe(*m_screen);
    const bool progressCameBack =
            progressLeft
            && waitFor([&]() { return updaterPlaces(&ignored, &modal, &updaterPid) > 1; }, PROGRESS_SHOWS_ITSELF_MS + 2000);
    const QString cameBack = describe(*m_screen);
    if (boxShown) {
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")}); // "No"
        waitFor([&]() { return updaterPlaces(&ignored, &modal, &updaterPid) == 0; });
    }
    // Not a child of the test (the gadget or the configurator starts it detached): ended by
    // its own pid.
    if (updaterPid > 0 && updaterPlaces(&ignored, &modal, &updaterPid) > 0)
        ::kill(pid_t(updaterPid), SIGTERM);
    QVERIFY2(firstAbove, qPrintable(first));
    QVERIFY2(boxShown, qPrintable(stacking));
    QVERIFY2(progressLeft, qPrintable(QStringLiteral("the progress dialog stayed on the screen:\n") + withProgress));
    QVERIFY2(!progressCameBack,
             qPrintable(QStringLiteral("the progress dialog came back beside the question:\n") + cameBack));
    quit(gadget);
}

QTEST_GUILESS_MAIN(tst_SentrelDesktop)
#include "tst_SentrelDesktop.moc"
