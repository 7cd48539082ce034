/*
 * Checks what the findings model hands to a view: text, icon and row count for a single item, and
 * how it announces that its items were replaced. Each test fills a fresh model through
 * setValidationItems() and reads it back through the item model interface.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/ValidationListModel.h"

#include <QIcon>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

using Kelvora::Configurator::TableModels::ValidationListModel;
using Kelvora::Devices::Validation::ValidationItem;

class tst_ValidationListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndIcons_data();
    void rowsAndIcons();
    void replacingAnnouncesAReset();
};

void tst_ValidationListModel::rowsAndIcons_data()
{
    // The number of an ItemType, cast back when the item is built.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("icon");
    QTest::newRow("error") << 0 << true;
    QTest::newRow("warning") << 1 << true;
}

void tst_ValidationListModel::rowsAndIcons()
{
    QFETCH(int, type);
    QFETCH(bool, icon);
    ValidationListModel model(nullptr);
    TestSupport::attachTester(&model);
    model.setValidationItems({ValidationItem(ValidationItem::ItemType(type), ValidationItem::ErrorInvalidDevice,
                                             QStringLiteral("Finding"), {4})});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Finding"));
    QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).isValid(), icon);
    if (icon)
        QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    // Row 1 lies just past the only row, so no data may come back.
    QVERIFY(!model.data(model.index(1, 0)).isValid());
    // The list is flat: an item has no rows below it.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void tst_ValidationListModel::replacingAnnouncesAReset()
{
    ValidationListModel model(nullptr);
    TestSupport::attachTester(&model);
    QListView view;
    view.setModel(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setValidationItems({ValidationItem(ValidationItem::ItemError, ValidationItem::ErrorNoGateway, "a"),
                              ValidationItem(ValidationItem::ItemWarning, ValidationItem::ErrorNoGateway, "b")});
    // Two items arrive with one reset, not one for each row.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(view.model()->rowCount(), 2);
    model.setValidationItems({});
    // Emptying the list is announced like any other replacement, which brings the total to 2.
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

QTEST_MAIN(tst_ValidationListModel)
#include "tst_ValidationListModel.moc"
