// The floor of the configurator's start: a plain Qt program that shows a main window of the
// configurator's size, centred, with a tree beside a table, and nothing of the suite. It
// ends when its window is closed.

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
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry(screen.width() / 2 - 475, screen.height() / 2 - 300, 950, 600);
    window.show();
    return application.exec();
}
