#include "updater/ProgressBar.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using Kelvora::Updater::ProgressBar;

namespace {

// The picture of a bar at a value, with or without its text.
QImage picture(Qt::LayoutDirection direction, bool inverted, int value, bool text)
{
    ProgressBar bar;
    bar.setLayoutDirection(direction);
    bar.setInvertedAppearance(inverted);
    bar.setRange(0, 100);
    bar.setValue(value);
    bar.setTextVisible(text);
    bar.resize(300, 24);
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels the text changes, counting only changes a reader sees.
int visibleTextPixels(Qt::LayoutDirection direction, bool inverted, int value)
{
    const QImage with = picture(direction, inverted, value, true);
    const QImage without = picture(direction, inverted, value, false);
    int count = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QColor a = with.pixelColor(x, y);
            const QColor b = without.pixelColor(x, y);
            if (qAbs(a.lightness() - b.lightness()) > 80)
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_ProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The style of the programs on a desktop without a theme of its own.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    // The percentage reads as clearly in a bar that fills from the right as in one that
    // fills from the left, wherever the filled part ends.
    void percentageIsVisibleInEitherDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("value");
        for (int value : {0, 5, 27, 45, 50, 55, 80, 100}) {
            QTest::addRow("left to right, %d", value) << int(Qt::LeftToRight) << false << value;
            QTest::addRow("right to left, %d", value) << int(Qt::RightToLeft) << false << value;
            QTest::addRow("left to right inverted, %d", value) << int(Qt::LeftToRight) << true << value;
            QTest::addRow("right to left inverted, %d", value) << int(Qt::RightToLeft) << true << value;
        }
    }

    void percentageIsVisibleInEitherDirection()
    {
        QFETCH(int, direction);
        QFETCH(bool, inverted);
        QFETCH(int, value);
        const int reference = visibleTextPixels(Qt::LeftToRight, false, value);
        QVERIFY(reference > 20);
        const int shown = visibleTextPixels(Qt::LayoutDirection(direction), inverted, value);
        // (the glyphs on either side of the fill's end differ, so the counts do not match exactly)
        QVERIFY2(shown * 10 >= reference * 6,
                qPrintable(QStringLiteral("%1 visible pixels of text, %2 from the left")
                                   .arg(shown)
                                   .arg(reference)));
    }

    void fillsFromRight_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("fromRight");
        QTest::newRow("left to right") << int(Qt::LeftToRight) << false << int(Qt::Horizontal) << false;
        QTest::newRow("right to left") << int(Qt::RightToLeft) << false << int(Qt::Horizontal) << true;
        QTest::newRow("left to right inverted") << int(Qt::LeftToRight) << true << int(Qt::Horizontal) << true;
        QTest::newRow("right to left inverted") << int(Qt::RightToLeft) << true << int(Qt::Horizontal) << false;
        QTest::newRow("vertical right to left") << int(Qt::RightToLeft) << false << int(Qt::Vertical) << false;
    }

    void fillsFromRight()
    {
        QFETCH(int, direction);
        QFETCH(bool, inverted);
        QFETCH(int, orientation);
        QFETCH(bool, fromRight);
        ProgressBar bar;
        bar.setLayoutDirection(Qt::LayoutDirection(direction));
        bar.setInvertedAppearance(inverted);
        bar.setOrientation(Qt::Orientation(orientation));
        QCOMPARE(bar.fillsFromRight(), fromRight);
    }
};

QTEST_MAIN(tst_ProgressBar)
#include "tst_ProgressBar.moc"
