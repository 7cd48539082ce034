/*
 * Checks how a page gives its devices data windows: where a window goes beside a favorite, how ids
 * and windows are looked up, what the carousel shows, and how long a favorite's window lives.
 * DataPage is a small concrete page that fills the collections of BaseDataControlsController from
 * a project; DataPageRig puts it into a navigation window and opens it. Tests that need a page
 * build their own rig, call the page directly and read the result back from the page, the carousel
 * or the favorite. The gui properties are reached through a static call and do not belong to a
 * rig.
 */
#include "../PageTestSupport.h"
#include "PageRig.h"

#include "devices/BaseDevice.h"
#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "gadget/controllers/BaseDataControlsController.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgControlObject.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::BaseDataControlsController;
using Kelvora::Gadgets::SvgControlObject;
using Kelvora::Gadgets::Models::NavigationIcon;

namespace {

// A page whose lights have data windows, all but the hall.
class DataPage : public BaseDataControlsController
{
public:
    explicit DataPage(DeviceControl::NavigationWindow *window) : BaseDataControlsController(window) { }

    int controlledPageId() const override { return ENERGY_DATA_PAGE_ID; }
    // The same number keys the carousel scale in carouselScalePerPageType and stands in the stored
    // favorite of favoriteWindows, so the three have to change together.
    int controlledPageType() const override { return 7000; }
    QuorinDriver::Address::DeviceType defaultDeviceType() const override
    {
        return QuorinDriver::Address::DeviceTypeLight;
    }
    void updateUIforDevice(const Devices::BaseDevice *) override { }

    int loadDevices(const Devices::Configuration *configuration) override
    {
        // A page can be loaded more than once, as carousel() does, so the devices and windows of
        // the previous load go before new ones are added.
        clearDevices();
        clearControls();
        for (const Devices::BaseDeviceProperties *record : configuration->devices()) {
            if (record->deviceFamily() != Devices::DeviceFamilyLights)
                continue;
            // The device is built from the project's own record, which is why DataPageRig keeps
            // the project alive longer than the page.
            m_devices.append(new Devices::BaseDevice(record, configuration->getServerForDevice(record->m_id)));
            m_icons.append(NavigationIcon(IconRenderer(), record->description(), record->m_id));
            // The hall still gets a device and an icon. Leaving out just its window gives the
            // tests a light for which the lookup finds nothing and which the carousel has to skip.
            if (record->m_description != QLatin1String("Hall"))
                dataControls().insert(record->m_id, new SvgControlObject(QStringLiteral("dataWindow")));
        }
        return m_devices.size();
    }

    void initializeFavorite(FavoriteWindow *window) override
    {
        // The base class sets up the favorite first; the data window is then added to the finished
        // window.
        BaseDataControlsController::initializeFavorite(window);
        auto *control = new SvgControlObject(QStringLiteral("dataWindow"));
        // originalSizeChanged plays the close button of the data window: favoriteWindows() emits
        // it by hand and expects the window hidden but still registered.
        connect(control, &Gadgets::SvgControl::originalSizeChanged, this,
                &DataPage::hideFavoriteDataControl);
        window->addRootControl(control);
        control->setVisible(false);
        // Registering under the device id is what lets favoriteDataControl(), controls() and the
        // placing code find the window again.
        favoriteDataControls().insert(window->m_deviceId, control);
    }
};

// A DataPage with the small project loaded and its page open. Members are built in the order they
// are declared, not in the order of the initializer list, so that order carries meaning here.
struct DataPageRig
{
    DataPageRig()
        : project(PageRig::smallProject(&ids))
        , page(rig.window())
    {
        rig.attach(&page);
        page.loadDevices(project.get());
        rig.showPage(BaseController::ENERGY_DATA_PAGE_ID);
    }
    ~DataPageRig()
    {
        // The page lets go of the project first; objects it handed to deleteLater() are then
        // destroyed here, while the rig and the project still exist, because no event loop runs
        // afterwards to do it.
        page.closeConfiguration();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DeviceControl::Controllers::CarouselController *carousel() const { return rig.window()->carouselController(); }

    // The rig comes first because the page takes its window, and the ids come before the project
    // because smallProject() writes through their address. Destruction runs the other way round,
    // so the page goes before the project and the window.
    PageRig::Rig rig;
    PageRig::SmallProjectIds ids;
    std::unique_ptr<Devices::Configuration> project;
    DataPage page;
};

} // namespace

class tst_BaseDataControlsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }

    // The first of the eight places around the favorite that lies strictly inside the
    // screen area (1000 x 800); the eighth when none does.
    void placing_data()
    {
        QTest::addColumn<QRectF>("favorite");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("position");
        QTest::addColumn<QPointF>("topLeft");
        const QSizeF window(200, 120);
        // Right of the favorite means x = 400 + 100 = 500. Centring gives y = 300 + (80 - 120) / 2
        // = 280.
        QTest::newRow("room everywhere: right, centred") << QRectF(400, 300, 100, 80) << window << 1 << QPointF(500, 280);
        // (81 - 120) / 2 is -19.5. Cut toward zero it is -19, so y = 281; rounding down would give
        // 280.
        QTest::newRow("odd height difference cut toward zero")
                << QRectF(400, 300, 100, 81) << window << 1 << QPointF(500, 281);
        QTest::newRow("at the right edge: left") << QRectF(850, 300, 100, 80) << window << 2 << QPointF(650, 280);
        // 700 + 100 + 200 = 1000 is exactly the right edge, and strictly inside excludes it, so
        // the window goes left to 700 - 200 = 500.
        QTest::newRow("touching the edge does not fit") << QRectF(700, 300, 100, 80) << window << 2
                                                        << QPointF(500, 280);
        // Centred at the right or left the window would start at y = -20, and above it at -120.
        // Below it fits, at x = 400 + (100 - 200) / 2 = 350 and y = 80.
        QTest::newRow("at the top: below") << QRectF(400, 0, 100, 80) << window << 4 << QPointF(350, 80);
        QTest::newRow("at the bottom: above") << QRectF(400, 700, 100, 80) << window << 3 << QPointF(350, 580);
        // Below and centred the window would span x = 800 to 1000 and touch the edge, so the
        // fourth place fails too and the search goes on to the seventh.
        QTest::newRow("top right corner: below left") << QRectF(850, 0, 100, 80) << window << 7 << QPointF(650, 80);
        // The eighth place is the fallback and may lie off the screen: 400 - 1200 = -800 and 300 -
        // 900 = -600.
        QTest::newRow("too large: above left anyway") << QRectF(400, 300, 100, 80) << QSizeF(1200, 900) << 8
                                                      << QPointF(-800, -600);
    }

    void placing()
    {
        QFETCH(QRectF, favorite);
        QFETCH(QSizeF, size);
        QFETCH(int, position);
        QFETCH(QPointF, topLeft);
        const QRect area(0, 0, 1000, 800);
        QList<QPointF> tried;
        int chosen = 0;
        // The callback turns a candidate position into the rectangle that is tested against the
        // area. Here it also records the candidate, which shows how far the search went.
        const QPointF result = BaseDataControlsController::dataWindowPosition(
                area, favorite, size,
                [&tried, size](const QPointF &point) {
                    tried.append(point);
                    return QRect(qRound(point.x()), qRound(point.y()), qRound(size.width()), qRound(size.height()));
                },
                &chosen);
        QCOMPARE(chosen, position);
        QCOMPARE(result, topLeft);
        // Each place up to the chosen one is tried once, the eighth never.
        QCOMPARE(tried.size(), std::min(position, 7));
    }

    void lookups()
    {
        DataPageRig t;
        QVERIFY(t.page.dataControl(t.ids.kitchen));
        QCOMPARE(t.page.dataControl(t.ids.hall), nullptr);
        QCOMPARE(t.page.favoriteDataControl(t.ids.kitchen), nullptr);
        QCOMPARE(t.page.controls(t.ids.kitchen), QList<SvgControlObject *>{ t.page.dataControl(t.ids.kitchen) });
        QVERIFY(t.page.controls(t.ids.hall).isEmpty());
        QCOMPARE(t.page.getDeviceIdFromDataControl(t.page.dataControl(t.ids.garden)), t.ids.garden);
        // A control that was never registered with the page must give -1 and not some device's id.
        SvgControlObject stranger(QStringLiteral("dataWindow"));
        QCOMPARE(t.page.getDeviceIdFromDataControl(&stranger), -1);

        t.page.addFavorite(t.ids.kitchen, 0, QPoint(300, 300), false, false, 100);
        SvgControlObject *favorite = t.page.favoriteDataControl(t.ids.kitchen);
        QVERIFY(favorite);
        // The order is part of the check: the carousel's window first, the favorite's second.
        QCOMPARE(t.page.controls(t.ids.kitchen),
                 (QList<SvgControlObject *>{ t.page.dataControl(t.ids.kitchen), favorite }));
        QCOMPARE(t.page.getDeviceIdFromDataControl(favorite), t.ids.kitchen);

        // Clearing deletes every window.
        QPointer<SvgControlObject> carouselWindow = t.page.dataControl(t.ids.kitchen);
        // Guarded pointers turn null when their object dies. They are read right after
        // clearControls() with no events processed, so the deletion has to happen at once and not
        // through deleteLater().
        QPointer<SvgControlObject> favoriteWindow = favorite;
        t.page.clearControls();
        QVERIFY(carouselWindow.isNull());
        QVERIFY(favoriteWindow.isNull());
        QVERIFY(t.page.dataControls().isEmpty());
        QVERIFY(t.page.favoriteDataControls().isEmpty());
    }

    void carousel()
    {
        DataPageRig t;
        auto *carousel = t.carousel();
        QVERIFY(carousel);
        t.page.showCarousel();
        // The lights in icon order, the hall (no window) left out.
        const QList<SvgControlObject *> expected{ t.page.dataControl(t.ids.kitchen), t.page.dataControl(t.ids.garden),
                                                  t.page.dataControl(t.ids.lightsGroup) };
        QCOMPARE(carousel->carouselControls(), expected);
        QVERIFY(carousel->isCarouselVisible());
        // Reordered on the wheel while shown: shown again in the new order.
        QList<NavigationIcon> reordered = t.page.icons();
        // Index 2 is the garden, because the hall has an icon too and stands before it. Moved to
        // the front, the garden leads the carousel as well.
        reordered.move(2, 0);
        t.rig.wheel()->setIcons(reordered, false);
        QVERIFY(t.page.handleIconsReordered());
        QVERIFY(carousel->isCarouselVisible());
        QCOMPARE(carousel->carouselControls(),
                 (QList<SvgControlObject *>{ t.page.dataControl(t.ids.garden), t.page.dataControl(t.ids.kitchen),
                                             t.page.dataControl(t.ids.lightsGroup) }));
        // Leaving the page hides it and puts its index back.
        t.rig.showPage(BaseController::LIGHTS_PAGE_ID);
        // The page is no longer the one shown, so a reordering must be declined and must not bring
        // the carousel back.
        QVERIFY(!t.page.handleIconsReordered());
        t.page.pageChanged();
        QVERIFY(!carousel->isCarouselVisible());
        QVERIFY(carousel->carouselControls().isEmpty());
        QCOMPARE(carousel->currentIndex(), 0);
        // A reload while it shows the windows hides it first.
        t.rig.showPage(BaseController::ENERGY_DATA_PAGE_ID);
        t.page.showCarousel();
        t.page.loadDevices(t.project.get());
        QVERIFY(carousel->carouselControls().isEmpty());
    }

    void carouselScalePerPageType()
    {
        DataPageRig t;
        DeviceControl::Settings::guiProperties()->setCarouselScale(Devices::ConfigPage::PageType(7000), 1.25);
        QCOMPARE(t.page.carouselScale(), 1.25);
        // Leaving full screen is the step that carries the page type's scale over to the carousel,
        // so it is called before the carousel is asked.
        t.page.handleFullScreenExit();
        QCOMPARE(t.carousel()->carouselDelegateScaleFactor(), 1.25);
    }

    void favoriteWindows()
    {
        DataPageRig t;
        t.page.addFavorite(t.ids.kitchen, 0, QPoint(300, 300), false, false, 100);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.kitchen);
        QPointer<SvgControlObject> data = t.page.favoriteDataControl(t.ids.kitchen);
        QVERIFY(window && data);
        QVERIFY(!data->isVisible());
        // The favorite's extra value carries the scale of its data window, 1.0 until it is
        // changed. The end of this test reads it back the other way.
        QCOMPARE(t.page.getFavoriteSettings(window).extra(), 1.0);
        data->setScale(0.75);
        QCOMPARE(t.page.getFavoriteSettings(window).extra(), 0.75);

        // Placed beside the favorite, inside the screen that holds it.
        data->setVisible(true);
        t.page.positionDataWindow(window);
        const QRectF scene = data->mapRectToScene(data->boundingRect());
        const QRectF favorite = window->m_favoriteControl->mapRectToScene(window->m_favoriteControl->m_rect);
        // The favorite is shrunk by one unit on each side, so that a shared edge or a rounded
        // position does not count as overlap.
        QVERIFY(!scene.intersects(favorite.adjusted(1, 1, -1, -1)));
        // Beside it: touching one of its sides.
        QVERIFY(qAbs(scene.right() - favorite.left()) < 1 || qAbs(scene.left() - favorite.right()) < 1
                || qAbs(scene.bottom() - favorite.top()) < 1 || qAbs(scene.top() - favorite.bottom()) < 1);
        // The close button hides it; it stays.
        Q_EMIT data->originalSizeChanged();
        QVERIFY(!data->isVisible());
        QCOMPARE(t.page.favoriteDataControl(t.ids.kitchen), data.data());

        // The favorite goes: its data window with it.
        window->close();
        // Checked without processing events, so the data window has to be gone by the time close()
        // returns.
        QVERIFY(data.isNull());
        QCOMPARE(t.page.favoriteDataControl(t.ids.kitchen), nullptr);

        // Reopened from the user's settings: the stored scale.
        Devices::UserDeviceSettings settings;
        // The last argument is the extra value, 0.75, which must come back as the scale of the
        // newly made window.
        settings.addFavorite(Devices::UserDeviceSettings::Favorite(t.ids.kitchen, 0, 7000, 300, 300, 100.0, false, 0.75));
        t.page.loadUserSettings(settings, BaseController::ENERGY_DATA_PAGE_ID);
        QVERIFY(t.page.favoriteDataControl(t.ids.kitchen));
        QCOMPARE(t.page.favoriteDataControl(t.ids.kitchen)->scale(), 0.75);
    }

    // A favorite's data window lies wholly on the screen: where none of the places beside
    // the favorite has room for it, and when it grows while shown.
    void favoriteDataWindowStaysOnTheScreen_data()
    {
        // Sizes as shares of the screen's available area.
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<QSizeF>("grown");
        // The grown window takes 97 percent of the width, which leaves too little room beside the
        // favorite, so it has to move when it grows.
        QTest::newRow("beside, then grown wider") << QSizeF(0.2, 0.2) << QSizeF(0.97, 0.2);
        QTest::newRow("beside, then grown taller") << QSizeF(0.2, 0.2) << QSizeF(0.2, 0.97);
        QTest::newRow("no place beside has room") << QSizeF(0.9, 0.9) << QSizeF(0.9, 0.9);
    }
    void favoriteDataWindowStaysOnTheScreen()
    {
        QFETCH(QSizeF, shown);
        QFETCH(QSizeF, grown);
        DataPageRig t;
        t.page.addFavorite(t.ids.kitchen, 0, QPoint(300, 300), false, false, 100);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.kitchen);
        SvgControlObject *data = t.page.favoriteDataControl(t.ids.kitchen);
        QVERIFY(window && data);
        const QRect area = window->screen()->availableGeometry();
        const auto onScreen = [&]() {
            // toAlignedRect() rounds outward, so even a fraction of a pixel beyond the area fails
            // the check.
            return window->mapSceneToGlobal(data->mapRectToScene(data->boundingRect())).toAlignedRect();
        };
        data->setSize(QSizeF(area.width() * shown.width(), area.height() * shown.height()));
        t.page.positionDataWindow(window);
        data->setVisible(true);
        QVERIFY(area.contains(onScreen()));
        // positionDataWindow() is not called again here: the change of size alone has to bring the
        // window back onto the screen.
        data->setSize(QSizeF(area.width() * grown.width(), area.height() * grown.height()));
        QVERIFY(area.contains(onScreen()));
    }
};

QTEST_MAIN(tst_BaseDataControlsController)
#include "tst_BaseDataControlsController.moc"
