/*
 * Tests the navigation tree in three layers: the model built from a map of gateway ids and names,
 * the view that looks up and selects its nodes, and the delegate that paints them. Nodes are
 * reached by a path of row numbers from the top and identified by a node type together with a
 * gateway id, which is -1 above the gateways. The painting test also depends on the error list in
 * Configuration, which is static and has to be cleared around each use.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/DevicesTree.h"
#include "configurator/shell/DevicesTreeModel.h"
#include "configurator/tables/DeviceTreeDelegate.h"
#include "devices/Configuration.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using Kelvora::Configurator::DevicesTree;
using Kelvora::Configurator::DevicesTreeModel;
using Kelvora::Devices::Configuration;

namespace {
// Listed out of order on purpose. QMap sorts by key, so the gateways appear as 3, 7 and 12 in rows
// 0, 1 and 2, and the row numbers used in the tests below rely on that.
QMap<int, QString> gateways()
{
    return {{12, QStringLiteral("Twelve")}, {3, QStringLiteral("Three")}, {7, QStringLiteral("Seven")}};
}
} // namespace

class tst_DevicesTreeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyProjectHasFourRows();
    void gatewaysInIdOrderWithTheirGroups();
    void nodeTypeAndServerId_data();
    void nodeTypeAndServerId();
    void findIndex_data();
    void findIndex();
    void updateDescriptionsKeepsMissing();
    void helpPerNode_data();
    void helpPerNode();
    void viewExpandsIntoChildren();
    void viewWithoutModel();
    void gatewayWithErrorIsPaintedRed_data();
    void gatewayWithErrorIsPaintedRed();
};

// Without gateways the fixed nodes remain: "Gadget" at the top, with "General parameters" and
// "Plant list" below it.
void tst_DevicesTreeModel::emptyProjectHasFourRows()
{
    DevicesTreeModel model({}, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex gadget = model.index(0, 0);
    QCOMPARE(model.data(gadget).toString(), QStringLiteral("Gadget"));
    QCOMPARE(model.rowCount(gadget), 2);
    QCOMPARE(model.data(model.index(0, 0, gadget)).toString(), QStringLiteral("General parameters"));
    const QModelIndex plants = model.index(1, 0, gadget);
    QCOMPARE(model.data(plants).toString(), QStringLiteral("Plant list"));
    QCOMPARE(model.rowCount(plants), 0);
    // A view asks hasChildren() to decide whether a node can be expanded, so it has to agree with
    // the row count of 0.
    QVERIFY(!model.hasChildren(plants));
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Root Item"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
}

void tst_DevicesTreeModel::gatewaysInIdOrderWithTheirGroups()
{
    DevicesTreeModel model(gateways(), nullptr);
    TestSupport::attachTester(&model);
    const QModelIndex plants = model.index(1, 0, model.index(0, 0));
    QCOMPARE(model.rowCount(plants), 3);
    const QList<int> ids = {3, 7, 12};
    // Expected node types of the groups in row order. They run on without a gap, so row g has type
    // 7 + g.
    const QList<int> groups = {7, 8, 9, 10, 11, 12, 13, 14};
    const QStringList texts = {"Lighting", "Sensors", "Automation", "Scenarios", "Thermoregulation",
                               "Sound system", "Energy data", "Load management"};
    for (int row = 0; row < 3; ++row) {
        const QModelIndex gateway = model.index(row, 0, plants);
        QCOMPARE(model.serverId(gateway), ids.at(row));
        QCOMPARE(model.nodeType(gateway), DevicesTreeModel::NodePlant);
        QCOMPARE(model.rowCount(gateway), 8);
        QVERIFY(model.flags(gateway).testFlag(Qt::ItemIsSelectable));
        QVERIFY(!model.flags(gateway).testFlag(Qt::ItemIsEditable));
        for (int g = 0; g < 8; ++g) {
            const QModelIndex group = model.index(g, 0, gateway);
            QCOMPARE(int(model.nodeType(group)), groups.at(g));
            // A group reports the id of the gateway above it, which tells the "Lighting" node of
            // one gateway from that of another.
            QCOMPARE(model.serverId(group), ids.at(row));
            QCOMPARE(model.data(group).toString(), texts.at(g));
            QCOMPARE(model.parent(group), gateway);
        }
    }
}

void tst_DevicesTreeModel::nodeTypeAndServerId_data()
{
    // Row numbers from the top of the tree downwards. {0, 1, 1, 1} goes through "Gadget", "Plant
    // list" and the second gateway, id 7, to its second group, "Sensors", which has type 8.
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("server");
    QTest::newRow("invalid") << QList<int>() << 0 << -1;
    QTest::newRow("gadget") << QList<int>{0} << 1 << -1;
    QTest::newRow("general") << QList<int>{0, 0} << 2 << -1;
    QTest::newRow("plants") << QList<int>{0, 1} << 3 << -1;
    QTest::newRow("sensors of 7") << QList<int>{0, 1, 1, 1} << 8 << 7;
    QTest::newRow("load of 12") << QList<int>{0, 1, 2, 7} << 14 << 12;
}

void tst_DevicesTreeModel::nodeTypeAndServerId()
{
    QFETCH(QList<int>, path);
    QFETCH(int, type);
    QFETCH(int, server);
    DevicesTreeModel model(gateways(), nullptr);
    // Starts out invalid, which stands for the root, so the first step picks a top-level row. An
    // empty path leaves it invalid and tests that case.
    QModelIndex index;
    for (int row : path)
        index = model.index(row, 0, index);
    QCOMPARE(int(model.nodeType(index)), type);
    QCOMPARE(model.serverId(index), server);
    // Any column of the row names the same node.
    if (index.isValid())
        QCOMPARE(int(model.nodeType(index.sibling(index.row(), 2))), type);
}

void tst_DevicesTreeModel::findIndex_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("server");
    QTest::addColumn<bool>("found");
    QTest::newRow("scenarios of 7") << 10 << 7 << true;
    QTest::newRow("gateway 3") << 4 << 3 << true;
    QTest::newRow("general") << 2 << -1 << true;
    QTest::newRow("gateway 99") << 4 << 99 << false;
    // Group types occur once under each gateway, so a type without a gateway id finds nothing. The
    // general node, by contrast, is found with -1.
    QTest::newRow("lights without gateway") << 7 << -1 << false;
}

void tst_DevicesTreeModel::findIndex()
{
    QFETCH(int, type);
    QFETCH(int, server);
    QFETCH(bool, found);
    DevicesTree tree(nullptr);
    // setModel() does not take ownership, so the tree is made the model's parent and deletes it.
    auto *model = new DevicesTreeModel(gateways(), &tree);
    tree.setModel(model);
    const QModelIndex index = tree.findIndex(DevicesTreeModel::NodeType(type), server);
    QCOMPARE(index.isValid(), found);
    if (found) {
        QCOMPARE(int(model->nodeType(index)), type);
        QCOMPARE(model->serverId(index), server);
        // Making the found node current checks the way back: the view must report the same type
        // and id that were searched for.
        tree.selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
        QCOMPARE(int(tree.selectedNodeType()), type);
        QCOMPARE(tree.selectedServerId(), server);
    }
}

void tst_DevicesTreeModel::updateDescriptionsKeepsMissing()
{
    DevicesTreeModel model(gateways(), nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Only gateway 3 is in the map. Gateway 7 is absent from it and must keep its old name instead
    // of losing it.
    model.updateDescriptions({{3, QStringLiteral("Renamed")}});
    const QModelIndex plants = model.index(1, 0, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0, plants)).toString(), QStringLiteral("Renamed"));
    QCOMPARE(model.data(model.index(1, 0, plants)).toString(), QStringLiteral("Seven"));
    // One signal covers all gateways, from row 0 to row 2, although only one name differs. A
    // signal for each row would fail here.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0, plants));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(2, 0, plants));
}

void tst_DevicesTreeModel::helpPerNode_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QString>("html");
    // An invalid index must give an empty text, since a view may have no current node.
    QTest::newRow("invalid") << QList<int>() << QString();
    QTest::newRow("gadget") << QList<int>{0} << "<b>Gadget</b>";
    QTest::newRow("general parameters")
            << QList<int>{0, 0}
            << "<b>General parameters</b><br>Set the language of the application and the temperature unit that will be displayed";
    QTest::newRow("plants") << QList<int>{0, 1} << "<b>Plant list</b><br>Add plant";
    QTest::newRow("gateway") << QList<int>{0, 1, 0} << "<b>Plant</b><br>Remove plant";
    QTest::newRow("lights") << QList<int>{0, 1, 0, 0} << "<b>Lighting</b><br>Add, remove and set actuators";
    QTest::newRow("sound system") << QList<int>{0, 1, 0, 5}
                                  << "<b>Sound system</b><br>Add, remove and set amplifiers";
    QTest::newRow("load") << QList<int>{0, 1, 0, 7} << "<b>Load management</b><br>Add, remove and set loads";
}

void tst_DevicesTreeModel::helpPerNode()
{
    QFETCH(QList<int>, path);
    QFETCH(QString, html);
    DevicesTreeModel model(gateways(), nullptr);
    QModelIndex index;
    for (int row : path)
        index = model.index(row, 0, index);
    // Compares the complete HTML, so a change to the wording or the markup of a help text has to
    // be made in helpPerNode_data() as well.
    QCOMPARE(model.getHelpMessage(index).toHtml(), html);
    if (index.isValid())
        QVERIFY(!model.data(index, Qt::DecorationRole).value<QIcon>().isNull());
}

void tst_DevicesTreeModel::viewExpandsIntoChildren()
{
    DevicesTree tree(nullptr);
    auto *model = new DevicesTreeModel(gateways(), &tree);
    TestSupport::attachTester(model);
    tree.setModel(model);
    // Gives the view room for its rows before their positions are asked for.
    tree.resize(300, 600);
    tree.show();
    const QModelIndex gadget = model->index(0, 0);
    const QModelIndex plants = model->index(1, 0, gadget);
    // Both levels have to be expanded. A gateway below a collapsed node is not laid out, and its
    // visualRect() would be invalid.
    tree.expand(gadget);
    tree.expand(plants);
    QVERIFY(tree.isExpanded(plants));
    QVERIFY(tree.visualRect(model->index(0, 0, plants)).isValid());
    // Keyboard: Down from "Gadget" reaches "General parameters".
    tree.setFocus();
    tree.setCurrentIndex(gadget);
    QTest::keyClick(&tree, Qt::Key_Down);
    QCOMPARE(tree.selectedNodeType(), DevicesTreeModel::NodeGeneralParams);
}

// The view has to cope with the time before setModel(), when there is no selection model to ask
// either.
void tst_DevicesTreeModel::viewWithoutModel()
{
    DevicesTree tree(nullptr);
    QCOMPARE(tree.selectedNodeType(), DevicesTreeModel::None);
    QCOMPARE(tree.selectedServerId(), -1);
    QVERIFY(!tree.findIndex(DevicesTreeModel::NodeGadget, -1).isValid());
    QVERIFY(!tree.accessibleName().isEmpty());
}

void tst_DevicesTreeModel::gatewayWithErrorIsPaintedRed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("groupNode");
    QTest::addColumn<bool>("red");
    // Codes 0, 1 and 2 mark a gateway red and code 5 does not. The last row uses code 1, which
    // would turn the gateway red, to show that the mark does not spread to its groups.
    QTest::newRow("ip code 0") << 0 << false << true;
    QTest::newRow("ip code 1") << 1 << false << true;
    QTest::newRow("univocal code 2") << 2 << false << true;
    QTest::newRow("other code 5") << 5 << false << false;
    QTest::newRow("group node of faulty gateway") << 1 << true << false;
}

void tst_DevicesTreeModel::gatewayWithErrorIsPaintedRed()
{
    QFETCH(int, code);
    QFETCH(bool, groupNode);
    QFETCH(bool, red);
    // The list is shared by the whole process. A failed comparison returns before the clearing at
    // the end, so each row also clears it first.
    Configuration::clearDevicesErrors();
    Configuration::addDevicesWithError({7}, code);
    DevicesTreeModel model(gateways(), nullptr);
    // Read from the inside out: "Gadget", then "Plant list", then row 1, which is gateway 7, the
    // one given the error above.
    QModelIndex index = model.index(1, 0, model.index(1, 0, model.index(0, 0)));
    if (groupNode)
        index = model.index(0, 0, index);
    Kelvora::Configurator::EditDelegates::DeviceTreeDelegate delegate(nullptr);
    QImage image(40, 20, QImage::Format_ARGB32);
    // A defined background is needed, because a new QImage holds uninitialised pixels and the
    // delegate may leave the corner unpainted.
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 20);
    {
        // The painter lives in its own block so that it has finished with the image before a pixel
        // is read.
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
    }
    // The bottom right corner of the 40 by 20 image, chosen because an icon or text starting at
    // the left is least likely to cover it.
    const QColor pixel = image.pixelColor(39, 19);
    // Both conditions are needed. White has red 255 and passes the first, but its green of 255
    // fails the second, so an untouched background does not count as red.
    QCOMPARE(pixel.red() > 200 && pixel.green() < 180, red);
    Configuration::clearDevicesErrors();
}

// Creates a full QApplication, which the view needs as a widget.
QTEST_MAIN(tst_DevicesTreeModel)
#include "tst_DevicesTreeModel.moc"
