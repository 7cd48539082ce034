/*
 * Checks the delegate of a findings list in three data-driven tests, each building its own model,
 * view or delegate, so nothing carries over from row to row. Sizes are compared with those of a
 * plain QStyledItemDelegate fed the same option and index. Layout and painting are checked in a
 * shown QListView, whose rows are measured again at several widths and grabbed as images. Keys and
 * focus changes go straight to the delegate's event filter, and its return value and signals are
 * compared with the row's expectation.
 */
#include "configurator/tables/ValidationListDelegate.h"
#include "configurator/tables/ValidationListModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

using Kelvora::Configurator::EditDelegates::ValidationListDelegate;
using Kelvora::Configurator::TableModels::ValidationListModel;
using Kelvora::Devices::Validation::ValidationItem;

namespace {

QIcon plainIcon(Qt::GlobalColor color)
{
    // Icons of different colours share this one size, so two rows that differ only in their icon
    // must measure the same.
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Whether a line of the image across y holds anything darker than the list's background.
bool inkAt(const QImage &image, int y)
{
    // Gray runs from 0 to 255, so light antialiased edges do not count, and the test needs a light
    // list background. The caller keeps y inside the image.
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128)
            return true;
    }
    return false;
}

} // namespace

class tst_ValidationListDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizesAreTheStyledOnes_data();
    void sizesAreTheStyledOnes();
    void longFindingsStayInTheirRows_data();
    void longFindingsStayInTheirRows();
    void theListKeepsItsKeysAndFocus_data();
    void theListKeepsItsKeysAndFocus();
};

void tst_ValidationListDelegate::sizesAreTheStyledOnes_data()
{
    // Points added to the font once the first sizes have been asked for; 0 repeats the check with
    // the same font.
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
    // Rows 0 to 2 hold one text with two icons and with none, so a size remembered by the text
    // alone would come out wrong for row 2, which has no icon to make room for.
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
    // The first pass asks for each size for the first time, the second repeats the question, so a
    // remembered answer is compared as well.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            QCOMPARE(delegate.sizeHint(option, index), plain.sizeHint(option, index));
        }
    }
    // Taken while the option still holds the first font.
    const QSize before = delegate.sizeHint(option, model.index(3, 0));
    QFont font = option.font;
    font.setPointSize(font.pointSize() + fontGrowth);
    option.font = font;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(delegate.sizeHint(option, index), plain.sizeHint(option, index));
    }
    // Proves that the new font really changes the size of the long row; otherwise a stale size
    // could pass the comparison above.
    if (fontGrowth != 0)
        QVERIFY(delegate.sizeHint(option, model.index(3, 0)) != before);
}

void tst_ValidationListDelegate::longFindingsStayInTheirRows_data()
{
    QTest::addColumn<QString>("text");
    // True when displayText() must return the text unchanged, false when it must come back cut.
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << QStringLiteral("Device 4 has no description.") << true;
    QString named = QStringLiteral("7 devices share one address: ");
    // Names numbers 1 to 5 with addresses 1000 to 1004; with the 2 others of the ending that makes
    // the 7 devices.
    for (int i = 0; i < 5; ++i)
        named += QStringLiteral("\"Living room ceiling light number %1\" (%2), ").arg(i + 1).arg(1000 + i);
    named += QStringLiteral("and 2 others.");
    QTest::newRow("a few lines") << named << true;
    QTest::newRow("one word of 5,000 characters") << QString(5000, QLatin1Char('x')) << false;
    // One repeated piece has 33 characters, so the text is about 13.2 million characters long.
    QTest::newRow("naming 400,000 devices")
            << QStringLiteral("These devices share one address: ")
                       + QStringLiteral("\"Kitchen ceiling copy\" (123456), ").repeated(400000)
            << false;
}

// A finding of any length is drawn in its own row, within the list's width: a long one is
// wrapped over more lines of its row, one too long to be read is shown cut with an ellipsis.
// Measuring and painting a finding that names 400,000 devices takes no noticeable time.
void tst_ValidationListDelegate::longFindingsStayInTheirRows()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    // Declared before the list, so the view is destroyed first and never outlives its model.
    ValidationListModel model(nullptr);
    QListView list;
    list.setModel(&model);
    // setItemDelegate() takes no ownership; the list deletes the delegate as its parent.
    auto *delegate = new ValidationListDelegate(&list);
    list.setItemDelegate(delegate);
    // Lays the rows out again on each resize; without it they would keep the layout of an earlier
    // width.
    list.setResizeMode(QListView::Adjust);
    list.resize(700, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QElapsedTimer timer;
    // Started before the items are set, so the limit at the end covers the first measuring, all
    // three widths and the painting.
    timer.start();
    model.setValidationItems({ValidationItem(ValidationItem::ItemError, ValidationItem::ErrorDuplicateAddress,
                                             text, {3, 1000}),
                              ValidationItem(ValidationItem::ItemWarning, ValidationItem::ErrorNoGateway,
                                             QStringLiteral("The project has no gateway."))});
    const QModelIndex finding = model.index(0, 0);
    const QModelIndex next = model.index(1, 0);
    const int lineSpacing = list.fontMetrics().lineSpacing();
    for (const int width : {700, 420, 900}) {
        list.resize(width, 400);
        // The view may lay out later than resize() returns, hence the polling. QRect::bottom() is
        // the last line inside the rectangle: a row with top 0 and height 40 has bottom 39, and
        // the next row must start at 40.
        QTRY_VERIFY(list.visualRect(finding).isValid() && list.visualRect(finding).width() <= list.viewport()->width()
                    && list.visualRect(next).top() == list.visualRect(finding).bottom() + 1);
        const QRect row = list.visualRect(finding);
        QVERIFY2(row.left() >= 0 && row.height() <= 20 * lineSpacing,
                 qPrintable(QStringLiteral("%1 x %2 at %3").arg(row.width()).arg(row.height()).arg(row.left())));
        // Nothing may stick out sideways. The wrapping check below measures only the first 1000
        // characters, which keeps the width measurement itself cheap for the huge text, and it
        // skips the text without blanks.
        QVERIFY(list.horizontalScrollBar()->maximum() == 0);
        // Wrapped: a finding wider than the list takes more than one line.
        if (text.contains(QLatin1Char(' '))
            && list.fontMetrics().horizontalAdvance(text.left(1000)) > list.viewport()->width())
            QVERIFY2(row.height() >= 2 * lineSpacing, qPrintable(QString::number(row.height())));
        // Text from the top line of the row to its last one.
        const QImage painted = list.viewport()->grab(row).toImage();
        bool top = false;
        bool bottom = false;
        // The clamps here and below keep y inside the image when the row is lower than one line
        // spacing. With 60 lines and a spacing of 15, the two loops look at 0 to 14 and at 45 to
        // 59.
        for (int y = 0; y < qMin(lineSpacing, painted.height()); ++y)
            top = top || inkAt(painted, y);
        for (int y = qMax(0, painted.height() - lineSpacing); y < painted.height(); ++y)
            bottom = bottom || inkAt(painted, y);
        QVERIFY(top);
        QVERIFY(bottom);
    }
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));

    // Only the displayed text is cut; the model must still return the whole finding.
    const QString shown = delegate->displayText(finding.data(), QLocale());
    QCOMPARE(finding.data().toString(), text);
    if (whole) {
        QCOMPARE(shown, text);
    } else {
        // The extra character is the ellipsis, U+2026. Without it, the rest must be an unaltered
        // beginning of the finding.
        QCOMPARE(shown.size(), ValidationListDelegate::MAX_SHOWN_CHARACTERS + 1);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(text.startsWith(shown.chopped(1)));
    }
}

void tst_ValidationListDelegate::theListKeepsItsKeysAndFocus_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toEditor");
    // The expected result of the event filter, and also whether closeEditor is emitted.
    QTest::addColumn<bool>("taken");
    QTest::newRow("Tab in the list") << int(QEvent::KeyPress) << int(Qt::Key_Tab) << false << false;
    QTest::newRow("Shift+Tab in the list") << int(QEvent::KeyPress) << int(Qt::Key_Backtab) << false << false;
    QTest::newRow("Return in the list") << int(QEvent::KeyPress) << int(Qt::Key_Return) << false << false;
    QTest::newRow("Escape in the list") << int(QEvent::KeyPress) << int(Qt::Key_Escape) << false << false;
    QTest::newRow("the list loses the focus") << int(QEvent::FocusOut) << 0 << false << false;
    // An editor the delegate opened is still closed by its keys, as any delegate's is.
    QTest::newRow("Tab in an editor") << int(QEvent::KeyPress) << int(Qt::Key_Tab) << true << true;
    QTest::newRow("Escape in an editor") << int(QEvent::KeyPress) << int(Qt::Key_Escape) << true << true;
}

void tst_ValidationListDelegate::theListKeepsItsKeysAndFocus()
{
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(bool, toEditor);
    QFETCH(bool, taken);
    QListView list;
    auto *delegate = new ValidationListDelegate(&list);
    list.setItemDelegate(delegate);
    // Declared after its parent, so it is destroyed first and leaves the list's children before
    // the list deletes them.
    QLineEdit editor(&list);
    QSignalSpy commits(delegate, &QAbstractItemDelegate::commitData);
    QSignalSpy closes(delegate, &QAbstractItemDelegate::closeEditor);
    // The casts give both branches one type, as the two widget pointers do not convert to each
    // other.
    QObject *watched = toEditor ? static_cast<QObject *>(&editor) : static_cast<QObject *>(&list);
    bool result = false;
    if (type == QEvent::KeyPress) {
        QKeyEvent event(QEvent::KeyPress, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        result = delegate->eventFilter(watched, &event);
    } else {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        result = delegate->eventFilter(watched, &event);
    }
    QCOMPARE(result, taken);
    QCOMPARE(!closes.isEmpty(), taken);
    // Not checked for the editor, where the keys differ: Tab commits the data before closing,
    // Escape closes without a commit.
    if (!toEditor)
        QVERIFY(commits.isEmpty());
}

// Creates a QApplication, which the widgets, fonts and pixmaps above need.
QTEST_MAIN(tst_ValidationListDelegate)
#include "tst_ValidationListDelegate.moc"
