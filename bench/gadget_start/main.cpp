// Start-up figures of the Sentrel program in no-server mode on the demo project: cold start
// to the first painted frame of the main window, resident memory after start and after an
// idle minute, idle CPU, the CPU of the labels' hiding and quit to process exit. Two floors
// run interleaved with the program in every round, started the same way and linking Qt
// alone: a translucent window as large as the desktop holding one QQuickWidget with an
// empty scene (the gadget's main window without the gadget), and a plain QQuickView.
// Both render with the Qt Quick backend the gadget chooses on this X server (software on
// Xvfb; QT_QUICK_BACKEND, when set, goes to all three).
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bin/bench_gadget_start [--idle 60] [--runs 5]

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// The floors answer like the gadget's control channel: "first-frame" once painted, and
// they end on any line (or the end) of standard input.
void quitOnInput(QObject *parent)
{
    // The notifier is a child of the parent, which deletes it. It works through the event loop, so
    // callers create the application object first and run exec() afterwards.
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [notifier] {
        char buffer[64];
        // The bytes and the count are ignored because data and the end of input mean the same
        // here. The read just takes a waiting line off the pipe.
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        Q_UNUSED(count);
        // At the end of input the descriptor stays readable, so an enabled notifier would fire
        // again on each pass of the loop until it ends.
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
}

// The zero timer puts the line off until control is back in the event loop, so the paint or swap
// handler that calls this has returned before anything is printed.
void reportFirstFrame()
{
    QTimer::singleShot(0, [] {
        std::puts("first-frame");
        // Under measure() standard output is a pipe and therefore fully buffered. Without the
        // flush the line would stay in the process and measure() would wait out its 60 s.
        std::fflush(stdout);
    });
}

// Floor 1: a translucent window with one QQuickWidget, as large as the desktop.
class FloorWindow : public QWidget
{
public:
    FloorWindow()
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowFlags(Qt::FramelessWindowHint);
        auto *view = new QQuickWidget(this);
        view->setAttribute(Qt::WA_TranslucentBackground);
        view->setClearColor(Qt::transparent);
        view->setResizeMode(QQuickWidget::SizeRootObjectToView);
        // An empty URL with a null component and a ready-made item gives the view a root object
        // without loading any QML. The resize mode above then stretches that item to the view.
        view->setContent(QUrl(), nullptr, new QQuickItem);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        view->resize(area.size());
        // The window takes the position and size of the area, the view only its size, since a
        // child's position is relative to its window and stays at 0,0.
        setGeometry(area);
        quitOnInput(this);
    }

protected:
    // Draws nothing itself and serves as the signal of the first paint. The flag keeps later
    // repaints from printing the line again.
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        reportFirstFrame();
    }

private:
    bool m_painted = false;
};

int runWidgetFloor(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Declared after the application so that it is destroyed before it, as widgets need a living
    // QApplication.
    FloorWindow window;
    window.show();
    return app.exec();
}

// Floor 2: a plain QQuickView with an empty scene.
int runViewFloor(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setColor(Qt::transparent);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setContent(QUrl(), nullptr, new QQuickItem);
    view.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    bool painted = false;
    // With a threaded render loop frameSwapped is emitted on the render thread. Naming the view as
    // context brings the lambda to the GUI thread, so the flag is touched by one thread and the
    // zero timer starts where an event loop runs.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&painted] {
        if (!painted) {
            painted = true;
            reportFirstFrame();
        }
    });
    quitOnInput(&view);
    // Shown last, once the handlers are connected, so that the first swap cannot go by unnoticed.
    view.show();
    return app.exec();
}

// One run of one program. A value of -1 means "not measured": measure() leaves it in place when a
// step fails or is skipped, median() drops it and the table prints a dash.
struct Figures
{
    double firstFrameMs = -1;
    double residentKb = -1;
    double residentAfterIdleKb = -1;
    double idleCpuPercent = -1;
    double labelsHideCpuS = -1;
    double quitMs = -1;
};

// Takes the number out of the VmRSS line: "VmRSS:   84512 kB" loses its first 6 characters, is
// trimmed and split at the space, giving 84512. Returns -1 when the process has gone or the line
// is absent.
double residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return -1;
}

// User plus system time of the whole process, converted from clock ticks: 150 + 50 ticks at 100
// ticks a second are 2.0 s. The value grows from process start, so callers subtract two readings.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The process name stands in parentheses and may itself hold spaces or parentheses, so the
    // split starts behind the last one. Skipping ") " makes the state letter index 0, and the two
    // times land at 11 and 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Sleeps until the clock shows the time (ms since its start).
void sleepUntil(const QElapsedTimer &clock, qint64 ms)
{
    // Waiting for a point on the clock rather than for a duration keeps the time spent in earlier
    // readings from adding up. A point already past returns at once.
    const qint64 left = ms - clock.elapsed();
    if (left > 0)
        QThread::msleep(left);
}

// The labels of the wheel hide after 30 s without input: the CPU from 25 to 40 s after the
// first frame holds that fade and nothing else.
const int LABELS_FROM_MS = 25000;
const int LABELS_TO_MS = 40000;

// Runs one program from launch to exit and drives it over its standard streams: waits for the
// first-frame line, takes the readings at fixed offsets from it, then writes "quit". A failed
// start or a wrong first line returns with all figures at -1.
Figures measure(const QString &program, const QStringList &arguments, int idleSeconds,
                const QString &backend)
{
    Figures figures;
    // A fresh directory for each run, removed on return. It is declared before the process, so the
    // process object is destroyed first and no child is left running when the directory goes.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SENTREL_ROOT"), home.path());
    environment.insert(QStringLiteral("SENTREL_CONTROL_CHANNEL"), QStringLiteral("1"));
    // A backend already set in the caller's environment wins. The gadget is measured with an empty
    // name and so keeps its own choice.
    if (!backend.isEmpty() && !environment.contains(QStringLiteral("QT_QUICK_BACKEND")))
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), backend);
    QProcess process;
    process.setProcessEnvironment(environment);
    // Errors of the child go straight to the bench's own error output, while its standard output
    // stays readable here for the first-frame line.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    // Started before the launch, so that creating the process counts towards the cold start.
    timer.start();
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return figures;
    // No event loop runs here, so the short waits are what brings in the output and notices an
    // exit. The loop ends on a full line, on exit or after 60 s.
    while (!process.canReadLine() && process.state() == QProcess::Running && timer.elapsed() < 60000)
        process.waitForReadyRead(50);
    if (!process.canReadLine() || process.readLine().trimmed() != "first-frame") {
        process.kill();
        process.waitForFinished();
        return figures;
    }
    figures.firstFrameMs = timer.nsecsElapsed() / 1e6;
    QElapsedTimer since;
    since.start();
    // Two seconds to settle. The CPU count begins after them, which keeps the work right after the
    // first frame out of the idle figure.
    sleepUntil(since, 2000);
    figures.residentKb = residentKb(process.processId());
    if (idleSeconds > 0) {
        const double before = cpuSeconds(process.processId());
        const qint64 end = 2000 + qint64(idleSeconds) * 1000;
        double labelsFrom = -1;
        // An idle of 38 s is the shortest that covers the window: 2000 + 38 * 1000 = 40000. With
        // 37 s the labels' figure stays at -1.
        if (end >= LABELS_TO_MS) {
            sleepUntil(since, LABELS_FROM_MS);
            labelsFrom = cpuSeconds(process.processId());
            sleepUntil(since, LABELS_TO_MS);
            figures.labelsHideCpuS = cpuSeconds(process.processId()) - labelsFrom;
        }
        sleepUntil(since, end);
        const double after = cpuSeconds(process.processId());
        figures.residentAfterIdleKb = residentKb(process.processId());
        // Both readings lie idleSeconds apart, so this is the share of one core: 0.45 s of CPU
        // over 45 s gives 1 %. Several busy threads can take it above 100.
        figures.idleCpuPercent = 100.0 * (after - before) / (idleSeconds);
    }
    QElapsedTimer quitting;
    quitting.start();
    process.write("quit\n");
    // Without an event loop the written line would stay in QProcess's buffer. This wait pushes it
    // into the pipe.
    process.waitForBytesWritten(1000);
    if (process.waitForFinished(60000))
        figures.quitMs = quitting.nsecsElapsed() / 1e6;
    else
        process.kill();
    return figures;
}

// Sorts its own copy without the unmeasured values, and gives -1 if none are left. An even count
// yields the upper of the two middle values: 10, 20, 30, 40 gives index 2, which is 30.
double median(QList<double> values)
{
    values.removeIf([](double v) { return v < 0; });
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // The bench starts itself again for the floors. This is decided before the QCoreApplication
    // below, because each floor creates its own application object and a process may hold only
    // one.
    if (argc > 1 && QByteArray(argv[1]) == "--floor")
        return runWidgetFloor(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--view-floor")
        return runViewFloor(argc, argv);

    QCoreApplication app(argc, argv);
    int idleSeconds = 45;
    int runs = 5;
    QString backend = QStringLiteral("software");
    QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/Sentrel");
    QString project = QStringLiteral(SENTREL_DEMO_PROJECT);
    const QStringList args = QCoreApplication::arguments();
    // Each option takes the next argument as its value, and the bound makes sure there is one, so
    // an option at the very end is ignored. A value that is no number reads as 0: no idle phase
    // for --idle, one run for --runs.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--idle"))
            idleSeconds = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--runs"))
            runs = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--program"))
            program = args.at(++i);
        else if (args.at(i) == QLatin1String("--project"))
            project = args.at(++i);
        else if (args.at(i) == QLatin1String("--floor-backend"))
            backend = args.at(++i);
    }
    QTextStream out(stdout);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        out << "bench_gadget_start needs an X server: run it under xvfb-run\n";
        return 1;
    }

    struct Series
    {
        QList<double> start, rss, rssIdle, idle, labels, quit;
        // Unmeasured values are added too, which keeps one entry per run in each list. They are
        // sorted out in median().
        void add(const Figures &f)
        {
            start << f.firstFrameMs;
            rss << f.residentKb;
            rssIdle << f.residentAfterIdleKb;
            idle << f.idleCpuPercent;
            labels << f.labelsHideCpuS;
            quit << f.quitMs;
        }
    };
    Series gadget, widgetFloor, viewFloor;
    const QString self = QCoreApplication::applicationFilePath();
    for (int run = 0; run < runs; ++run) {
        // The three in turn in every round, so that a load of the machine falls on all.
        widgetFloor.add(measure(self, { QStringLiteral("--floor") }, idleSeconds, backend));
        gadget.add(measure(program, { QStringLiteral("/noserver"), project }, idleSeconds, QString()));
        viewFloor.add(measure(self, { QStringLiteral("--view-floor") }, idleSeconds, backend));
    }
    out << QStringLiteral("runs: %1 (medians), idle %2 s after the first frame (+2 s), floors on the %3 renderer\n")
                    .arg(runs)
                    .arg(idleSeconds)
                    .arg(qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") ? backend : qEnvironmentVariable("QT_QUICK_BACKEND"));
    out << QStringLiteral("%1 %2 %3 %4   %5\n")
                    .arg(QString(), -34)
                    .arg(QStringLiteral("Sentrel"), 11)
                    .arg(QStringLiteral("floor"), 11)
                    .arg(QStringLiteral("QQuickView"), 11)
                    .arg(QStringLiteral("goal"));
    auto row = [&out](const QString &name, double value, double floorValue, double viewValue, const QString &unit,
                      int precision, const QString &goal) {
        auto number = [&](double v) { return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', precision) + unit; };
        out << QStringLiteral("%1 %2 %3 %4   %5\n")
                        .arg(name, -34)
                        .arg(number(value), 11)
                        .arg(number(floorValue), 11)
                        .arg(number(viewValue), 11)
                        .arg(goal);
    };
    const double start = median(gadget.start), floorStart = median(widgetFloor.start);
    // An unmeasured -1 stays negative after the division (about -0.001), so the table and ratio()
    // still recognise it.
    const double rss = median(gadget.rss) / 1024, floorRss = median(widgetFloor.rss) / 1024;
    const double rssIdle = median(gadget.rssIdle) / 1024, floorRssIdle = median(widgetFloor.rssIdle) / 1024;
    const double labels = median(gadget.labels), floorLabels = median(widgetFloor.labels);
    row(QStringLiteral("start to first painted frame"), start, floorStart, median(viewFloor.start),
        QStringLiteral(" ms"), 1, QStringLiteral("<= 1.5x the floor"));
    row(QStringLiteral("resident memory 2 s after it"), rss, floorRss, median(viewFloor.rss) / 1024,
        QStringLiteral(" MB"), 1, QStringLiteral("<= 1.3x the floor"));
    row(QStringLiteral("resident memory after the idle"), rssIdle, floorRssIdle, median(viewFloor.rssIdle) / 1024,
        QStringLiteral(" MB"), 1, QStringLiteral("<= 1.3x the floor, no growth over the idle"));
    row(QStringLiteral("CPU 25-40 s (the labels' hiding)"), labels, floorLabels, median(viewFloor.labels),
        QStringLiteral(" s"), 3, QStringLiteral("one fade: <= 0.05 s"));
    row(QStringLiteral("idle CPU (one core)"), median(gadget.idle), median(widgetFloor.idle),
        median(viewFloor.idle), QStringLiteral(" %"), 2, QString());
    row(QStringLiteral("quit to process exit"), median(gadget.quit), median(widgetFloor.quit),
        median(viewFloor.quit), QStringLiteral(" ms"), 1, QString());

    QStringList missed;
    // Gives -1 unless both sides were measured and the floor is above zero. The checks below count
    // a negative ratio as a miss, so a failed measurement cannot pass as a goal met.
    auto ratio = [](double a, double b) { return b > 0 && a >= 0 ? a / b : -1.0; };
    const double startRatio = ratio(start, floorStart);
    const double rssRatio = ratio(rss, floorRss);
    const double rssIdleRatio = ratio(rssIdle, floorRssIdle);
    out << QStringLiteral("start against the floor: %1x (goal <= 1.5x)\n").arg(startRatio, 0, 'f', 2);
    out << QStringLiteral("memory against the floor: %1x after start, %2x after the idle (goal <= 1.3x)\n")
                    .arg(rssRatio, 0, 'f', 2)
                    .arg(rssIdleRatio, 0, 'f', 2);
    if (startRatio < 0 || startRatio > 1.5)
        missed << QStringLiteral("start %1x the floor").arg(startRatio, 0, 'f', 2);
    if (rssRatio < 0 || rssRatio > 1.3)
        missed << QStringLiteral("memory %1x the floor").arg(rssRatio, 0, 'f', 2);
    // Without an idle phase the figures after it are all -1, so growth, memory after the idle and
    // the labels are left out of the verdict.
    if (idleSeconds > 0) {
        // Growth: what the gadget gained over the idle beyond what the floor gained.
        const double growth = (rssIdle - rss) - (floorRssIdle - floorRss);
        // For example, the gadget going from 80.0 to 81.2 MB and the floor from 60.0 to 60.9 MB
        // gives 1.2 - 0.9 = 0.3 MB, within the goal.
        out << QStringLiteral("memory growth over the idle: %1 MB beyond the floor's (goal <= 0.5 MB)\n")
                        .arg(growth, 0, 'f', 1);
        if (rssIdleRatio < 0 || rssIdleRatio > 1.3)
            missed << QStringLiteral("memory after the idle %1x the floor").arg(rssIdleRatio, 0, 'f', 2);
        if (growth > 0.5)
            missed << QStringLiteral("memory grew %1 MB over the idle").arg(growth, 0, 'f', 1);
        if (labels < 0)
            missed << QStringLiteral("the labels' hiding not measured (idle below 38 s)");
        else if (labels > 0.05)
            missed << QStringLiteral("the labels' hiding took %1 s of CPU").arg(labels, 0, 'f', 3);
    }
    out << (missed.isEmpty() ? QStringLiteral("goal met") : QStringLiteral("goal missed: ") + missed.join(QStringLiteral("; ")))
        << "\n";
    // A missed goal also exits with 0. A caller that wants the verdict has to read the last line
    // of the output.
    return 0;
}
