/*
 * Checks the shared pieces that table editors are built on: the dialog frame, the combo box helper
 * of the base delegate, the base tree model and the collapsible property panel. The tests share no
 * state; each builds its own objects and reads back layout rows, sizes, visibility or indexes.
 * Most run on data rows that hold the expected values next to the input.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/BaseEditDelegate.h"
#include "configurator/tables/BaseEditorDialog.h"
#include "configurator/tables/BasePropertyEditorControl.h"
#include "configurator/tables/BaseTreeModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace Kelvora::Configurator;

namespace {
// The smallest concrete tree model: it adds no nodes and answers data() with nothing, so the test
// sees the base class's own handling of an empty tree.
class EmptyTree : public TableModels::BaseTreeModel
{
public:
    EmptyTree() : BaseTreeModel(nullptr) { }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
};

// Returns the grid row a widget sits in, or -1 if it is not there. The widget may be a grid item
// itself or lie in a layout that is a grid item; layouts nested deeper are not searched.
int rowOf(QGridLayout *layout, QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        int row, column, rowSpan, columnSpan;
        layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return row;
        if (item->layout() && item->layout()->indexOf(widget) >= 0)
            return row;
    }
    return -1;
}
} // namespace

class tst_BaseEditorDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frame_data();
    void frame();
    void accepted_data();
    void accepted();
    void editorCombo_data();
    void editorCombo();
    void emptyTreeHasNoIndex();
    void propertyPanel();
};

void tst_BaseEditorDialog::frame_data()
{
    QTest::addColumn<bool>("addRemove");
    QTest::addColumn<int>("separatorRow");
    // The bar takes a grid row of its own above the separator, which pushes the separator from row
    // 2 to row 3.
    QTest::newRow("without bar") << false << 2;
    QTest::newRow("with bar") << true << 3;
}

void tst_BaseEditorDialog::frame()
{
    QFETCH(bool, addRemove);
    QFETCH(int, separatorRow);
    Editors::BaseEditorDialog dialog(addRemove, nullptr);
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    QVERIFY(grid);
    auto *separator = dialog.findChild<QLabel *>(QStringLiteral("separator"));
    QVERIFY(separator);
    QCOMPARE(rowOf(grid, separator), separatorRow);
    QPushButton *confirm = dialog.findChild<QPushButton *>(QStringLiteral("confirmButton"));
    // The buttons come directly below the separator, so Confirm is in row 3 without the bar and in
    // row 4 with it.
    QCOMPARE(rowOf(grid, confirm), separatorRow + 1);
    QCOMPARE(dialog.findChild<QToolBar *>(QStringLiteral("toolBar")) != nullptr, addRemove);
    QCOMPARE(dialog.sizeHint(), QSize(300, 420));
    // The minimum equals the size hint, so the dialog can grow but not shrink below its preferred
    // size.
    QCOMPARE(dialog.minimumSize(), QSize(300, 420));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(!dialog.accessibleName().isEmpty());
}

void tst_BaseEditorDialog::accepted_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("confirm") << "Confirm" << true;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("window button") << "close" << false;
}

void tst_BaseEditorDialog::accepted()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);
    Editors::BaseEditorDialog dialog(false, nullptr);
    dialog.show();
    // Must be false before the user has done anything, so that a dialog closed by other means
    // never looks confirmed.
    QVERIFY(!dialog.accepted());
    if (how == QLatin1String("escape")) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else if (how == QLatin1String("close")) {
        dialog.close();
    } else {
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == how)
                button->click();
        }
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.accepted(), accepted);
}

void tst_BaseEditorDialog::editorCombo_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("currentIndex");
    // With a minimum of 5 above a maximum of 3 there is nothing to list, and an empty combo has
    // index -1. In the next row 20 is outside 1 to 16, so the first entry is selected. In the last
    // one 7 is found at index 7 - 1 = 6.
    QTest::newRow("empty range") << 5 << 3 << 4 << 0 << -1;
    QTest::newRow("out of range") << 1 << 16 << 20 << 16 << 0;
    QTest::newRow("in range") << 1 << 16 << 7 << 16 << 6;
}

void tst_BaseEditorDialog::editorCombo()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, currentIndex);
    // The combo comes without a parent, so the caller owns it; here the unique_ptr deletes it.
    std::unique_ptr<QComboBox> combo(EditDelegates::BaseEditDelegate::getEditorCombo(min, max, current));
    QCOMPARE(combo->parent(), nullptr);
    QCOMPARE(combo->count(), count);
    QCOMPARE(combo->currentIndex(), currentIndex);
    // An empty combo has no first or last item to look at. Otherwise text and data both carry the
    // number: for 1 to 16 the item at index 15 holds 16.
    if (count > 0) {
        QCOMPARE(combo->itemText(0), QString::number(min));
        QCOMPARE(combo->itemData(count - 1).toInt(), max);
    }
}

void tst_BaseEditorDialog::emptyTreeHasNoIndex()
{
    EmptyTree tree;
    TestSupport::attachTester(&tree);
    QCOMPARE(tree.columnCount(), 0);
    QVERIFY(!tree.index(0, 0).isValid());
    // Clearing a tree that has nothing in it must be harmless and leave it empty.
    tree.clearTree();
    QCOMPARE(tree.rowCount(), 0);
}

void tst_BaseEditorDialog::propertyPanel()
{
    Editors::BasePropertyEditorControl panel(QStringLiteral("Title"), nullptr);
    panel.updateTableHeight(); // no model yet: nothing happens
    QStandardItemModel model(3, 2);
    panel.table()->setModel(&model);
    panel.show();
    panel.updateTableHeight();
    QCOMPARE(panel.table()->rowHeight(0), 22);
    // Three rows of 22 make 66, and the table is 3 pixels higher than that. The panel's hint below
    // counts 68 for the table, one less than its real height, plus the button.
    QCOMPARE(panel.table()->height(), 69);
    QCOMPARE(panel.sizeHint().height(), panel.expandButton()->height() + 68);
    // The first click folds the panel, leaving just the button's size as the hint; the second
    // click brings the table back.
    panel.expandButton()->click();
    QVERIFY(panel.table()->isHidden());
    QCOMPARE(panel.sizeHint(), panel.expandButton()->size());
    panel.expandButton()->click();
    QVERIFY(!panel.table()->isHidden());
}

QTEST_MAIN(tst_BaseEditorDialog)
#include "tst_BaseEditorDialog.moc"
