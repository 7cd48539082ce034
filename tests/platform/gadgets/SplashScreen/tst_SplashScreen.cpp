/*
 * Checks a splash widget from outside: a timed fade that ends in the closed signal, an immediate
 * close on a key or click, and the painted picture in both layout directions. The spies are
 * connected before anything can close the splash, so no emission is missed. The moc include at the
 * end is needed because the Q_OBJECT class is defined in a .cpp file.
 */
#include "gadgets/SplashScreen.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using Kelvora::Gadgets::SplashScreen;

class tst_SplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fadeEndsWithClosed();
    void closesAtOnceOnKeyOrClick_data();
    void closesAtOnceOnKeyOrClick();
    void drawsThePicture();
};

void tst_SplashScreen::fadeEndsWithClosed()
{
    SplashScreen splash(nullptr);
    QSignalSpy closed(&splash, &SplashScreen::closed);
    splash.show();
    QElapsedTimer clock;
    clock.start();
    splash.fade(300);
    QVERIFY(splash.isFading());
    QVERIFY(closed.wait(5000));
    // The bound is 250 for a fade of 300 so that coarse timers don't fail the test.
    QVERIFY(clock.elapsed() >= 250);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.fadeLevel(), 1.0);
    // Shown again (as the about screen), it is whole again.
    splash.show();
    QVERIFY(splash.isVisible());
}

void tst_SplashScreen::closesAtOnceOnKeyOrClick_data()
{
    QTest::addColumn<int>("key"); // 0 for a click
    QTest::newRow("escape") << int(Qt::Key_Escape);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("click") << 0;
}

void tst_SplashScreen::closesAtOnceOnKeyOrClick()
{
    QFETCH(int, key);
    SplashScreen splash(nullptr);
    QSignalSpy closed(&splash, &SplashScreen::closed);
    splash.show();
    if (key)
        QTest::keyClick(&splash, Qt::Key(key));
    else
        QTest::mouseClick(&splash, Qt::LeftButton);
    // Nothing waits here, so hiding and emitting must both happen while the event is being
    // delivered.
    QVERIFY(!splash.isVisible());
    QCOMPARE(closed.count(), 1);
}

void tst_SplashScreen::drawsThePicture()
{
    SplashScreen splash(nullptr);
    QCOMPARE(splash.size(), QSize(SplashScreen::WIDTH, SplashScreen::HEIGHT));
    const QImage image = splash.grab().toImage();
    // The picture sits left in a left-to-right layout: its orange shows there.
    const QColor left = image.pixelColor(84, 60);
    QVERIFY2(left.red() > 180 && left.blue() < 120, qPrintable(left.name()));
    splash.setLayoutDirection(Qt::RightToLeft);
    const QImage mirrored = splash.grab().toImage();
    // Mirroring moves the sampled column from x = 84 to WIDTH - 84, at the same height.
    const QColor right = mirrored.pixelColor(SplashScreen::WIDTH - 84, 60);
    QVERIFY2(right.red() > 180 && right.blue() < 120, qPrintable(right.name()));
}

QTEST_MAIN(tst_SplashScreen)
#include "tst_SplashScreen.moc"
