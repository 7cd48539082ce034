// Start-up figures of the Sentrel program in no-server mode on the demo project: cold start
// to the first painted frame of the main window, resident memory after start, idle CPU and
// quit to process exit. The floor is an empty translucent Qt Quick window started the same
// way, in the same run: as large as the desktop, like the gadget's main window, and on the
// renderer that the gadget chooses.
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bin/bench_gadget_start [--idle 60] [--runs 3]

#include "gadget/shell/GraphicsBackend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWidget>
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

// The floor: a translucent window with an empty Qt Quick scene, answering like the gadget's
// control channel ("first-frame" once painted, "quit" on standard input).
class FloorWindow : public QWidget
{
public:
    FloorWindow()
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowFlags(Qt::FramelessWindowHint);
        auto *view = new QQuickWidget(this);
        view->setClearColor(Qt::transparent);
        view->setResizeMode(QQuickWidget::SizeRootObjectToView);
        view->setContent(QUrl(), nullptr, new QQuickItem);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        view->resize(area.size());
        setGeometry(area);
        auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        // Any line (or the end of the input) ends it.
        connect(notifier, &QSocketNotifier::activated, this, [notifier] {
            char buffer[64];
            const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
            Q_UNUSED(count);
            notifier->setEnabled(false);
            QCoreApplication::quit();
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, [] {
            std::puts("first-frame");
            std::fflush(stdout);
        });
    }

private:
    bool m_painted = false;
};

int runFloor(int argc, char **argv)
{
    QApplication app(argc, argv);
    Kelvora::DeviceControl::GraphicsBackend::select();
    FloorWindow window;
    window.show();
    return app.exec();
}

struct Figures
{
    double firstFrameMs = -1;
    double residentKb = -1;
    double idleCpuPercent = -1;
    double quitMs = -1;
};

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

double cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return fields.value(11).toDouble() + fields.value(12).toDouble();
}

void sleepMs(int ms)
{
    QThread::msleep(ms);
}

Figures measure(const QString &program, const QStringList &arguments, int idleSeconds)
{
    Figures figures;
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SENTREL_ROOT"), home.path());
    environment.insert(QStringLiteral("SENTREL_CONTROL_CHANNEL"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return figures;
    while (!process.canReadLine() && process.state() == QProcess::Running && timer.elapsed() < 60000)
        process.waitForReadyRead(50);
    if (!process.canReadLine() || process.readLine().trimmed() != "first-frame") {
        process.kill();
        process.waitForFinished();
        return figures;
    }
    figures.firstFrameMs = timer.nsecsElapsed() / 1e6;
    sleepMs(2000);
    figures.residentKb = residentKb(process.processId());
    if (idleSeconds > 0) {
        const double before = cpuTicks(process.processId());
        QElapsedTimer idle;
        idle.start();
        sleepMs(idleSeconds * 1000);
        const double after = cpuTicks(process.processId());
        const double seconds = idle.nsecsElapsed() / 1e9;
        figures.idleCpuPercent = 100.0 * (after - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
    }
    QElapsedTimer quitting;
    quitting.start();
    process.write("quit\n");
    process.waitForBytesWritten(1000);
    if (process.waitForFinished(60000))
        figures.quitMs = quitting.nsecsElapsed() / 1e6;
    else
        process.kill();
    return figures;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--floor")
        return runFloor(argc, argv);

    QCoreApplication app(argc, argv);
    int idleSeconds = 60;
    int runs = 3;
    QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/Sentrel");
    QString project = QStringLiteral(SENTREL_DEMO_PROJECT);
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--idle"))
            idleSeconds = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--runs"))
            runs = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--program"))
            program = args.at(++i);
        else if (args.at(i) == QLatin1String("--project"))
            project = args.at(++i);
    }
    QTextStream out(stdout);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        out << "bench_gadget_start needs an X server: run it under xvfb-run\n";
        return 1;
    }

    QList<double> floorStart, floorRss, floorQuit, start, rss, quit;
    double floorIdle = -1;
    double idle = -1;
    for (int run = 0; run < runs; ++run) {
        // Idle CPU is measured on the last run only.
        const int idleNow = run == runs - 1 ? idleSeconds : 0;
        const Figures floor = measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--floor")}, idleNow);
        const Figures gadget = measure(program, {QStringLiteral("/noserver"), project}, idleNow);
        floorStart << floor.firstFrameMs;
        floorRss << floor.residentKb;
        floorQuit << floor.quitMs;
        start << gadget.firstFrameMs;
        rss << gadget.residentKb;
        quit << gadget.quitMs;
        if (idleNow > 0) {
            floorIdle = floor.idleCpuPercent;
            idle = gadget.idleCpuPercent;
        }
    }
    out << QStringLiteral("runs: %1 (medians), idle over %2 s on the last run\n").arg(runs).arg(idleSeconds);
    out << QStringLiteral("%1 %2 %3\n").arg(QString(), -34).arg(QStringLiteral("Sentrel"), 12).arg(QStringLiteral("floor"), 12);
    auto row = [&out](const QString &name, double value, double floorValue, const QString &unit) {
        out << QStringLiteral("%1 %2 %3\n")
                        .arg(name, -34)
                        .arg(QString::number(value, 'f', 1) + unit, 12)
                        .arg(QString::number(floorValue, 'f', 1) + unit, 12);
    };
    row(QStringLiteral("start to first painted frame"), median(start), median(floorStart), QStringLiteral(" ms"));
    row(QStringLiteral("resident memory after start"), median(rss) / 1024, median(floorRss) / 1024, QStringLiteral(" MB"));
    row(QStringLiteral("idle CPU (one core)"), idle, floorIdle, QStringLiteral(" %"));
    row(QStringLiteral("quit to process exit"), median(quit), median(floorQuit), QStringLiteral(" ms"));
    if (median(floorRss) > 0)
        out << QStringLiteral("memory against the floor: %1x\n").arg(median(rss) / median(floorRss), 0, 'f', 2);
    return 0;
}
