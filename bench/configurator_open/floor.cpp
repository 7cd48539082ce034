// The floor of the configurator's start: a plain Qt program that shows a main window with a
// tree beside a table, and nothing of the suite, at the place and size given on its command
// line (x y width height: the bench passes the configurator's first geometry). It ends when
// its window is closed.
//
//   bench_configurator_open_floor [x y width height]

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto *splitter = new QSplitter(&window);
    auto *tree = new QTreeView(splitter);
    auto *treeModel = new QStandardItemModel(tree);
    for (int g = 0; g < 20; ++g) {
        auto *gateway = new QStandardItem(QStringLiteral("Gateway %1").arg(g + 1));
        for (int n = 0; n < 9; ++n)
            gateway->appendRow(new QStandardItem(QStringLiteral("Node %1").arg(n + 1)));
        treeModel->appendRow(gateway);
    }
    tree->setModel(treeModel);
    tree->expand(treeModel->index(0, 0));
    auto *table = new QTableView(splitter);
    auto *tableModel = new QStandardItemModel(250, 5, table);
    for (int row = 0; row < 250; ++row) {
        for (int column = 0; column < 5; ++column)
            tableModel->setItem(row, column, new QStandardItem(QStringLiteral("%1.%2").arg(row).arg(column)));
    }
    table->setModel(tableModel);
    splitter->setSizes({ 250, 700 });
    window.setCentralWidget(splitter);
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.menuBar()->addMenu(QStringLiteral("Tools"));
    // Where the bench says (the configurator's first place), else 950 x 600 centred.
    const QStringList arguments = QCoreApplication::arguments();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect geometry(screen.width() / 2 - 475, screen.height() / 2 - 300, 950, 600);
    if (arguments.size() == 5)
        geometry = QRect(arguments.at(1).toInt(), arguments.at(2).toInt(), arguments.at(3).toInt(),
                         arguments.at(4).toInt());
    window.setGeometry(geometry);
    window.show();
    return application.exec();
}
