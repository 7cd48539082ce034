#include "utilities/X11/InputMaskUpdater.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using Kelvora::Utilities::InputMaskUpdater;

class tst_InputMaskUpdater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rectanglesFromAlpha_data();
    void rectanglesFromAlpha();
    void rectanglesCoverExactlyTheDrawnPixels();
    void alphaPictureRunsOfEveryStartAndLength();
    void updatesOnlyOnRequestAndNeverAfterStop();
    void requestsOfAnAnimationMergeAndTheLastIsAnswered();
};

void tst_InputMaskUpdater::rectanglesFromAlpha_data()
{
    QTest::addColumn<QList<QRect>>("drawn");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::newRow("nothing drawn") << QList<QRect>() << QList<QRect>();
    QTest::newRow("one block") << QList<QRect> { QRect(3, 4, 10, 5) } << QList<QRect> { QRect(3, 4, 10, 5) };
    QTest::newRow("two blocks side by side")
            << QList<QRect> { QRect(0, 0, 4, 4), QRect(10, 0, 4, 4) }
            << QList<QRect> { QRect(0, 0, 4, 4), QRect(10, 0, 4, 4) };
    // Rows of different extent are separate rectangles, equal rows grow one.
    QTest::newRow("step") << QList<QRect> { QRect(0, 0, 8, 2), QRect(0, 2, 4, 2) }
                          << QList<QRect> { QRect(0, 0, 8, 2), QRect(0, 2, 4, 2) };
    QTest::newRow("whole image") << QList<QRect> { QRect(0, 0, 20, 20) }
                                 << QList<QRect> { QRect(0, 0, 20, 20) };
}

void tst_InputMaskUpdater::rectanglesFromAlpha()
{
    QFETCH(QList<QRect>, drawn);
    QFETCH(QList<QRect>, expected);
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    for (const QRect &r : drawn)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                image.setPixel(x, y, qRgba(0, 0, 0, 1)); // barely visible still counts
    QCOMPARE(InputMaskUpdater::rectanglesFromAlpha(image), expected);
    // A picture of the alpha alone gives the same.
    QCOMPARE(InputMaskUpdater::rectanglesFromAlpha(image.convertToFormat(QImage::Format_Alpha8)), expected);
}

void tst_InputMaskUpdater::rectanglesCoverExactlyTheDrawnPixels()
{
    QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(10, 5, 70, 60));
    painter.drawRoundedRect(QRectF(60, 50, 55, 35), 8, 8);
    painter.end();

    const QList<QRect> rects = InputMaskUpdater::rectanglesFromAlpha(image);
    QImage covered(image.size(), QImage::Format_Grayscale8);
    covered.fill(0);
    for (const QRect &r : rects)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                QVERIFY2(covered.pixelColor(x, y).value() == 0, "rectangles overlap");
                covered.setPixelColor(x, y, Qt::white);
            }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(covered.pixelColor(x, y).value() != 0, qAlpha(image.pixel(x, y)) != 0);
}

void tst_InputMaskUpdater::alphaPictureRunsOfEveryStartAndLength()
{
    // An alpha picture is read eight pixels at a time where it can: a run that starts or
    // ends anywhere in a group of eight, or fills groups, ends where the pixels do. Each
    // row holds one run of its own start and length (of alpha values 1 to 255), the last
    // rows odd patterns; the picture of 32-bit pixels, read one at a time, is the reference.
    const int width = 43;
    QList<QPair<int, int>> runs;
    for (int left = 0; left < 20; ++left)
        for (int length = 1; left + length <= width; length += 3)
            runs.append({ left, length });
    QImage alpha(width, int(runs.size()) + 3, QImage::Format_Alpha8);
    alpha.fill(0);
    for (int y = 0; y < runs.size(); ++y)
        for (int x = runs.at(y).first; x < runs.at(y).first + runs.at(y).second; ++x)
            alpha.scanLine(y)[x] = uchar(1 + (x * 37 + y) % 255);
    for (int x = 0; x < width; ++x) {
        alpha.scanLine(int(runs.size()))[x] = x % 2 ? 0x80 : 0;
        alpha.scanLine(int(runs.size()) + 1)[x] = x % 9 == 8 ? 0 : 0x01;
        alpha.scanLine(int(runs.size()) + 2)[x] = 0xff;
    }
    QImage argb(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < width; ++x)
            argb.setPixel(x, y, qRgba(0, 0, 0, alpha.constScanLine(y)[x]));
    const QList<QRect> expected = InputMaskUpdater::rectanglesFromAlpha(argb);
    QCOMPARE(InputMaskUpdater::rectanglesFromAlpha(alpha), expected);
    for (int y = 0; y < runs.size(); ++y)
        QVERIFY(expected.contains(QRect(runs.at(y).first, y, runs.at(y).second, 1)));
}

// The worker asks for the window's image once at start and then only when asked; after
// stop() it asks nothing more.
class ImageSource : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
    uint fill = 0; // the colour of the whole picture
public Q_SLOTS:
    void provide(QImage *image, QPoint *offset, WId *id)
    {
        ++calls;
        *image = QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
        image->fill(fill);
        *offset = QPoint(2, 3);
        *id = 0;
    }
};

void tst_InputMaskUpdater::updatesOnlyOnRequestAndNeverAfterStop()
{
    qRegisterMetaType<QList<QRect>>();
    QThread thread;
    auto *updater = new InputMaskUpdater();
    ImageSource source;
    connect(&thread, &QThread::started, updater, &InputMaskUpdater::start);
    connect(&thread, &QThread::finished, updater, &QObject::deleteLater);
    updater->moveToThread(&thread);
    connect(updater, &InputMaskUpdater::provideInputMaskData, &source, &ImageSource::provide,
            Qt::BlockingQueuedConnection);
    QSignalSpy shapes(updater, &InputMaskUpdater::inputShapeReady);
    thread.start();

    QTRY_COMPARE(shapes.size(), 1);
    QCOMPARE(shapes.at(0).at(0).value<QList<QRect>>(), QList<QRect>());
    QCOMPARE(shapes.at(0).at(1).toPoint(), QPoint(2, 3));
    QTest::qWait(50);
    QCOMPARE(source.calls, 1); // no timer: nothing changed, nothing asked

    source.fill = 0xff000000;
    updater->requestUpdate();
    QTRY_COMPARE(shapes.size(), 2);
    QCOMPARE(shapes.at(1).at(0).value<QList<QRect>>(), QList<QRect> { QRect(0, 0, 10, 10) });

    // The same picture again: asked, but the shape is not handed out twice. The worker
    // takes requests in order, so the shape of the next, changed picture comes right
    // after whatever the repeated one gave.
    updater->requestUpdate();
    QTRY_COMPARE(source.calls, 3);
    source.fill = 0;
    updater->requestUpdate();
    QTRY_VERIFY(shapes.size() >= 3);
    QCOMPARE(source.calls, 4);
    QCOMPARE(shapes.size(), 3);
    QCOMPARE(shapes.at(2).at(0).value<QList<QRect>>(), QList<QRect>());

    updater->stop();
    updater->requestUpdate();
    QTest::qWait(50);
    QCOMPARE(source.calls, 4);
    thread.quit();
    QVERIFY(thread.wait(5000));
}

void tst_InputMaskUpdater::requestsOfAnAnimationMergeAndTheLastIsAnswered()
{
    qRegisterMetaType<QList<QRect>>();
    const int interval = 150;
    QThread thread;
    auto *updater = new InputMaskUpdater();
    updater->setMinimumInterval(interval);
    ImageSource source;
    connect(&thread, &QThread::started, updater, &InputMaskUpdater::start);
    connect(&thread, &QThread::finished, updater, &QObject::deleteLater);
    updater->moveToThread(&thread);
    connect(updater, &InputMaskUpdater::provideInputMaskData, &source, &ImageSource::provide,
            Qt::BlockingQueuedConnection);
    QSignalSpy shapes(updater, &InputMaskUpdater::inputShapeReady);
    source.fill = 0xff000000;
    thread.start();
    QTRY_COMPARE(shapes.size(), 1);
    QTest::qWait(interval);

    // A frame every 20 ms, as an animation draws them; the last one clears the picture.
    QElapsedTimer clock;
    clock.start();
    const int frames = 20;
    for (int i = 0; i < frames; ++i) {
        if (i == frames - 1)
            source.fill = 0;
        updater->requestUpdate();
        QTest::qWait(20);
    }
    const qint64 spent = clock.elapsed();
    // The shape of the last frame comes.
    QTRY_COMPARE(shapes.size(), 2);
    QCOMPARE(shapes.last().at(0).value<QList<QRect>>(), QList<QRect>());
    // The first request after the quiet spell at once, then one an interval at most.
    const int updates = source.calls - 1;
    QVERIFY2(updates >= 2, qPrintable(QString::number(updates)));
    QVERIFY2(updates <= spent / interval + 2,
             qPrintable(QStringLiteral("%1 updates in %2 ms").arg(updates).arg(spent)));
    QVERIFY(updates < frames);

    updater->stop();
    thread.quit();
    QVERIFY(thread.wait(5000));
}

QTEST_MAIN(tst_InputMaskUpdater)
#include "tst_InputMaskUpdater.moc"
