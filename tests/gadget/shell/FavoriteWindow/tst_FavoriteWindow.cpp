/*
 * Drives a FavoriteWindow with simulated mouse drags and direct calls, then compares its position
 * and scale before and after. Each test builds its own window on the stack, so nothing but the
 * installation settings made in initTestCase() is shared. The drag tests first show the window,
 * then turn an element into a scene point, put the cursor there and drag from it. Those that
 * depend on the cursor are skipped where the platform does not let it be moved.
 */
#include "SceneTestSupport.h"

#include "gadget/shell/FavoriteWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"

#include <QCursor>
#include <QPointer>
#include <QQuickItem>
#include <QScreen>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;

class tst_FavoriteWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void construction();
    void dragTheIconMovesTheWindow();
    void dragTheResizeButtonScales();
    void dragElsewhereDoesNothing();
    void themeChangeOfSameSizeKeepsTheScale();
    void placedWhollyOnTheScreen_data();
    void placedWhollyOnTheScreen();

private:
    // The scene point of a favorite element.
    static QPoint elementPoint(FavoriteWindow &w, const QString &id)
    {
        Gadgets::FavoriteControl *c = w.m_favoriteControl;
        // An element's bounds are in the control's coordinates, so they are mapped to the scene.
        // The tests use the result as a position in the view, which is where the mouse events go.
        return c->mapToScene(c->element(id)->bounds().center()).toPoint();
    }
    // Shows the favorite at 100, 100; false when it never got exposed.
    static bool showOnScreen(FavoriteWindow &w)
    {
        w.showTo();
        if (!QTest::qWaitForWindowExposed(&w))
            return false;
        // Moved only once the window is exposed, so a window that never appears returns false
        // without being placed.
        w.moveOnScreen(QPoint(100, 100));
        return true;
    }
    // Puts the cursor over a scene point; false when the platform does not move it.
    static bool cursorTo(FavoriteWindow &w, const QPoint &point)
    {
        QCursor::setPos(w.view()->mapToGlobal(point));
        // Reads the position back, since setPos() has no return value and some platforms ignore
        // it.
        return QCursor::pos() == w.view()->mapToGlobal(point);
    }
    static void drag(FavoriteWindow &w, const QPoint &from, const QPoint &to)
    {
        QWidget *view = w.view();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 4; ++i) {
            // Four equal steps, the last of them exactly on the target: a drag by 80,60 passes
            // 20,15, then 40,30, then 60,45. Multiplying before dividing keeps rounding errors
            // from adding up.
            const QPoint p = from + (to - from) * i / 4;
            // The cursor is moved along with each mouse event, so code reading the global cursor
            // position and code reading the event see the same movement.
            QCursor::setPos(view->mapToGlobal(p));
            QTest::mouseMove(view, p);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }
};

void tst_FavoriteWindow::initTestCase()
{
    SceneTestSupport::initialize();
    // Must be set before any favorite is constructed, because the scale limits checked in
    // construction() follow from these sizes.
    QVERIFY(SceneTestSupport::useInstallationSettings({ { QStringLiteral("Favourite/minWidth"), 130 },
                                                        { QStringLiteral("Favourite/minHeight"), 65 },
                                                        { QStringLiteral("Favourite/maxWidth"), 520 },
                                                        { QStringLiteral("Favourite/maxHeight"), 300 } }));
}

void tst_FavoriteWindow::construction()
{
    FavoriteWindow favorite(12, 3);
    QCOMPARE(favorite.m_deviceId, 12);
    QCOMPARE(favorite.m_subDeviceId, 3);
    QVERIFY(favorite.m_favoriteControl);
    QCOMPARE(favorite.defaultSize(), QSize(260, 100));
    // The size item is 260 by 100: the installation's limits give 0.65 (height) to 2 (width).
    QCOMPARE(favorite.minScale(), 0.65);
    QCOMPARE(favorite.maxScale(), 2.0);
    // A scale of 1.0 lies at 0.35 / 1.35 = 25.9 percent of the range, and the cast cuts it to 25.
    QCOMPARE(favorite.scalePercent(),
             int((1.0 - favorite.minScale()) / (favorite.maxScale() - favorite.minScale()) * 100));
    QCOMPARE(favorite.hotSpot(), favorite.m_favoriteControl->m_iconElement->bounds().center());
}

void tst_FavoriteWindow::dragTheIconMovesTheWindow()
{
    FavoriteWindow favorite(1, 0);
    QVERIFY(showOnScreen(favorite));
    const QPoint before = favorite.customPosition();
    const QPoint icon = elementPoint(favorite, Gadgets::FavoriteControl::CENTER_BUTTON_ID);
    if (!cursorTo(favorite, icon))
        QSKIP("the platform does not move the cursor");
    drag(favorite, icon, icon + QPoint(80, 60));
    // The window must follow the pointer one to one, with no jump when the icon is grabbed.
    QCOMPARE(favorite.customPosition(), before + QPoint(80, 60));
}

void tst_FavoriteWindow::dragTheResizeButtonScales()
{
    FavoriteWindow favorite(1, 0);
    QVERIFY(showOnScreen(favorite));
    const int percent = favorite.scalePercent();
    const QPoint handle = elementPoint(favorite, Gadgets::FavoriteControl::RESIZE_BUTTON_ID);
    // Resizing is measured from the hot spot, so the drag runs outwards along the line from there
    // through the handle.
    const QPoint hot = favorite.wrapper()->mapToScene(favorite.hotSpot()).toPoint();
    if (!cursorTo(favorite, handle))
        QSKIP("the platform does not move the cursor");
    QSignalSpy resized(&favorite, &Kelvora::DeviceControl::BaseSceneWindow::resized);
    // Ends at one and a half times the handle's distance from the hot spot: a handle 100 away is
    // pulled to 150. The check asks only for more than ten points of growth, not for an exact
    // scale.
    drag(favorite, handle, hot + (handle - hot) * 3 / 2);
    QVERIFY(favorite.scalePercent() > percent + 10);
    QVERIFY(!favorite.isInResizeMode());
    // Four mouse moves must lead to a single signal for the whole drag.
    QCOMPARE(resized.size(), 1);
}

void tst_FavoriteWindow::dragElsewhereDoesNothing()
{
    FavoriteWindow favorite(1, 0);
    QVERIFY(showOnScreen(favorite));
    const QPoint before = favorite.customPosition();
    const int percent = favorite.scalePercent();
    // The label area of the plate is no button.
    const QPoint plate = favorite.m_favoriteControl->mapToScene(QPointF(150, 50)).toPoint();
    QCursor::setPos(favorite.view()->mapToGlobal(plate));
    drag(favorite, plate, plate + QPoint(70, 40));
    QCOMPARE(favorite.customPosition(), before);
    QCOMPARE(favorite.scalePercent(), percent);
}

void tst_FavoriteWindow::themeChangeOfSameSizeKeepsTheScale()
{
    FavoriteWindow favorite(1, 0);
    // A value other than the default is needed here, or a reset to scale 1.0 would go unnoticed.
    // By the range above, 60 percent is about 0.65 + 0.6 * 1.35 = 1.46.
    favorite.setScale(60, true);
    const double scale = favorite.currentScale();
    favorite.themeChanged();
    QCOMPARE(favorite.currentScale(), scale);
    QCOMPARE(favorite.scalePercent(), 60);
}

void tst_FavoriteWindow::placedWhollyOnTheScreen_data()
{
    // Where the hot spot is put, as a fraction of the available area (beyond 1: past its
    // right or lower edge, as a place saved on a larger screen).
    QTest::addColumn<QPointF>("place");
    // Whether it fits there as put.
    QTest::addColumn<bool>("fits");
    QTest::newRow("right edge") << QPointF(1.0, 0.5) << false;
    QTest::newRow("past the right edge") << QPointF(1.6, 0.5) << false;
    QTest::newRow("lower edge") << QPointF(0.5, 1.0) << false;
    QTest::newRow("past the lower right corner") << QPointF(1.5, 1.5) << false;
    QTest::newRow("left edge") << QPointF(0.0, 0.5) << false;
    QTest::newRow("upper left corner") << QPointF(0.0, 0.0) << false;
    QTest::newRow("inside") << QPointF(0.5, 0.5) << true;
}

// Put anywhere, the favorite lies wholly on the screen at its size; where it fits, it
// stays where it was put.
void tst_FavoriteWindow::placedWhollyOnTheScreen()
{
    QFETCH(QPointF, place);
    QFETCH(bool, fits);
    FavoriteWindow favorite(1, 0);
    QVERIFY(showOnScreen(favorite));
    const QRect area = favorite.screen()->availableGeometry();
    const QRect before = favorite.drawnGadgetRect();
    QVERIFY(!before.isEmpty());
    // The favorite must be smaller than half the area in both directions; otherwise the row placed
    // at the middle might not fit and could not be expected to stay put.
    QVERIFY(before.width() < area.width() / 2 && before.height() < area.height() / 2);
    // The distance from the window's position to its hot spot. Subtracting it from the target
    // gives the position that puts the hot spot there.
    const QPoint hot = favorite.mapSceneToGlobal(favorite.wrapper()->mapToScene(favorite.hotSpot()))
            - favorite.customPosition();
    // On an area of 1920 by 1080 starting at 0,0, the place 1.6, 0.5 becomes 3072,540, well past
    // the right edge.
    const QPoint target(area.x() + int(area.width() * place.x()), area.y() + int(area.height() * place.y()));
    favorite.moveOnScreen(target - hot);
    const QRect after = favorite.drawnGadgetRect();
    // The favorite has to be shifted into the area, not shrunk to fit.
    QCOMPARE(after.size(), before.size());
    QVERIFY2(area.contains(after), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(after.x()).arg(after.y())
                                                      .arg(after.width()).arg(after.height())));
    if (fits)
        QCOMPARE(favorite.customPosition(), target - hot);
    else
        QVERIFY(favorite.customPosition() != target - hot);
}

QTEST_MAIN(tst_FavoriteWindow)
#include "tst_FavoriteWindow.moc"
