#include "SceneTestSupport.h"

#include "devices/GuiProperties.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/NavigationWindowController.h"
#include "gadget/shell/SceneSettings.h"
#include <QQuickWidget>
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgControlObject.h"
#include "utilities/Localization/LanguageSettings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::DeviceControl::SceneSettings;

namespace {

// Stands in for the navigation controller and records what the window asks of it.
class RecordingController : public DeviceControl::NavigationWindowController
{
public:
    explicit RecordingController(NavigationWindow *window) : m_window(window) { }
    // The window deletes its wheel before the controller that drives it.
    ~RecordingController() override { s_wheelGoneFirst = m_window->navigationContainer() == nullptr; }
    static inline bool s_wheelGoneFirst = false;
    NavigationWindow *m_window;
    void initialize() override { ++initialized; }
    void retranslateUi() override { ++retranslated; }
    void handleFullScreenExit() override { ++fullScreenExits; }
    void onContextMenuRequest(const QPoint &) override { }
    void settingsChanged(const Devices::GuiProperties &previous) override { changes.append(previous); }
    int initialized = 0;
    int retranslated = 0;
    int fullScreenExits = 0;
    QList<Devices::GuiProperties> changes;
};

} // namespace

class tst_NavigationWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void buildsAndDrivesItsController();
    void scaleRangeFromTheWheel();
    void fullScreenTwiceRestoresEverything();
    void layoutDirection_data();
    void layoutDirection();
    void secondStart();
    void carouselResizeIsRelativeToThePress();
    void themeChangeOfSameSizeDoesNotRescale();
    void closeButtonHidesTheWindow();

private:
    RecordingController *m_controller = nullptr;
    std::unique_ptr<Devices::GuiProperties> m_properties;
    std::unique_ptr<NavigationWindow> m_window;
};

void tst_NavigationWindow::initTestCase()
{
    SceneTestSupport::initialize();
    QVERIFY(SceneTestSupport::useInstallationSettings({ { QStringLiteral("Gadget/minWidth"), 240 },
                                                        { QStringLiteral("Gadget/minHeight"), 120 },
                                                        { QStringLiteral("Gadget/maxWidth"), 800 },
                                                        { QStringLiteral("Gadget/maxHeight"), 1200 } }));
    NavigationWindow::setControllerFactory([this](NavigationWindow *window) {
        m_controller = new RecordingController(window);
        return m_controller;
    });
}

void tst_NavigationWindow::init()
{
    m_properties = std::make_unique<Devices::GuiProperties>();
    SceneSettings::setGuiProperties(m_properties.get());
    m_window = std::make_unique<NavigationWindow>();
}

void tst_NavigationWindow::cleanup()
{
    m_window.reset();
    SceneSettings::setGuiProperties(nullptr);
    m_properties.reset();
}

void tst_NavigationWindow::buildsAndDrivesItsController()
{
    QVERIFY(m_window->navigationController() == m_controller);
    QCOMPARE(m_controller->initialized, 1);
    QVERIFY(m_controller->retranslated >= 1);
    QVERIFY(m_window->carouselController());
    QVERIFY(m_window->navigationContainer());
    QCOMPARE(m_window->defaultSize(), QSize(400, 460)); // the wheel's drawing
    QCOMPARE(m_window->hotSpot(), QPointF(200, 200));
    // Every main window built adds the languages on offer to the list.
    const QList<Utilities::Localization::LocaleData> offered = NavigationWindow::s_locales;
    QVERIFY(!offered.isEmpty());
    QCOMPARE(offered.first().locale(), Utilities::Localization::LanguageSettings::DEFAULT_LOCALE);
    const QList<Utilities::Localization::LocaleData> available =
            Utilities::Localization::LanguageSettings::locales(
                    QStringLiteral("Kelvora::DeviceControl::NavigationWindow"), QString(), QString());
    {
        NavigationWindow another;
        QCOMPARE(NavigationWindow::s_locales.mid(offered.size()), available);
        RecordingController::s_wheelGoneFirst = false;
    }
    QVERIFY(RecordingController::s_wheelGoneFirst);
}

void tst_NavigationWindow::scaleRangeFromTheWheel()
{
    const QRectF b = m_window->navigationContainer()->navigationControl()->boundsOnElement(
            Gadgets::NavigationControl::BACKGROUND_ID);
    const int w = int(std::floor(b.width() + 0.5));
    const int h = int(std::floor(b.height() + 0.5));
    QVERIFY(w > 0 && h > 0);
    // The installation's limits: the larger of the two minimum ratios, the smaller of the
    // two maximum ones.
    QCOMPARE(m_window->minScale(), std::max(240.0 / w, 120.0 / h));
    QCOMPARE(m_window->maxScale(), std::min(800.0 / w, 1200.0 / h));
    QCOMPARE(m_window->scalePercent(),
             int((1.0 - m_window->minScale()) / (m_window->maxScale() - m_window->minScale()) * 100));
}

void tst_NavigationWindow::fullScreenTwiceRestoresEverything()
{
    m_window->showTo();
    m_window->moveOnScreen(QPoint(120, 90));
    m_window->setScale(40, true);
    const QPointF position = m_window->wrapperPos();
    const double opacity = m_window->windowOpacity();
    for (int round = 0; round < 2; ++round) {
        m_window->setIsInFullScreenMode(true);
        QVERIFY(m_window->isInFullScreenMode());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->windowOpacity(), 1.0);
        QCOMPARE(m_window->wrapperPos(), m_window->getFullScreenOffset(false));
        // The background is opaque.
        const QImage image = m_window->createWindowImage();
        QCOMPARE(qAlpha(image.pixel(3, 3)), 255);
        m_window->setIsInFullScreenMode(true); // already: nothing
        m_window->setIsInFullScreenMode(false);
        QVERIFY(!m_window->isInFullScreenMode());
        QCOMPARE(m_window->wrapperPos(), position);
        QCOMPARE(m_window->scalePercent(), 40);
        QCOMPARE(m_window->windowOpacity(), opacity);
        QCOMPARE(m_controller->fullScreenExits, round + 1);
        QCOMPARE(qAlpha(m_window->createWindowImage().pixel(3, 3)), 0);
    }
}

void tst_NavigationWindow::layoutDirection_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("direction");
    QTest::newRow("arabic") << "ar" << int(Qt::RightToLeft);
    QTest::newRow("english") << "en" << int(Qt::LeftToRight);
    QTest::newRow("arabic of a region is not the arabic locale") << "ar_EG" << int(Qt::LeftToRight);
}

void tst_NavigationWindow::layoutDirection()
{
    QFETCH(QString, locale);
    QString loaded;
    NavigationWindow::setTranslationsLoader([&loaded](const QString &l) { loaded = l; });
    m_window->updateTranslators(QStringLiteral("ar"));
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    m_window->updateTranslators(locale);
    QCOMPARE(loaded, locale);
    QTEST(int(m_window->layoutDirection()), "direction");
    NavigationWindow::setTranslationsLoader(nullptr);
}

void tst_NavigationWindow::secondStart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("project")));
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(dir.path());
    m_properties->setTempConfigFileName(QStringLiteral("before"));

    m_window->onAppStartRequest({ QStringLiteral("Sentrel"), QStringLiteral("/noserver"), dir.path(),
                                  QStringLiteral("missing.sxprj") });
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_controller->changes.size(), 0);
    QCOMPARE(m_properties->tempConfigFileName(), QStringLiteral("before"));

    m_window->onAppStartRequest({ QStringLiteral("Sentrel"), QStringLiteral("project") });
    QCOMPARE(m_controller->changes.size(), 1);
    QCOMPARE(m_controller->changes.at(0).tempConfigFileName(), QStringLiteral("before"));
    QCOMPARE(m_properties->tempConfigFileName(), QStringLiteral("project"));
    QDir::setCurrent(previousFolder);
}

void tst_NavigationWindow::carouselResizeIsRelativeToThePress()
{
    DeviceControl::Controllers::CarouselController *c = m_window->carouselController();
    std::vector<std::unique_ptr<Gadgets::SvgControlObject>> owned;
    QList<Gadgets::SvgControlObject *> controls;
    for (int i = 0; i < 2; ++i) {
        owned.push_back(std::make_unique<Gadgets::SvgControlObject>(QStringLiteral("dataWindow")));
        controls.append(owned.back().get());
    }
    c->showCarousel(controls, 0.5);
    m_window->onCarouselControlResizeRequest(1.2, Devices::ConfigPage::PageTypeEnergy);
    m_window->onCarouselControlResizeRequest(1.5, Devices::ConfigPage::PageTypeEnergy);
    QCOMPARE(c->carouselDelegateScaleFactor(), 0.75);
    QCOMPARE(m_properties->carouselScale(Devices::ConfigPage::PageTypeEnergy), 0.75);
    static_cast<DeviceControl::BaseSceneWindow *>(m_window.get())->handleRelease(nullptr);
    QCOMPARE(m_properties->dimension(), m_window->scalePercent());
    m_window->onCarouselControlResizeRequest(2.0, Devices::ConfigPage::PageTypeEnergy);
    QCOMPARE(c->carouselDelegateScaleFactor(), 1.5); // a new press starts from 0.75
    static_cast<DeviceControl::BaseSceneWindow *>(m_window.get())->handleRelease(nullptr);
    c->hideCarousel();
}

void tst_NavigationWindow::themeChangeOfSameSizeDoesNotRescale()
{
    m_window->setScale(45, true);
    const QPointF position = m_window->wrapperPos();
    const double scale = m_window->currentScale();
    m_window->setScale(45, false);
    m_window->themeChanged();
    QCOMPARE(m_window->currentScale(), scale);
    QCOMPARE(m_window->wrapperPos(), position);
}

void tst_NavigationWindow::closeButtonHidesTheWindow()
{
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->moveOnScreen(QPoint(150, 100));
    Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
    const QPoint close = wheel->mapToScene(
            wheel->element(Gadgets::NavigationControl::CLOSE_ID)->bounds().center()).toPoint();
    QSignalSpy closing(m_window.get(), &DeviceControl::BaseSceneWindow::closing);
    // A click beside the button does nothing; on it the window closes.
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, close + QPoint(40, 0));
    QCOMPARE(closing.size(), 0);
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, close);
    QCOMPARE(closing.size(), 1);
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(tst_NavigationWindow)
#include "tst_NavigationWindow.moc"
