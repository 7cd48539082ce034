/*
 * Drags one icon out of the navigation wheel on a real X11 display and checks that the window's
 * input shape goes with it and comes back. The controller factory is installed in initTestCase(),
 * before the test builds its window, so that FillingController gives the wheel something to drag.
 * The test then reads the shape back by window id at three stages: at rest, during the drag and
 * after the drop. The shape is not assumed to change at once, so the first check after each change
 * retries.
 */
#include "SceneTestSupport.h"

#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/NavigationWindowController.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>

using namespace Kelvora;
using Kelvora::DeviceControl::BaseSceneWindow;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::Utilities::X11WindowUtilities;

namespace {

// Fills the wheel with icons, as a page would.
class FillingController : public DeviceControl::NavigationWindowController
{
public:
    // Works through the window's container and control, so both must exist by the time the factory
    // runs. The filling happens here because initialize() does nothing.
    explicit FillingController(NavigationWindow *window)
    {
        // Six icons: Lamp 1 goes with 100, Lamp 6 with 105.
        QList<Gadgets::Models::NavigationIcon> icons;
        for (int i = 0; i < 6; ++i)
            icons.append(Gadgets::Models::NavigationIcon(
                    Gadgets::Utilities::IconRenderer(Gadgets::ThemeProvider::getRendererFor(QStringLiteral("lights"))),
                    QStringLiteral("Lamp %1").arg(i + 1), 100 + i));
        window->navigationContainer()->navigationControl()->setIcons(icons, false);
    }
    void initialize() override { }
    void retranslateUi() override { }
    void handleFullScreenExit() override { }
    void onContextMenuRequest(const QPoint &) override { }
    void settingsChanged(const Devices::GuiProperties &) override { }
    void handleStartRequest(const QStringList &, const QString &) override { }
    Devices::WebServerDevice *webServerDevice(int) const override { return nullptr; }
};

// An empty list contains no point, so a negative check alone would also pass with no shape at all;
// the test pairs it with a positive one.
bool shapeContains(const QList<QRect> &rects, const QPoint &p)
{
    return std::any_of(rects.begin(), rects.end(), [&p](const QRect &r) { return r.contains(p); });
}

} // namespace

class tst_NavigationWindowX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void inputShapeFollowsTheIcons();
};

void tst_NavigationWindowX11::initTestCase()
{
    // A skip in initTestCase() skips the test functions too, so no window is built without X11.
    if (!X11WindowUtilities::isX11())
        QSKIP("needs an X server");
    SceneTestSupport::initialize();
    NavigationWindow::setControllerFactory([](NavigationWindow *window) { return new FillingController(window); });
}

void tst_NavigationWindowX11::inputShapeFollowsTheIcons()
{
    NavigationWindow window;
    // Connected before showTo(), so a shape applied while showing is counted as well.
    QSignalSpy shaped(&window, &BaseSceneWindow::inputShapeApplied);
    window.showTo();
    window.moveOnScreen(QPoint(500, 400));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!shaped.isEmpty());
    Gadgets::NavigationControl *wheel = window.navigationContainer()->navigationControl();
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    // Turns a wheel point into window coordinates: with the origin at (500, 400), a global (620,
    // 450) becomes (120, 50). The origin is read once, so the window has to stay put from here on.
    auto windowPoint = [&](const QPointF &wheelPoint) {
        return window.mapSceneToGlobal(wheel->mapToScene(wheelPoint)) - origin;
    };
    // An icon takes clicks where it is drawn; outside the disc nothing does.
    const QPoint icon = windowPoint(wheel->getSegmentCenter(1));
    const QPointF away = wheel->m_center + QPointF(0, -260);
    const QPoint outside = windowPoint(away);
    QTRY_VERIFY(shapeContains(X11WindowUtilities::inputShape(window.winId()), icon));
    QVERIFY(!shapeContains(X11WindowUtilities::inputShape(window.winId()), outside));

    // Dragged out of the disc, the icon takes the input shape with it.
    const QPoint from = wheel->mapToScene(wheel->getSegmentCenter(1)).toPoint();
    const QPoint to = wheel->mapToScene(away).toPoint();
    QTest::mousePress(window.view(), Qt::LeftButton, {}, from);
    // Step 1 covers a tenth of the way and step 10 lands exactly on the target.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window.view(), from + (to - from) * step / 10);
    QVERIFY(wheel->isMoving());
    QTRY_VERIFY(shapeContains(X11WindowUtilities::inputShape(window.winId()), outside));
    // Dropped there, it goes back to its segment and the shape with it.
    QTest::mouseRelease(window.view(), Qt::LeftButton, {}, to);
    QVERIFY(!wheel->isMoving());
    // Waits for the shape to leave the outside point; the icon's own place can then be checked
    // without a retry.
    QTRY_VERIFY(!shapeContains(X11WindowUtilities::inputShape(window.winId()), outside));
    QVERIFY(shapeContains(X11WindowUtilities::inputShape(window.winId()), icon));
    window.prepareToDestroy();
}

QTEST_MAIN(tst_NavigationWindowX11)
#include "tst_NavigationWindowX11.moc"
