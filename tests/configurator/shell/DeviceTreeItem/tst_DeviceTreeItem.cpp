/*
 * Checks the tree item on its own, without a model or a view. Naming a parent in the constructor
 * and linking the item into that parent's child list are separate steps, and the tests follow what
 * depends on each: row numbers and deletion go by the list, while parent() keeps its value after
 * unlinking. An item that is not linked is left for the test to delete.
 */
#include "configurator/shell/DeviceTreeItem.h"

#include <QPointer>
#include <QTest>

using Kelvora::Configurator::DeviceTreeItem;

class tst_DeviceTreeItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bounds_data();
    void bounds();
    void insertChild_data();
    void insertChild();
    void removeChildRemovesEveryOccurrence();
    void rowOfUnlinkedAndRoot();
    void deletingRootDeletesSubtreeButNotUnlinked();
};

void tst_DeviceTreeItem::bounds_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("valid");
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 1 << true;
    QTest::newRow("count") << 2 << false;
}

void tst_DeviceTreeItem::bounds()
{
    QFETCH(int, column);
    QFETCH(bool, valid);
    DeviceTreeItem root({QStringLiteral("a"), 5}, nullptr);
    // The constructor only sets the parent. Without appendChild() the root would neither list the
    // child nor delete it.
    auto *child = new DeviceTreeItem({QStringLiteral("c")}, &root);
    root.appendChild(child);
    QCOMPARE(root.data(column).isValid(), valid);
    QCOMPARE(root.setData(QStringLiteral("x"), column), valid);
    QCOMPARE(root.columnCount(), 2);
    if (valid)
        QCOMPARE(root.data(column).toString(), QStringLiteral("x"));
    // Tries child rows -2, -1, 0 and 1 over the four data rows. With one child, only row 0,
    // reached from column 1, gives an item.
    QCOMPARE(root.child(column - 1) != nullptr, column == 1);
    QCOMPARE(root.child(root.childCount()), nullptr);
}

void tst_DeviceTreeItem::insertChild_data()
{
    QTest::addColumn<int>("anchor"); // index of the anchor among three children, -1 for a stranger
    QTest::addColumn<int>("expectedRow");
    QTest::newRow("after first") << 0 << 1;
    QTest::newRow("after middle") << 1 << 2;
    QTest::newRow("after last") << 2 << 3;
    QTest::newRow("after stranger") << -1 << 3;
}

void tst_DeviceTreeItem::insertChild()
{
    QFETCH(int, anchor);
    QFETCH(int, expectedRow);
    DeviceTreeItem root({QStringLiteral("root")}, nullptr);
    QList<DeviceTreeItem *> children;
    for (int i = 0; i < 3; ++i) {
        children.append(new DeviceTreeItem({i}, &root));
        root.appendChild(children.last());
    }
    DeviceTreeItem stranger({QStringLiteral("s")}, nullptr);
    auto *item = new DeviceTreeItem({QStringLiteral("new")}, &root);
    // An anchor that is not a child of the root puts the item at the end, at row 3 after the rows
    // 0 to 2.
    root.insertChild(item, anchor < 0 ? &stranger : children.at(anchor));
    QCOMPARE(root.childCount(), 4);
    QCOMPARE(item->row(), expectedRow);
}

void tst_DeviceTreeItem::removeChildRemovesEveryOccurrence()
{
    DeviceTreeItem root({1}, nullptr);
    auto *child = new DeviceTreeItem({2}, &root);
    root.appendChild(child);
    root.appendChild(child);
    QCOMPARE(root.childCount(), 2);
    root.removeChild(child);
    QVERIFY(!root.containsChild(child));
    QCOMPARE(root.childCount(), 0);
    QCOMPARE(child->parent(), &root);
    // No longer in the root's list, so the root will not delete it.
    delete child;
}

void tst_DeviceTreeItem::rowOfUnlinkedAndRoot()
{
    DeviceTreeItem root({1}, nullptr);
    QCOMPARE(root.row(), 0);
    // May live on the stack because it is never linked: the root's destructor leaves it alone.
    DeviceTreeItem never({2}, &root);
    QCOMPARE(never.row(), -1);
}

void tst_DeviceTreeItem::deletingRootDeletesSubtreeButNotUnlinked()
{
    auto *root = new DeviceTreeItem({0}, nullptr);
    auto *a = new DeviceTreeItem({1}, root);
    root->appendChild(a);
    auto *b = new DeviceTreeItem({2}, a);
    a->appendChild(b);
    auto *c = new DeviceTreeItem({3}, b);
    b->appendChild(c);
    auto *unlinked = new DeviceTreeItem({4}, a);
    a->appendChild(unlinked);
    a->removeChild(unlinked);
    // A QPointer becomes null when its object is destroyed, so the deletions can be checked
    // without touching freed memory.
    QPointer<DeviceTreeItem> pa(a), pb(b), pc(c), pu(unlinked);
    delete root;
    QVERIFY(pa.isNull() && pb.isNull() && pc.isNull());
    QVERIFY(!pu.isNull());
    delete unlinked;
}

QTEST_GUILESS_MAIN(tst_DeviceTreeItem)
#include "tst_DeviceTreeItem.moc"
