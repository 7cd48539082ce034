// The configurator on a project of 5,000 devices over 20 gateways.
//
// In this process (offscreen unless QT_QPA_PLATFORM says otherwise), round by round with the
// floor of each figure in the same round:
// - open: the project read into a new main window, shown with the lights table of the first
//   gateway and painted (goal 1000 ms); floor: reading the file with the device model alone;
// - node switch: every node of the devices tree once, table and tree repainted (goal 30 ms);
// - edit: one address edit in the lights table that makes or mends a duplicate address,
//   through its validation, the validation list, the action rules and the repaint of the red
//   marks as the event loop does it (goal 30 ms); floor: the project validator alone.
// Then the real program, SentrelAdmin, started on the project file beside its floor, a plain
// Qt program with a main window of a tree and a table where and as large as the
// configurator's (bench_configurator_open_floor), both watched from the X server (needs one:
// run under xvfb-run); each window is found by its program's class and its title, whatever
// its size:
// - splash: start to the splash screen drawn (goal 1.5 x the floor's start to its window drawn);
// - window: the splash's fade ended (its window unmapped) to the main window drawn and
//   answering (goal 50 ms).
// BENCH_PARTS=1 also prints the parts of an edit (validation, repaints, action rules);
// BENCH_KEEP_PROJECT=file keeps a copy of the project for manual runs.
//
//   bench_configurator_open [rounds]

#include "../common/LargeProject.h"
#include "ScreenWatcher.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/shell/MainWindow.h"
#include "devices/Configuration.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/PathProvider.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Kelvora::Devices;
using namespace Kelvora::Configurator;

namespace {

double elapsedMs(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QString ms(double value, int decimals = 1)
{
    return value < 0 ? QStringLiteral("n/a") : QString::number(value, 'f', decimals) + QStringLiteral(" ms");
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Paints the window at once, as its first expose would.
void paint(QWidget *window)
{
    QCoreApplication::processEvents();
    window->repaint();
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisible())
            child->repaint();
    }
}

QModelIndex lightsOfFirstGateway(MainWindow &window)
{
    return window.configurator()->devicesTree()->findIndex(DevicesTreeModel::NodeLights,
                                                            window.config()->webServers().first().m_id);
}

struct StartFigures
{
    double splash = -1;  // start to the splash drawn
    double fadeEnd = -1; // start to the splash's window unmapped
    double window = -1;  // start to the main window drawn and answering
};

// Starts a program and waits, on the X server, for its windows.
class ProgramRun
{
public:
    ProgramRun(ScreenWatcher &watcher, const QString &program, const QStringList &arguments)
        : m_watcher(watcher)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_watcher.reset();
        m_started = m_watcher.now();
        m_process.start(program, arguments);
    }

    ~ProgramRun()
    {
        if (m_window)
            m_watcher.askToClose(m_window);
        if (!m_process.waitForFinished(10000)) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    bool started() { return m_process.waitForStarted(10000); }
    // Milliseconds from the start to an event time of the watcher.
    double since(qint64 at) const { return double(at - m_started) / 1e6; }

    // The program's main window, found by its class and title: mapped, drawn and
    // answering; -1 on failure.
    double waitForMainWindow(const ScreenWatcher::WindowKind &kind, qint64 *drawnAt = nullptr)
    {
        qint64 at = 0;
        m_window = m_watcher.waitForMap(kind, 30000, &at);
        if (!m_window || !m_watcher.waitUntilDrawn(m_window, 10000, &at))
            return -1;
        if (drawnAt)
            *drawnAt = at;
        if (!m_watcher.waitForPingAnswer(m_window, 10000, &at))
            return -1;
        return since(at);
    }

    ScreenWatcher &m_watcher;
    QProcess m_process;
    qint64 m_started = 0;
    std::uint32_t m_window = 0;
};

const QByteArray ADMIN_CLASS = QByteArrayLiteral("SentrelAdmin");
const QByteArray FLOOR_CLASS = QByteArrayLiteral("bench_configurator_open_floor");
// The configurator's main window names the open project: "bench.sxprj - SentrelAdmin".
const QString MAIN_WINDOW_TITLE_END = QStringLiteral(" - SentrelAdmin");

// The floor's window, where and as large as the configurator's main window first opens.
double floorStart(ScreenWatcher &watcher, const QString &program, const QRect &geometry, double *usable)
{
    ProgramRun run(watcher, program,
                   {QString::number(geometry.x()), QString::number(geometry.y()),
                    QString::number(geometry.width()), QString::number(geometry.height())});
    if (!run.started())
        return -1;
    qint64 drawnAt = 0;
    *usable = run.waitForMainWindow([](const QByteArray &windowClass, const QString &) {
        return windowClass == FLOOR_CLASS;
    }, &drawnAt);
    return *usable < 0 ? -1 : run.since(drawnAt);
}

StartFigures configuratorStart(ScreenWatcher &watcher, const QString &program, const QString &project,
                               QSize *windowSize)
{
    StartFigures figures;
    ProgramRun run(watcher, program, { project });
    if (!run.started())
        return figures;
    qint64 at = 0;
    // The splash screen: the program's first window that is not its main window.
    const std::uint32_t splash = watcher.waitForMap([](const QByteArray &windowClass, const QString &title) {
        return windowClass == ADMIN_CLASS && !title.endsWith(MAIN_WINDOW_TITLE_END);
    }, 30000, &at);
    if (!splash || !watcher.waitUntilDrawn(splash, 10000, &at))
        return figures;
    figures.splash = run.since(at);
    if (!watcher.waitForUnmap(splash, 30000, &at))
        return figures;
    figures.fadeEnd = run.since(at);
    figures.window = run.waitForMainWindow([](const QByteArray &windowClass, const QString &title) {
        return windowClass == ADMIN_CLASS && title.endsWith(MAIN_WINDOW_TITLE_END);
    });
    if (run.m_window)
        *windowSize = watcher.size(run.m_window);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("SENTREL_ROOT"))
        qputenv("SENTREL_ROOT", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("SentrelAdmin"));
    MetaTypes::registerAll();
    Kelvora::Utilities::GeneralUtilities::setUpdaterProgramPath(QStringLiteral("/bin/true"));
    const int rounds = qMax(5, QCoreApplication::arguments().value(1).toInt());
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sxprj"));
    if (!BenchProject::writeProject(path, out))
        return 1;
    if (!qEnvironmentVariableIsEmpty("BENCH_KEEP_PROJECT"))
        QFile::copy(path, qEnvironmentVariable("BENCH_KEEP_PROJECT"));
    QStringList missed;

    // Open: floor and project in every round.
    QList<double> readFloors;
    QList<double> opens;
    int largest = 0;
    long baseKiB = -1;
    std::unique_ptr<MainWindow> window;
    for (int round = 0; round < rounds; ++round) {
        readFloors.append(elapsedMs([&] {
            std::unique_ptr<Configuration> read(Serialization::XmlSerializer::read(path));
            if (!read)
                qFatal("read failed");
        }));
        if (baseKiB < 0)
            baseKiB = residentKiB();
        if (window)
            window->config()->clearChanges();
        window.reset();
        // Each window registers the shared actions anew.
        ActionManager::removeAllActions();
        window = std::make_unique<MainWindow>(nullptr);
        window->resize(950, 600);
        opens.append(elapsedMs([&] {
            if (!window->openConfig(path))
                qFatal("open failed");
            window->show();
            window->configurator()->devicesTree()->selectionModel()->setCurrentIndex(
                    lightsOfFirstGateway(*window), QItemSelectionModel::SelectCurrent);
            paint(window.get());
        }));
        largest = window->configurator()->devicesTable()->devicesCount();
    }
    AdminConfigurator *editor = window->configurator();
    DevicesTree *tree = editor->devicesTree();

    // Every node of the tree once, depth first.
    QList<QModelIndex> nodes;
    std::function<void(const QModelIndex &)> collect = [&](const QModelIndex &parent) {
        for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
            const QModelIndex index = tree->model()->index(row, 0, parent);
            nodes.append(index);
            collect(index);
        }
    };
    collect(QModelIndex());
    QList<double> switches;
    double slowest = 0;
    QString slowestNode;
    for (const QModelIndex &node : std::as_const(nodes)) {
        tree->expand(node.parent());
        switches.append(elapsedMs([&] {
            tree->selectionModel()->setCurrentIndex(node, QItemSelectionModel::SelectCurrent);
            editor->devicesTable()->viewport()->repaint();
            tree->viewport()->repaint();
        }));
        if (switches.last() > slowest) {
            slowest = switches.last();
            slowestNode = node.data().toString() + QLatin1Char('/') + node.parent().data().toString();
        }
    }
    double total = 0;
    for (double value : std::as_const(switches))
        total += value;

    // Address edits in the lights table, each followed by the event loop's repaint: the odd
    // ones give row 1 the address of row 0, the even ones give it back its own.
    tree->selectionModel()->setCurrentIndex(lightsOfFirstGateway(*window), QItemSelectionModel::SelectCurrent);
    paint(window.get());
    QAbstractItemModel *lights = editor->devicesTable()->model();
    const QList<BaseDeviceProperties *> shown = editor->devicesTable()->devices();
    const QVariant duplicate = QVariant::fromValue(shown.at(0)->m_address);
    const QVariant own = QVariant::fromValue(shown.at(1)->m_address);
    QList<double> validatorFloors;
    QList<double> edits;
    bool marksRight = true;
    for (int round = 0; round < 2 * rounds; ++round) {
        validatorFloors.append(elapsedMs([&] {
            QList<Validation::ValidationItem> items;
            Validation::ConfigurationValidator::validate(window->config(), items);
        }));
        const bool makeDuplicate = round % 2 == 0;
        edits.append(elapsedMs([&] {
            if (!lights->setData(lights->index(1, 2), makeDuplicate ? duplicate : own))
                qFatal("edit failed");
            QCoreApplication::processEvents();
        }));
        marksRight = marksRight && Configuration::hasDeviceErrors(shown.at(1)->m_id) == makeDuplicate;
    }
    if (qEnvironmentVariableIsSet("BENCH_PARTS")) {
        out << "validate alone: " << elapsedMs([&] { editor->validate(); }) << Qt::endl;
        out << "table repaint: " << elapsedMs([&] { editor->devicesTable()->viewport()->repaint(); }) << Qt::endl;
        out << "tree repaint: " << elapsedMs([&] { tree->viewport()->repaint(); }) << Qt::endl;
        out << "actions: " << elapsedMs([&] { ActionManager::updateActionStates(editor); }) << Qt::endl;
    }
    const long windowKiB = residentKiB();
    window->config()->clearChanges();
    window.reset();

    out << "rounds: " << rounds << " (medians; each figure's floor runs in the same round)" << Qt::endl;
    const double open = median(opens);
    out << "open in the main window, lights table painted: " << ms(open) << " (goal <= 1000 ms), floor (device model read) "
        << ms(median(readFloors)) << ", " << QString::number(open / median(readFloors), 'f', 2)
        << " x floor, largest table " << largest << " rows" << Qt::endl;
    if (open > 1000)
        missed << QStringLiteral("open %1").arg(ms(open));
    const double switchMedian = median(switches);
    out << "node switch over " << switches.size() << " nodes: median " << ms(switchMedian, 2)
        << " (goal <= 30 ms), mean " << ms(total / switches.size(), 2) << ", max "
        << ms(switches.isEmpty() ? -1 : slowest, 2) << " (slowest: " << slowestNode << ")" << Qt::endl;
    if (switchMedian > 30)
        missed << QStringLiteral("node switch median %1").arg(ms(switchMedian, 2));
    const double edit = median(edits);
    out << "edit -> validation, list, actions and red marks painted: median " << ms(edit, 2) << ", max "
        << ms(*std::max_element(edits.cbegin(), edits.cend()), 2) << " over " << edits.size()
        << " edits (goal <= 30 ms), floor (validator alone) " << ms(median(validatorFloors), 2)
        << (marksRight ? "" : " - the edited device's marks were wrong!") << Qt::endl;
    if (edit > 30 || !marksRight)
        missed << QStringLiteral("edit %1%2").arg(ms(edit, 2), marksRight ? QString() : QStringLiteral(", wrong marks"));
    out << "resident memory: " << windowKiB / 1024 << " MiB (" << baseKiB / 1024 << " MiB before the window)"
        << Qt::endl;

    // The real program beside its floor, watched from the X server.
    ScreenWatcher watcher;
    const QString bin = QCoreApplication::applicationDirPath();
    const QString admin = bin + QStringLiteral("/SentrelAdmin");
    const QString floorProgram = bin + QStringLiteral("/bench_configurator_open_floor");
    if (!watcher.isConnected() || qEnvironmentVariableIsEmpty("DISPLAY")) {
        out << "start: not measured, it needs an X server (run under xvfb-run)" << Qt::endl;
        missed << QStringLiteral("start not measured without an X server");
    } else if (!QFile::exists(admin) || !QFile::exists(floorProgram)) {
        out << "start: not measured, SentrelAdmin or bench_configurator_open_floor missing in " << bin << Qt::endl;
        missed << QStringLiteral("start not measured");
    } else {
        // The started programs share this home; they never start the updater.
        const QString ini = Kelvora::Utilities::PathProvider::iniFilePath(QStringLiteral("SentrelAdmin"));
        QDir().mkpath(QFileInfo(ini).absolutePath());
        QFile settings(ini);
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[General]\nshow_updates_on_startup=false\n");
        settings.close();
        QList<double> floorDrawn, floorUsable, splash, fadeEnd, afterFade, windowUsable;
        int failed = 0;
        // The floor's window takes the place and size of the configurator's (no window
        // manager: the whole screen is available).
        const QRect firstGeometry = MainWindow::initialGeometry(QRect(QPoint(0, 0), watcher.screenSize()));
        QSize windowSize;
        for (int round = 0; round < rounds; ++round) {
            double usable = -1;
            const double drawn = floorStart(watcher, floorProgram, firstGeometry, &usable);
            const StartFigures figures = configuratorStart(watcher, admin, path, &windowSize);
            if (drawn < 0 || figures.window < 0) {
                ++failed;
                continue;
            }
            floorDrawn << drawn;
            floorUsable << usable;
            splash << figures.splash;
            fadeEnd << figures.fadeEnd;
            afterFade << figures.window - figures.fadeEnd;
            windowUsable << figures.window;
        }
        if (floorDrawn.isEmpty()) {
            out << "start: no run saw the windows (" << failed << " failed)" << Qt::endl;
            missed << QStringLiteral("start not measured");
        } else {
            const double floor = median(floorDrawn);
            const double splashMedian = median(splash);
            const double after = median(afterFade);
            out << "start of SentrelAdmin on the project, " << floorDrawn.size() << " runs"
                << (failed ? QStringLiteral(" (%1 failed)").arg(failed) : QString()) << ", screen "
                << watcher.screenSize().width() << "x" << watcher.screenSize().height() << ", main window "
                << windowSize.width() << "x" << windowSize.height() << ":" << Qt::endl;
            out << "  start -> splash drawn: " << ms(splashMedian) << " (goal <= 1.5 x floor = " << ms(1.5 * floor)
                << "), " << QString::number(splashMedian / floor, 'f', 2) << " x floor" << Qt::endl;
            out << "  floor (plain Qt main window with a tree and a table, as large): start -> drawn " << ms(floor)
                << ", drawn and answering " << ms(median(floorUsable)) << Qt::endl;
            out << "  fade end -> main window drawn and answering: " << ms(after) << " (goal <= 50 ms)" << Qt::endl;
            out << "  start -> fade end " << ms(median(fadeEnd)) << " (the fade lasts 1500 ms), start -> main window "
                << ms(median(windowUsable)) << Qt::endl;
            if (splashMedian > 1.5 * floor)
                missed << QStringLiteral("splash %1 against %2").arg(ms(splashMedian), ms(1.5 * floor));
            if (after > 50)
                missed << QStringLiteral("main window %1 after the fade").arg(ms(after));
        }
    }
    out << (missed.isEmpty() ? QStringLiteral("goal met") : QStringLiteral("goal missed: ") + missed.join(QStringLiteral("; ")))
        << Qt::endl;
    return 0;
}
