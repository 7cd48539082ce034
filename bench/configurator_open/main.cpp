// Opens a project of 5,000 devices over 20 gateways in the configurator's main window and
// times: the first paint of the window (the project read, tree and table built), the
// switch to each node of the devices tree, and the validation with its red marks after
// one address edit. Prints the resident memory and, as the floor, reading the same file
// with the device model alone. Runs on the offscreen platform unless another is chosen;
// BENCH_PARTS=1 also prints the parts of an edit (validation, repaints, action rules).

#include "../common/LargeProject.h"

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

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SENTREL_ROOT"))
        qputenv("SENTREL_ROOT", QTemporaryDir().path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("SentrelAdmin"));
    MetaTypes::registerAll();
    Kelvora::Utilities::GeneralUtilities::setUpdaterProgramPath(QStringLiteral("/bin/true"));
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sxprj"));
    if (!BenchProject::writeProject(path, out))
        return 1;

    double floor = -1;
    for (int i = 0; i < 5; ++i) {
        const double ms = elapsedMs([&] {
            std::unique_ptr<Configuration> read(Serialization::XmlSerializer::read(path));
            if (!read)
                qFatal("read failed");
        });
        floor = floor < 0 ? ms : std::min(floor, ms);
    }
    const long baseKiB = residentKiB();

    MainWindow window(nullptr);
    window.resize(950, 600);
    AdminConfigurator *editor = window.configurator();
    DevicesTree *tree = editor->devicesTree();

    // First paint: read, tree, and the largest table of the first gateway shown.
    const double firstPaint = elapsedMs([&] {
        if (!window.openConfig(path))
            qFatal("open failed");
        window.show();
        tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights,
                                                                window.config()->webServers().first().m_id),
                                                QItemSelectionModel::SelectCurrent);
        paint(&window);
    });
    const int largest = editor->devicesTable()->devicesCount();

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
    std::sort(switches.begin(), switches.end());
    double total = 0;
    for (double ms : std::as_const(switches))
        total += ms;

    // One address edit in the lights table: validation, the list and the red marks.
    tree->selectionModel()->setCurrentIndex(
            tree->findIndex(DevicesTreeModel::NodeLights, window.config()->webServers().first().m_id),
            QItemSelectionModel::SelectCurrent);
    QAbstractItemModel *lights = editor->devicesTable()->model();
    const QVariant duplicate = QVariant::fromValue(
            qobject_cast<DeviceTableView *>(editor->devicesTable())->devices().at(0)->m_address);
    const double edit = elapsedMs([&] {
        if (!lights->setData(lights->index(1, 2), duplicate))
            qFatal("edit failed");
        editor->devicesTable()->viewport()->repaint();
        tree->viewport()->repaint();
    });
    if (qEnvironmentVariableIsSet("BENCH_PARTS")) {
        out << "validate alone: " << elapsedMs([&] { editor->validate(); }) << Qt::endl;
        out << "table repaint: " << elapsedMs([&] { editor->devicesTable()->viewport()->repaint(); }) << Qt::endl;
        out << "tree repaint: " << elapsedMs([&] { tree->viewport()->repaint(); }) << Qt::endl;
        out << "actions: " << elapsedMs([&] { ActionManager::updateActionStates(editor); }) << Qt::endl;
        QList<Validation::ValidationItem> items;
        out << "validator: " << elapsedMs([&] { Validation::ConfigurationValidator::validate(window.config(), items); }) << Qt::endl;
    }
    const bool marked = Configuration::hasDeviceErrors(
            editor->devicesTable()->devices().at(1)->m_id);

    out << "floor (device model read): " << QString::number(floor, 'f', 1) << " ms" << Qt::endl;
    out << "first paint: " << QString::number(firstPaint, 'f', 1) << " ms (goal <= 1000), "
        << QString::number(firstPaint / floor, 'f', 2) << " x floor, largest table " << largest
        << " rows" << Qt::endl;
    out << "node switch over " << switches.size() << " nodes: mean "
        << QString::number(total / switches.size(), 'f', 2) << " ms, median "
        << QString::number(switches.at(switches.size() / 2), 'f', 2) << " ms, max "
        << QString::number(switches.last(), 'f', 2) << " ms (goal <= 30; slowest: " << slowestNode
        << ")" << Qt::endl;
    out << "edit, validation and red marks: " << QString::number(edit, 'f', 2) << " ms (goal <= 30)"
        << (marked ? "" : " - the edited device was not marked!") << Qt::endl;
    out << "resident memory: " << residentKiB() / 1024 << " MiB (" << baseKiB / 1024
        << " MiB before the window)" << Qt::endl;
    window.config()->clearChanges();
    return 0;
}
