#include "configurator/tables/ValidationListDelegate.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

using Kelvora::Configurator::EditDelegates::ValidationListDelegate;

namespace {

QIcon plainIcon(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

class tst_ValidationListDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizesAreTheStyledOnes_data();
    void sizesAreTheStyledOnes();
};

void tst_ValidationListDelegate::sizesAreTheStyledOnes_data()
{
    QTest::addColumn<int>("fontGrowth");
    QTest::newRow("font of the list") << 0;
    QTest::newRow("larger font after the first layout") << 6;
    QTest::newRow("smaller font after the first layout") << -3;
}

// Every row gets the size QStyledItemDelegate gives it, also when rows repeat a text with
// another icon or without one, and when the font changes after sizes were remembered.
void tst_ValidationListDelegate::sizesAreTheStyledOnes()
{
    QFETCH(int, fontGrowth);
    QStandardItemModel model;
    const QString shortText = QStringLiteral("Gateway 3: the IP address is used twice");
    const QString longText = shortText + QStringLiteral(" and this finding goes on for quite a long way");
    const QIcon warning = plainIcon(Qt::yellow);
    const QIcon error = plainIcon(Qt::red);
    model.appendRow(new QStandardItem(warning, shortText));
    model.appendRow(new QStandardItem(error, shortText));
    model.appendRow(new QStandardItem(shortText));
    model.appendRow(new QStandardItem(error, longText));
    model.appendRow(new QStandardItem(QString()));

    ValidationListDelegate delegate(nullptr);
    QStyledItemDelegate plain;
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.decorationSize = QSize(16, 16);
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            QCOMPARE(delegate.sizeHint(option, index), plain.sizeHint(option, index));
        }
    }
    const QSize before = delegate.sizeHint(option, model.index(3, 0));
    QFont font = option.font;
    font.setPointSize(font.pointSize() + fontGrowth);
    option.font = font;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(delegate.sizeHint(option, index), plain.sizeHint(option, index));
    }
    if (fontGrowth != 0)
        QVERIFY(delegate.sizeHint(option, model.index(3, 0)) != before);
}

QTEST_MAIN(tst_ValidationListDelegate)
#include "tst_ValidationListDelegate.moc"
