/*
 * Drives a real NavigationWindow with mouse and key events and checks its wheel, labels, command
 * controls, carousel, full screen mode and settings. A controller factory installed once gives
 * each window built a RecordingController, which notes the window's calls and, when icons were set
 * beforehand, fills the wheel and answers it like a page. Before each test init() puts fresh
 * settings in place and builds a window on them; tests that need icons replace that window through
 * showWithIcons(). Input positions are worked out in wheel coordinates and mapped to the scene,
 * whose coordinates the view's mouse events use.
 */
#include "SceneTestSupport.h"

#include "devices/GuiProperties.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/NavigationWindowController.h"
#include "gadget/shell/SceneSettings.h"
#include <QQuickWidget>
#include "gadgets/CommandControl.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataTariffControl.h"
#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgButton.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "utilities/Localization/LanguageSettings.h"

#include <QDir>
#include <QFile>
#include <QAccessible>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::DeviceControl::SceneSettings;

namespace {

using Gadgets::Models::NavigationIcon;

// Icons of devices: ids 100, 101, ..., named "Device 1", "Device 2", ...
QList<NavigationIcon> deviceIcons(int count)
{
    // The drawings repeat after four icons, so icon 4 has the drawing of icon 0. The id is the
    // index plus 100, which lets the tests tell an icon from its place: index 3 is id 103.
    const QStringList drawings { QStringLiteral("lights"), QStringLiteral("shutter"),
                                 QStringLiteral("scenario"), QStringLiteral("thermoregulator") };
    QList<NavigationIcon> icons;
    for (int i = 0; i < count; ++i) {
        NavigationIcon icon(Gadgets::Utilities::IconRenderer(
                                    Gadgets::ThemeProvider::getRendererFor(drawings.at(i % drawings.size()))),
                            QString(), 100 + i);
        // The wheel shows the tooltip as the icon's label and accessible name. The name counts
        // from one, so index 3 reads "Device 4".
        icon.setTooltip(QStringLiteral("Device %1").arg(i + 1));
        icons.append(icon);
    }
    return icons;
}

// Stands in for the navigation controller and records what the window asks of it. With
// s_icons set, it fills the wheel and answers it as a page would: a click selects the
// icon, the arrow keys move the selection, Return clicks the selected icon, a label
// edit is accepted.
class RecordingController : public DeviceControl::NavigationWindowController
{
public:
    // Runs while the window is being built, when its container and wheel already exist. The icons
    // therefore have to be in s_icons before the window is created; with an empty list the wheel
    // is left bare and nothing is connected.
    explicit RecordingController(NavigationWindow *window) : m_window(window)
    {
        if (s_icons.isEmpty())
            return;
        Gadgets::NavigationControl *wheel = window->navigationContainer()->navigationControl();
        wheel->setIcons(s_icons, false);
        wheel->m_labels->setCanEditLabels(true);
        // The last argument asks for no generated click. With true, selecting the icon would emit
        // navigationIconClicked again from within its own handler.
        QObject::connect(wheel, &Gadgets::NavigationControl::navigationIconClicked, wheel,
                         [wheel](const NavigationIcon &icon, int, bool) { wheel->setSelectedIcon(icon, false); });
        // Left, Right and Return are answered here, as a page's controller would do. Page Up and
        // Escape, which the tests also send, are not handled here and have to work without the
        // controller.
        QObject::connect(window->navigationContainer(), &Gadgets::NavigationContainer::keyPressed, wheel,
                         [wheel](const QKeyEvent *event) {
                             if (event->key() == Qt::Key_Right)
                                 wheel->goAndRotateNext();
                             else if (event->key() == Qt::Key_Left)
                                 wheel->goAndRotatePrevious();
                             else if (event->key() == Qt::Key_Return && wheel->hasSelectedIcon())
                                 wheel->notifyNavigationIconClicked(wheel->selectedIcon(),
                                                                    wheel->selectedSegmentIndex(), false);
                         });
        // The wheel is the context object, so the connection ends with it. The lambda also uses
        // this controller, which is valid because the window deletes the wheel first.
        QObject::connect(wheel->m_labels, &Gadgets::NavigationLabels::labelTextChanged, wheel,
                         [this, wheel](int segment, bool &allowed) {
                             // The text is noted before it is accepted, so a test can tell an edit
                             // offered to the controller from one the labels refused by
                             // themselves. The answer goes back through the reference.
                             offered.append(wheel->m_labels->editedTextAt(segment));
                             allowed = true;
                         });
    }
    // Static because it has to be filled before the controller exists: the factory passes the
    // window and nothing else.
    static inline QList<NavigationIcon> s_icons;
    QStringList offered;
    // The window deletes its wheel before the controller that drives it.
    ~RecordingController() override { s_wheelGoneFirst = m_window->navigationContainer() == nullptr; }
    // Static so that it can still be read after the controller that set it is gone.
    static inline bool s_wheelGoneFirst = false;
    NavigationWindow *m_window;
    void initialize() override { ++initialized; }
    void retranslateUi() override { ++retranslated; }
    void handleFullScreenExit() override { ++fullScreenExits; }
    void onContextMenuRequest(const QPoint &) override { }
    void settingsChanged(const Devices::GuiProperties &previous) override { changes.append(previous); }
    void handleStartRequest(const QStringList &arguments, const QString &workingDirectory) override
    {
        requests.append(arguments);
        folders.append(workingDirectory);
    }
    Devices::WebServerDevice *webServerDevice(int) const override { return nullptr; }
    int initialized = 0;
    int retranslated = 0;
    int fullScreenExits = 0;
    QList<Devices::GuiProperties> changes;
    QList<QStringList> requests;
    QStringList folders;
};

} // namespace

// The fixture keeps one window per test, with the settings it works on. Tests may replace the
// window, but the settings have to outlive it.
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
    void fullScreenNeverRecordsItsScale();
    void layoutDirection_data();
    void layoutDirection();
    void secondStart();
    void carouselResizeIsRelativeToThePress();
    void themeChangeOfSameSizeDoesNotRescale();
    void closeButtonHidesTheWindow();
    void wheelLaysOutTheIconsOnItsSegments_data();
    void wheelLaysOutTheIconsOnItsSegments();
    void clickAndKeyboardSelectIcons();
    void iconStatesAreDrawnDifferently_data();
    void iconStatesAreDrawnDifferently();
    void dragReordersIcons();
    void dragOutOfTheWheelAsksForAShortcut_data();
    void dragOutOfTheWheelAsksForAShortcut();
    void labelEdits_data();
    void labelEdits();
    void commandButtonClickOrder();
    void commandControlsOpenAndClose();
    void labelsFadeAndComeBack();
    void generatedSelection();
    void tariffEditorTakesTheKeys();
    void clickDuringAPageTurnActsOnTheSeenPage();
    void fullScreenShowsOneRefreshButton();
    void carouselWindowsKeptOnTheScreen();

private:
    // Replaces the window made by init() with one whose wheel holds the given number of icons.
    void showWithIcons(int count);
    QPoint segmentPoint(int segment) const;
    Gadgets::NavigationControl *wheel() const { return m_window->navigationContainer()->navigationControl(); }

    // Not owned here. The factory sets it for each window built, so it refers to the controller of
    // the window built last.
    RecordingController *m_controller = nullptr;
    // Declared before m_window, so that even without cleanup() the window would be destroyed first
    // and the settings after it.
    std::unique_ptr<Devices::GuiProperties> m_properties;
    std::unique_ptr<NavigationWindow> m_window;
};

void tst_NavigationWindow::initTestCase()
{
    SceneTestSupport::initialize();
    // Fixed size limits make the scale range predictable; scaleRangeFromTheWheel() computes its
    // expected values from these same four numbers.
    QVERIFY(SceneTestSupport::useInstallationSettings({ { QStringLiteral("Gadget/minWidth"), 240 },
                                                        { QStringLiteral("Gadget/minHeight"), 120 },
                                                        { QStringLiteral("Gadget/maxWidth"), 800 },
                                                        { QStringLiteral("Gadget/maxHeight"), 1200 } }));
    // Installed once for the whole run and called for each NavigationWindow built, including the
    // second ones that some tests create.
    NavigationWindow::setControllerFactory([this](NavigationWindow *window) {
        m_controller = new RecordingController(window);
        return m_controller;
    });
}

// The settings are made known before the window is built, so that the window finds them from its
// constructor on.
void tst_NavigationWindow::init()
{
    m_properties = std::make_unique<Devices::GuiProperties>();
    SceneSettings::setGuiProperties(m_properties.get());
    m_window = std::make_unique<NavigationWindow>();
}

// The reverse of init(): the window goes while its settings still exist, and the global pointer is
// cleared before they are deleted. Clearing the icons makes the next init() build an empty wheel
// again.
void tst_NavigationWindow::cleanup()
{
    RecordingController::s_icons.clear();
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
    // The hot spot is not the middle of the drawing: half the height of 460 would be 230.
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
        // The list is static and grows with each window. What follows the entries that were there
        // before is what the second window added, and it must equal the languages on offer.
        QCOMPARE(NavigationWindow::s_locales.mid(offered.size()), available);
        // Reset after the window is built and read after the block has destroyed it, so the value
        // can come only from this window's controller.
        RecordingController::s_wheelGoneFirst = false;
    }
    QVERIFY(RecordingController::s_wheelGoneFirst);
}

void tst_NavigationWindow::scaleRangeFromTheWheel()
{
    const QRectF b = m_window->navigationContainer()->navigationControl()->boundsOnElement(
            Gadgets::NavigationControl::BACKGROUND_ID);
    // Rounds halves up to whole pixels, so a width of 399.5 counts as 400. The limits below are
    // ratios to these whole numbers, compared with what the window computed.
    const int w = int(std::floor(b.width() + 0.5));
    const int h = int(std::floor(b.height() + 0.5));
    QVERIFY(w > 0 && h > 0);
    // The installation's limits: the larger of the two minimum ratios, the smaller of the
    // two maximum ones.
    QCOMPARE(m_window->minScale(), std::max(240.0 / w, 120.0 / h));
    QCOMPARE(m_window->maxScale(), std::min(800.0 / w, 1200.0 / h));
    // A new window has scale 1, and its percentage is the place of 1 within the range, cut to a
    // whole number. With a background of 400 by 400 the range would be 0.6 to 2.0, and 0.4 / 1.4
    // gives 28 percent.
    QCOMPARE(m_window->scalePercent(),
             int((1.0 - m_window->minScale()) / (m_window->maxScale() - m_window->minScale()) * 100));
}

void tst_NavigationWindow::fullScreenTwiceRestoresEverything()
{
    m_window->showTo();
    m_window->moveOnScreen(QPoint(120, 90));
    // A size and a place other than the defaults, so that a return to the defaults on leaving full
    // screen would not pass for a restored state.
    m_window->setScale(40, true);
    const QPointF position = m_window->wrapperPos();
    const double opacity = m_window->windowOpacity();
    // The second round shows that the first one left nothing behind: the state has to be saved and
    // restored anew each time.
    for (int round = 0; round < 2; ++round) {
        m_window->setIsInFullScreenMode(true);
        QVERIFY(m_window->isInFullScreenMode());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->windowOpacity(), 1.0);
        QCOMPARE(m_window->wrapperPos(), m_window->getFullScreenOffset(false));
        // The background is opaque.
        const QImage image = m_window->createWindowImage();
        // A pixel near the corner lies outside the round wheel. It is opaque in full screen and,
        // after leaving it, fully transparent again (alpha 0).
        QCOMPARE(qAlpha(image.pixel(3, 3)), 255);
        // If this repeated call saved the state again, it would save the full screen values, and
        // the checks after leaving would find those instead of the user's.
        m_window->setIsInFullScreenMode(true); // already: nothing
        m_window->setIsInFullScreenMode(false);
        QVERIFY(!m_window->isInFullScreenMode());
        QCOMPARE(m_window->wrapperPos(), position);
        QCOMPARE(m_window->scalePercent(), 40);
        QCOMPARE(m_window->windowOpacity(), opacity);
        // One exit is reported per round, although entering was asked for twice.
        QCOMPARE(m_controller->fullScreenExits, round + 1);
        QCOMPARE(qAlpha(m_window->createWindowImage().pixel(3, 3)), 0);
    }
}

void tst_NavigationWindow::fullScreenNeverRecordsItsScale()
{
    // A release ends a move or a resize and is the moment the size goes into the settings. Calling
    // the handler directly avoids having to drag with the mouse.
    auto release = [this] { static_cast<DeviceControl::BaseSceneWindow *>(m_window.get())->handleRelease(nullptr); };
    m_window->showTo();
    m_window->setScale(40, true);
    release();
    // The size is recorded outside full screen. Without this first check the later ones could pass
    // with a release that does nothing.
    QCOMPARE(m_properties->dimension(), 40);
    m_window->setIsInFullScreenMode(true);
    // The full screen scale has to differ from 40, otherwise recording it by mistake would go
    // unnoticed below.
    QVERIFY(m_window->scalePercent() != 40);
    release();
    QCOMPARE(m_properties->dimension(), 40);
    // A carousel resize in full screen ends with a release too.
    DeviceControl::Controllers::CarouselController *c = m_window->carouselController();
    // On the stack and only lent to the carousel, so the carousel is hidden before the function
    // ends.
    Gadgets::SvgControlObject control(QStringLiteral("dataWindow"));
    c->showCarousel({ &control }, 0.5);
    m_window->onCarouselControlResizeRequest(1.2, Devices::ConfigPage::PageTypeEnergy);
    release();
    QCOMPARE(m_properties->dimension(), 40);
    c->hideCarousel();
    // A size that the settings record meanwhile is kept as well.
    m_properties->setDimension(55);
    // The release must not write back the 40 remembered from before full screen over the newer 55.
    release();
    QCOMPARE(m_properties->dimension(), 55);
    m_window->setIsInFullScreenMode(false);
    // The window itself returns to the scale it had on entering, 40, and not to the 55 now in the
    // settings.
    QCOMPARE(m_window->scalePercent(), 40);
    m_window->setScale(35, true);
    release();
    // Recording works again once full screen is left.
    QCOMPARE(m_properties->dimension(), 35);
}

// Only the exact name "ar" turns the layout; the region row guards against comparing just the
// language part.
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
    // Replaces the loading of translations with a note of the locale asked for. The lambda refers
    // to a local variable, so the loader is taken away again at the end.
    NavigationWindow::setTranslationsLoader([&loaded](const QString &l) { loaded = l; });
    // Starting from right to left makes the left-to-right rows a real change and not just the
    // initial state.
    m_window->updateTranslators(QStringLiteral("ar"));
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    m_window->updateTranslators(locale);
    QCOMPARE(loaded, locale);
    // QTEST compares with the column of that name in the current row, which is why "direction" is
    // not fetched above.
    QTEST(int(m_window->layoutDirection()), "direction");
    NavigationWindow::setTranslationsLoader(nullptr);
}

void tst_NavigationWindow::secondStart()
{
    // The arguments go to the controller as they came, with this process's working folder
    // for relative paths; the controller finds the project among them, checks and loads
    // it. The window itself changes no settings, and comes to the front in every case.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The working folder belongs to the whole process, so it is remembered here and put back
    // before the first comparison that could end the test.
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // Read back instead of taken from the temporary directory, because the system may report
    // another spelling of the path, such as one with symbolic links resolved.
    const QString folder = QDir::currentPath();
    m_properties->setTempConfigFileName(QStringLiteral("before"));
    const QStringList arguments { QStringLiteral("/usr/bin/Sentrel"), QStringLiteral("/noserver"),
                                  QStringLiteral("house.sxprj") };

    m_window->onAppStartRequest(arguments);
    QDir::setCurrent(previousFolder);
    QCOMPARE(m_controller->requests, QList<QStringList> { arguments });
    QCOMPARE(m_controller->folders, QStringList { folder });
    // Neither a settings change nor a new project name may come from the window: "before" has to
    // survive the request.
    QCOMPARE(m_controller->changes.size(), 0);
    QCOMPARE(m_properties->tempConfigFileName(), QStringLiteral("before"));
    // The window was not shown earlier in this test, so the request itself brought it up.
    QVERIFY(m_window->isVisible());
}

void tst_NavigationWindow::carouselResizeIsRelativeToThePress()
{
    DeviceControl::Controllers::CarouselController *c = m_window->carouselController();
    // Owns the controls; the list below holds plain pointers for the carousel. The carousel is
    // hidden at the end of the test, before both are destroyed.
    std::vector<std::unique_ptr<Gadgets::SvgControlObject>> owned;
    QList<Gadgets::SvgControlObject *> controls;
    for (int i = 0; i < 2; ++i) {
        owned.push_back(std::make_unique<Gadgets::SvgControlObject>(QStringLiteral("dataWindow")));
        controls.append(owned.back().get());
    }
    c->showCarousel(controls, 0.5);
    // Both factors count from the 0.5 at the start of the press. The result is 0.5 * 1.5 = 0.75,
    // not 0.5 * 1.2 * 1.5 = 0.9, which repeated multiplication would give.
    m_window->onCarouselControlResizeRequest(1.2, Devices::ConfigPage::PageTypeEnergy);
    m_window->onCarouselControlResizeRequest(1.5, Devices::ConfigPage::PageTypeEnergy);
    QCOMPARE(c->carouselDelegateScaleFactor(), 0.75);
    QCOMPARE(m_properties->carouselScale(Devices::ConfigPage::PageTypeEnergy), 0.75);
    // Ends the press, so the next request takes the scale reached, 0.75, as its new base: 0.75 *
    // 2.0 = 1.5.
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
    // Taken after the first scaling. Neither setting the same 45 percent again nor a theme change
    // with a drawing of the same size may alter the scale or move the window.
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
    // Mouse events need a window that is really on the screen, so its exposure is waited for.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->moveOnScreen(QPoint(150, 100));
    Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
    // The middle of the close button, from the wheel's coordinates to those of the view. Computed
    // from the drawing, it follows the scale and the theme.
    const QPoint close = wheel->mapToScene(
            wheel->element(Gadgets::NavigationControl::CLOSE_ID)->bounds().center()).toPoint();
    QSignalSpy closing(m_window.get(), &DeviceControl::BaseSceneWindow::closing);
    // A click beside the button does nothing; on it the window closes.
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, close + QPoint(40, 0));
    QCOMPARE(closing.size(), 0);
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, close);
    QCOMPARE(closing.size(), 1);
    // The request to close hides the window without deleting it, so it can still be asked whether
    // it is visible.
    QVERIFY(!m_window->isVisible());
}

// The wheel filled by the stand-in controller, shown.
void tst_NavigationWindow::showWithIcons(int count)
{
    // Set before the window is built, because the controller reads the list in its constructor.
    // The new window is complete before the assignment deletes the one from init(), and
    // m_controller already refers to the new controller by then.
    RecordingController::s_icons = deviceIcons(count);
    m_window = std::make_unique<NavigationWindow>();
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->moveOnScreen(QPoint(150, 100));
}

// The middle of a segment in the view's coordinates, ready for a mouse event. It is computed at
// each call, so it stays right when the window's scale changes.
QPoint tst_NavigationWindow::segmentPoint(int segment) const
{
    return wheel()->mapToScene(wheel()->getSegmentCenter(segment)).toPoint();
}

// With eight segments a page, the last icon sits on segment (icons - 1) % 8 of the last page. Nine
// icons need two pages with the ninth on segment 0; twenty-four fill three pages up to segment 7.
void tst_NavigationWindow::wheelLaysOutTheIconsOnItsSegments_data()
{
    QTest::addColumn<int>("icons");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastSegmentOfLastPage");
    QTest::newRow("three") << 3 << 1 << 2;
    QTest::newRow("one page") << 8 << 1 << 7;
    QTest::newRow("one more than a page") << 9 << 2 << 0;
    QTest::newRow("three pages") << 24 << 3 << 7;
}

void tst_NavigationWindow::wheelLaysOutTheIconsOnItsSegments()
{
    QFETCH(int, icons);
    QFETCH(int, pages);
    QFETCH(int, lastSegmentOfLastPage);
    showWithIcons(icons);
    Gadgets::NavigationControl *w = wheel();
    QCOMPARE(w->segmentCount(), 8); // the label places of the default theme
    // The theme's label places decide how many segments there are, so both counts have to agree.
    QCOMPARE(w->m_segments.size(), w->m_labels->count());
    QCOMPARE(w->pageCount(), pages);
    // Segments run clockwise from the top, one page at a time.
    QCOMPARE(w->getSegmentCenter(0).x(), w->m_center.x());
    // The scene's y axis points down: a smaller y is above the middle. Segment 2 of 8 is a quarter
    // turn further on, to the right.
    QVERIFY(w->getSegmentCenter(0).y() < w->m_center.y());
    QVERIFY(w->getSegmentCenter(2).x() > w->m_center.x());
    for (int s = 0; s < 8; ++s) {
        // On the first page the segment and icon indexes are the same. A segment without an icon
        // gives -1, and the position test then gives an icon with id 0, which deviceIcons() does
        // not hand out.
        const int expected = s < icons ? s : -1;
        QCOMPARE(w->getIconIndexBySegment(s), expected);
        if (expected >= 0) {
            QCOMPARE(w->getSegmentIndexByIcon(expected), s);
            QCOMPARE(w->m_labels->labelText(s), QStringLiteral("Device %1").arg(s + 1));
        }
        // The icon under the segment's middle, seen from the window.
        QCOMPARE(w->iconAtPosition(segmentPoint(s)).m_id, expected >= 0 ? 100 + expected : 0);
    }
    w->setCurrentPage(pages - 1);
    QCOMPARE(w->getIconIndexBySegment(lastSegmentOfLastPage), icons - 1);
    // The place after the last icon is empty. When the page is full this asks for segment 8, which
    // lies past the end, and the answer must still be -1.
    QCOMPARE(w->getIconIndexBySegment(lastSegmentOfLastPage + 1), -1);
    // An icon that is not on the current page has no segment, so icon 0 gives -1 as soon as the
    // wheel has turned to a later page.
    QCOMPARE(w->getSegmentIndexByIcon(0), pages > 1 ? -1 : 0);
}

void tst_NavigationWindow::clickAndKeyboardSelectIcons()
{
    // Twelve icons make a full page of eight and a second page of four, so both the page change
    // and the wrap at the end can be reached.
    showWithIcons(12);
    Gadgets::NavigationControl *w = wheel();
    QSignalSpy clicked(w, &Gadgets::NavigationControl::navigationIconClicked);
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, segmentPoint(3));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).value<NavigationIcon>().m_id, 103);
    QCOMPARE(clicked.at(0).at(1).toInt(), 3);
    // The last argument tells a generated click from the user's own; generatedSelection() checks
    // the other value.
    QCOMPARE(clicked.at(0).at(2).toBool(), false);
    // The signal itself does not select: the controller's handler does, and it has already run
    // when mouseClick() returns.
    QCOMPARE(w->selectedIconIndex(), 3);
    QCOMPARE(w->selectedSegmentIndex(), 3);
    QVERIFY(w->property("accessibleName").toString().startsWith(QStringLiteral("Device 4")));
    // A screen reader reads the same name through Qt Quick's accessibility.
    QQmlContext *context = qmlContext(m_window->wrapper());
    QVERIFY(context);
    QVERIFY(QQmlProperty(w, QStringLiteral("Accessible.name"), context).read().toString()
                    .startsWith(QStringLiteral("Device 4")));
    QCOMPARE(QQmlProperty(w, QStringLiteral("Accessible.role"), context).read().toInt(), int(QAccessible::List));

    // Right moves on; past the last segment the next page turns in.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(m_window->view(), Qt::Key_Right);
    // Five steps from icon 3 lead to icon 8, the first of the second page, hence page 1 and
    // segment 0. The selection is there at once, while the turn is still being animated.
    QCOMPARE(w->selectedIconIndex(), 8);
    QCOMPARE(w->currentPage(), 1);
    QCOMPARE(w->selectedSegmentIndex(), 0);
    QVERIFY(w->isMoving());
    QTRY_VERIFY(!w->isMoving());
    // Left from the first icon wraps to the last one.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(m_window->view(), Qt::Key_Left);
    // Eight steps lead from icon 8 back to icon 0, and the ninth wraps to the last of the twelve,
    // index 11.
    QCOMPARE(w->selectedIconIndex(), 11);
    // Page Up and Down turn pages and keep the segment.
    QTest::keyClick(m_window->view(), Qt::Key_PageUp);
    QCOMPARE(w->currentPage(), 0);
    // Icon 11 is on segment 3 of the second page (8 + 3), so the same segment on the first page
    // holds icon 3.
    QCOMPARE(w->selectedIconIndex(), 3);
    // Enter clicks the selected icon (through the controller's key handling).
    clicked.clear();
    QTest::keyClick(m_window->view(), Qt::Key_Return);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).value<NavigationIcon>().m_id, 103);
    // Escape without anything open goes home.
    QSignalSpy home(w, &Gadgets::NavigationControl::homeButtonClicked);
    QTest::keyClick(m_window->view(), Qt::Key_Escape);
    QCOMPARE(home.size(), 1);
}

void tst_NavigationWindow::iconStatesAreDrawnDifferently_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // Brightness of the icon's middle, as a share of the normal state's, in percent.
    QTest::newRow("normal") << 0 << 100 << 100;
    // The ranges are wide because the result depends on how the drawing is rendered. They fix the
    // direction and rough size of the change, not exact colours.
    QTest::newRow("no status") << 1 << 20 << 75;
    QTest::newRow("off") << 2 << 45 << 90;
    QTest::newRow("selected") << 3 << 101 << 400;
    QTest::newRow("disabled") << 4 << 5 << 55;
}

void tst_NavigationWindow::iconStatesAreDrawnDifferently()
{
    QFETCH(int, state);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    showWithIcons(2);
    Gadgets::NavigationControl *w = wheel();
    // The mean brightness above the background over the icon's inner square.
    auto brightness = [&] {
        // Lets pending updates reach the scene before the picture is taken; otherwise the old
        // state could be measured.
        QCoreApplication::processEvents();
        const QImage image = m_window->view()->grabFramebuffer();
        // The picture is in device pixels and the rectangles are in logical ones. At a ratio of 2
        // a place at 50 is found at pixel 100.
        const double ratio = image.devicePixelRatio();
        const QRectF place = w->mapRectToScene(w->m_segments.at(0).iconRect);
        // Two icons leave segment 4 empty, so its square shows the bare wheel. Subtracting its
        // mean leaves what the icon adds to the background.
        const QRectF empty = w->mapRectToScene(w->m_segments.at(4).iconRect);
        auto mean = [&](const QRectF &r) {
            // The margins are cut off after scaling, in device pixels, and the largest is at the
            // bottom. Only the inner part is averaged, so neighbouring parts of the wheel do not
            // count.
            const QRect inner = QRectF(r.topLeft() * ratio, r.size() * ratio).toRect().adjusted(12, 12, -12, -28);
            double sum = 0;
            int n = 0;
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                for (int x = inner.left(); x <= inner.right(); ++x, ++n)
                    sum += qGray(image.pixel(x, y));
            return sum / n;
        };
        return mean(place) - mean(empty);
    };
    const double normal = brightness();
    // The other states are measured as shares of this value, so an icon that barely stands out
    // would make the comparison meaningless.
    QVERIFY(normal > 5);
    // A copy is changed and handed back through updateIcon(); the next check shows that the wheel
    // took the new state over.
    NavigationIcon icon = w->m_shownIcons.at(0);
    icon.setState(state);
    w->updateIcon(icon);
    QCOMPARE(w->m_shownIcons.at(0).state(), state);
    const double now = brightness();
    // Half a grey level is allowed either way for rounding. For "off", with a normal brightness of
    // 100, values from 44.5 to 90.5 pass.
    QVERIFY2(now >= normal * lowest / 100.0 - 0.5 && now <= normal * highest / 100.0 + 0.5,
             qPrintable(QStringLiteral("normal %1, now %2").arg(normal).arg(now)));
}

void tst_NavigationWindow::dragReordersIcons()
{
    showWithIcons(6);
    Gadgets::NavigationControl *w = wheel();
    QSignalSpy reordered(w, &Gadgets::NavigationControl::iconsReordered);
    QSignalSpy clicked(w, &Gadgets::NavigationControl::navigationIconClicked);
    // Icon 1 dragged onto segment 4.
    QTest::mousePress(m_window->view(), Qt::LeftButton, {}, segmentPoint(1));
    // Start and end are computed before the first move, while no icon has left its place.
    const QPoint from = segmentPoint(1);
    const QPoint to = segmentPoint(4);
    // The way is covered in eight moves, as a hand would do it, and the last one lands exactly on
    // the target.
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(m_window->view(), from + (to - from) * step / 8);
    QVERIFY(w->isMoving());
    QTest::mouseRelease(m_window->view(), Qt::LeftButton, {}, to);
    QCOMPARE(reordered.size(), 1);
    // A press and release that became a drag must not count as a click on the icon as well.
    QCOMPARE(clicked.size(), 0);
    QList<int> ids;
    for (const NavigationIcon &icon : w->m_shownIcons)
        ids.append(icon.m_id);
    // The icon is moved, not swapped: 101 is taken out, 102 to 104 each close up by one place and
    // 101 goes in at index 4.
    QCOMPARE(ids, (QList<int> { 100, 102, 103, 104, 101, 105 }));
    QCOMPARE(w->m_labels->labelText(4), QStringLiteral("Device 2"));
    QVERIFY(!w->isMoving());
    // A drop on its own segment changes nothing.
    QTest::mousePress(m_window->view(), Qt::LeftButton, {}, segmentPoint(2));
    // The pointer goes 12 pixels away and then back close to the middle, so the release falls on
    // the segment where the press began.
    QTest::mouseMove(m_window->view(), segmentPoint(2) + QPoint(12, 0));
    QTest::mouseMove(m_window->view(), segmentPoint(2) + QPoint(4, 2));
    QTest::mouseRelease(m_window->view(), Qt::LeftButton, {}, segmentPoint(2) + QPoint(4, 2));
    // Still the one signal from the first drag.
    QCOMPARE(reordered.size(), 1);
}

void tst_NavigationWindow::dragOutOfTheWheelAsksForAShortcut_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed") << true;
    QTest::newRow("refused") << false;
}

void tst_NavigationWindow::dragOutOfTheWheelAsksForAShortcut()
{
    QFETCH(bool, allowed);
    showWithIcons(4);
    Gadgets::NavigationControl *w = wheel();
    QStringList order;
    QList<int> asked;
    // The wheel reads the answer through the reference as soon as the signal returns. That works
    // because the slot is called directly, within the emit.
    connect(w, &Gadgets::NavigationControl::requestAllowedShortcut, this,
            [&](const NavigationIcon &icon, bool &ok) {
                order << QStringLiteral("allowed?");
                asked << icon.m_id;
                ok = allowed;
            });
    connect(w, &Gadgets::NavigationControl::requestShortcut, this,
            [&](const NavigationIcon &icon) { order << QStringLiteral("shortcut %1").arg(icon.m_id); });
    connect(w, &Gadgets::NavigationControl::requestOriginalIcons, this,
            [&] { order << QStringLiteral("original icons"); });
    QSignalSpy reordered(w, &Gadgets::NavigationControl::iconsReordered);
    const QPoint from = segmentPoint(2);
    // The drawing is 400 wide, so a point 260 to the right of the middle is beyond the wheel's
    // edge.
    const QPoint outside = w->mapToScene(w->m_center + QPointF(260, 0)).toPoint();
    QTest::mousePress(m_window->view(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(m_window->view(), from + (outside - from) * step / 8);
    QTest::mouseRelease(m_window->view(), Qt::LeftButton, {}, outside);
    // The question comes first and the shortcut follows only if it was allowed. The original icons
    // are asked for in both cases, since the drag has to be undone either way.
    QStringList expected { QStringLiteral("allowed?") };
    if (allowed)
        expected << QStringLiteral("shortcut 102");
    expected << QStringLiteral("original icons");
    QCOMPARE(order, expected);
    QCOMPARE(asked, QList<int> { 102 });
    // Leaving the wheel is not a new order, even though the icon was dragged from its place.
    QCOMPARE(reordered.size(), 0);
}

void tst_NavigationWindow::labelEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a new name") << QStringLiteral("Porch") << QStringList { QStringLiteral("Porch") }
                                << QStringLiteral("Porch");
    // A bell and another control character within the word, spaces around it and an invisible
    // direction mark at the end: the controller must be offered the cleaned name.
    QTest::newRow("control characters and spaces go")
            << QStringLiteral("  Po\u0007rch\u0001 \u200e") << QStringList { QStringLiteral("Porch") }
            << QStringLiteral("Porch");
    // Refused means that the controller is not asked at all and the former name stays, so the
    // second column is an empty list.
    QTest::newRow("empty is refused") << QStringLiteral("   ") << QStringList() << QStringLiteral("Device 2");
    QTest::newRow("only control characters is refused")
            << QStringLiteral("\u0002\u001b") << QStringList() << QStringLiteral("Device 2");
}

void tst_NavigationWindow::labelEdits()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    QFETCH(QString, shown);
    showWithIcons(3);
    Gadgets::NavigationLabels *labels = wheel()->m_labels;
    QSignalSpy started(labels, &Gadgets::NavigationLabels::labelEditStart);
    QSignalSpy ended(labels, &Gadgets::NavigationLabels::labelEditEnd);
    // Segment 1 carries "Device 2", the name the refused rows expect to see again.
    const QPoint label = labels->mapToScene(labels->labelRect(1).center()).toPoint();
    QTest::mouseDClick(m_window->view(), Qt::LeftButton, {}, label);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), 1);
    QVERIFY(labels->isEditing());
    // The old text goes, the new one is typed (with whatever text its keys carry).
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(m_window->view(), Qt::Key_Backspace);
    // Twelve Backspaces are more than the eight characters of "Device 2", so the editor is empty
    // here. Each character goes out as the text of an unknown key, which lets control characters
    // through that have no ordinary key. sendEvent() delivers at once, so events on the stack are
    // enough.
    for (const QChar c : typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_window->view(), &press);
        QCoreApplication::sendEvent(m_window->view(), &release);
    }
    QTest::keyClick(m_window->view(), Qt::Key_Return);
    // Return ends the edit in the refused rows too: the editor closes and one end signal is sent,
    // whether or not the text was taken.
    QVERIFY(!labels->isEditing());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(m_controller->offered, offered);
    QCOMPARE(labels->labelText(1), shown);
}

void tst_NavigationWindow::commandButtonClickOrder()
{
    showWithIcons(4);
    Gadgets::NavigationControl *w = wheel();
    // Lives on the stack and stays the test's own: the wheel shows it and lets go of it when it is
    // closed.
    Gadgets::CommandControl command(Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::COMMAND_CONTROL),
                                    w->m_center);
    command.setAutoArrangeButtons(true);
    QList<Gadgets::CommandControl::ButtonData> buttons;
    for (const QString &id : { QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("STOP") })
        buttons.append({ NavigationIcon(Gadgets::Utilities::IconRenderer(
                                                Gadgets::ThemeProvider::getRendererFor(id.toLower())),
                                        QString(), 0),
                         id });
    // The second argument is the place of the icon the buttons belong to, here segment 1, around
    // which they are arranged.
    command.setActiveButtons(buttons, w->getSegmentCenter(1));
    QVERIFY(command.m_arrangementFlag);
    // The buttons leave the selected icon free.
    for (int i = 0; i < command.buttonCount(); ++i)
        QVERIFY(!command.buttonAt(i)->bounds().translated(command.position()).intersects(w->m_segments.at(1).iconRect));
    w->setCommandControl1(&command, 1);
    QCOMPARE(w->commandControl1(), &command);
    QStringList events;
    connect(&command, &Gadgets::SvgControl::elementPress, this,
            [&](Gadgets::SvgElement *const e) { events << QStringLiteral("press ") + command.getButtonId(e); });
    connect(&command, &Gadgets::SvgControl::elementRelease, this,
            [&](Gadgets::SvgElement *const e) { events << QStringLiteral("release ") + command.getButtonId(e); });
    connect(&command, &Gadgets::SvgControl::elementClick, this,
            [&](Gadgets::SvgElement *const e) { events << QStringLiteral("click ") + command.getButtonId(e); });
    QSignalSpy iconClicks(w, &Gadgets::NavigationControl::navigationIconClicked);
    // The button's centre is given in the wheel's coordinates, so it is taken into the control's
    // own before going to the scene. Index 1 is OFF, the second button in the list.
    const QPoint off = command.mapToScene(command.mapFromItem(w, command.getButtonCenter(1))).toPoint();
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, off);
    // The click comes last, after the release, and the button's id can be found from the element
    // in all three signals.
    QCOMPARE(events, (QStringList { QStringLiteral("press OFF"), QStringLiteral("release OFF"),
                                    QStringLiteral("click OFF") }));
    QCOMPARE(iconClicks.size(), 0); // the button takes the click
    // The icon stays visible and takes its own click (which closes the control on a page).
    const QPoint iconPoint = w->mapToScene(w->getSegmentCenter(1)).toPoint();
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, iconPoint);
    // Waited for, because the icon's click need not have been reported when mouseClick() returns.
    QTRY_COMPARE(iconClicks.size(), 1);
    QSignalSpy closed(w, &Gadgets::NavigationControl::commandControl1Closed);
    QTest::keyClick(m_window->view(), Qt::Key_Escape);
    // With a control open, Escape closes that. clickAndKeyboardSelectIcons() shows the same key
    // going home when nothing is open.
    QCOMPARE(closed.size(), 1);
    QVERIFY(!w->commandControl1());
    QVERIFY(!command.isVisible());
}

void tst_NavigationWindow::commandControlsOpenAndClose()
{
    showWithIcons(4);
    Gadgets::NavigationControl *w = wheel();
    // The buttons share one drawing, since this test looks at their places and lifetime and not at
    // their pictures.
    auto buttonsOf = [](const QStringList &ids) {
        QList<Gadgets::CommandControl::ButtonData> list;
        for (const QString &id : ids)
            list.append({ NavigationIcon(Gadgets::Utilities::IconRenderer(
                                                 Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::ON)),
                                         QString(), 0),
                          id });
        return list;
    };
    Gadgets::CommandControl first(Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::COMMAND_CONTROL),
                                  w->m_center);
    // Created on the heap because the test deletes it while it is shown.
    auto *second = new Gadgets::CommandControl(
            Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::COMMAND_CONTROL_2), w->m_commandControl2Center);
    first.setActiveButtons(buttonsOf({ QStringLiteral("FAN"), QStringLiteral("MODE") }), w->getSegmentCenter(0));
    w->setCommandControl1(&first, 0);
    // The second row belongs to a button of the first, so it is arranged around that button's
    // centre. The first row therefore has to be set up before it.
    second->setActiveButtons(buttonsOf({ QStringLiteral("LOW"), QStringLiteral("HIGH") }), false,
                             first.getButtonCenter(1));
    w->setCommandControl2(second);
    QVERIFY(w->holdsPageState());
    // The second row lies outside the first.
    QVERIFY(QLineF(w->m_center, second->getButtonCenter(0)).length()
            > QLineF(w->m_center, first.getButtonCenter(0)).length() + first.buttonAt(0)->bounds().width());
    // A page that deletes its control while it is shown leaves no dangling control behind.
    delete second;
    // Both the accessor and the member are checked: the pointer itself has to be cleared, not
    // merely hidden from the caller.
    QVERIFY(!w->commandControl2());
    QVERIFY(!w->m_commandControl2);
    QSignalSpy closed(w, &Gadgets::NavigationControl::commandControl1Closed);
    w->clearCommandControls();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!w->m_commandControl1);
    // The control is taken out of the wheel but still exists, as it belongs to this function.
    QVERIFY(!first.parentItem());
    // Clearing when nothing is open must not report a second closing.
    w->clearCommandControls();
    QCOMPARE(closed.size(), 1);
}

void tst_NavigationWindow::labelsFadeAndComeBack()
{
    showWithIcons(3);
    Gadgets::NavigationControl *w = wheel();
    QVERIFY(w->m_labels->isVisible());
    w->hideLabels();
    // Hiding is a fade, so the labels disappear only after some time. Showing them again further
    // down takes effect at once and is compared without waiting.
    QTRY_VERIFY(!w->m_labels->isVisible());
    QCOMPARE(w->m_labels->opacity(), 0.0);
    // Clicks pass through hidden labels.
    QVERIFY(!w->m_labels->isVisible());
    w->showLabels();
    QVERIFY(w->m_labels->isVisible());
    QCOMPARE(w->m_labels->opacity(), 1.0);
    // A label being edited keeps the labels shown.
    w->m_labels->startEditing(0);
    // Hiding the labels now would take the editor away from under the user's typing.
    w->hideLabels();
    QVERIFY(w->m_labels->isVisible());
}

void tst_NavigationWindow::generatedSelection()
{
    showWithIcons(12);
    Gadgets::NavigationControl *w = wheel();
    QSignalSpy clicked(w, &Gadgets::NavigationControl::navigationIconClicked);
    // Selecting an icon of another page turns to it; a generated click follows when asked.
    w->setSelectedIcon(w->m_shownIcons.at(10), true);
    // Index 10 is 8 + 2, so it lies on page 1, segment 2. The click reports the segment on the
    // page turned to and is marked as generated.
    QCOMPARE(w->currentPage(), 1);
    QCOMPARE(w->selectedSegmentIndex(), 2);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(1).toInt(), 2);
    QCOMPARE(clicked.at(0).at(2).toBool(), true);
    w->setSelectedIcon(w->m_shownIcons.at(1), false);
    // Without the request for a click the count stays at one.
    QCOMPARE(clicked.size(), 1);
    // The icons given again keep the selection only when asked to.
    w->setIcons(deviceIcons(12), true);
    // The icons are built anew with the same ids, and the selected one is found again among them.
    QCOMPARE(w->selectedIconIndex(), 1);
    w->setIcons(deviceIcons(12), false);
    QCOMPARE(w->selectedIconIndex(), -1);
    // From here on the wheel's own setting keeps the selection although the call says false. Index
    // 9 is on the second page, so the page is kept too.
    w->setPreserveSelection(true);
    w->setSelectedIcon(w->m_shownIcons.at(9), false);
    w->setIcons(deviceIcons(12), false);
    QCOMPARE(w->selectedIconIndex(), 9);
    QCOMPARE(w->currentPage(), 1);
    // An icon the wheel does not show clears the selection.
    w->setSelectedIcon(NavigationIcon(), false);
    QVERIFY(!w->hasSelectedIcon());
}

// The wheel turns to its second page; a click that arrives before the turn is over acts
// on the icon the user saw on the first page, and the wheel stays there.
void tst_NavigationWindow::clickDuringAPageTurnActsOnTheSeenPage()
{
    showWithIcons(12);
    Gadgets::NavigationControl *w = wheel();
    QSignalSpy clicked(w, &Gadgets::NavigationControl::navigationIconClicked);
    w->goToNextPage();
    // The page number changes as soon as the turn starts, while the picture still shows the first
    // page. This is the gap the test is about.
    QCOMPARE(w->currentPage(), 1);
    // Held half way, whatever the load on the machine.
    QVariantAnimation *turn = nullptr;
    // A property animation is a QVariantAnimation as well, so the search finds both kinds. The
    // turn is the running one that is not a property animation.
    for (QVariantAnimation *animation : w->findChildren<QVariantAnimation *>())
        if (!qobject_cast<QPropertyAnimation *>(animation) && animation->state() == QAbstractAnimation::Running)
            turn = animation;
    QVERIFY(turn && w->isMoving());
    // Paused, the turn cannot finish before the click arrives, however slowly the test runs.
    turn->pause();
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, segmentPoint(3));
    QCOMPARE(clicked.size(), 1);
    // Segment 3 holds icon 3 on the first page and icon 8 + 3 = 11 on the second, so the id tells
    // which page the click used: 103 here, 111 after a finished turn.
    QCOMPARE(clicked.at(0).at(0).value<NavigationIcon>().m_id, 103);
    // The click also takes back the turn, from page 1 to page 0, and ends the movement.
    QCOMPARE(w->currentPage(), 0);
    QVERIFY(!w->isMoving());
    // Once the turn is over, a click acts on the new page.
    w->goToNextPage();
    QTRY_VERIFY(!w->isMoving());
    clicked.clear();
    QTest::mouseClick(m_window->view(), Qt::LeftButton, {}, segmentPoint(3));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).value<NavigationIcon>().m_id, 111);
}

// Digits typed while a carousel data window edits a tariff go into the tariff; the
// carousel takes the keys again once the edit ends.
void tst_NavigationWindow::tariffEditorTakesTheKeys()
{
    // Declared before the container that shows it, so the container is destroyed first and does
    // not outlive its model.
    Gadgets::Models::EnergyDataTariffModel model;
    model.addEnergyItem(10, Gadgets::Models::EnergyTariffItemData(QStringLiteral("Meter"), 550, QStringLiteral("Electricity"),
                                                                  0.25, QStringLiteral("EUR"), QStringLiteral("kWh")));
    Gadgets::EnergyDataContainer container;
    container.energyDataTariffControl()->setTariffTableModel(&model);
    m_window->showTo();
    m_window->carouselController()->showCarousel({ &container }, 0.5);
    // The carousel may need time to bring its control to the front, and the window looks for the
    // editor in the current control.
    QTRY_VERIFY(m_window->carouselController()->currentControl() == &container);
    // Goes through the window's own key handling instead of straight to the tariff control,
    // because the routing is what is tested here.
    const auto type = [this](int key, const QString &text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        m_window->forwardKeyPress(&event);
    };
    Gadgets::EnergyDataTariffControl *tariffs = container.energyDataTariffControl();
    QVERIFY(m_window->editingTariffControl() == nullptr);
    tariffs->beginEdit(0);
    QVERIFY(tariffs->isEditing());
    // While the edit lasts the window names this control as the receiver of keys; before the edit
    // and after it the answer is null.
    QVERIFY(m_window->editingTariffControl() == tariffs);
    // The limit of 20 keeps the test from looping forever if Backspace does not reach the editor.
    for (int i = 0; i < 20 && !tariffs->editText().isEmpty(); ++i)
        type(Qt::Key_Backspace, QString());
    type(Qt::Key_3, QStringLiteral("3"));
    type(Qt::Key_Period, QStringLiteral("."));
    type(Qt::Key_7, QStringLiteral("7"));
    QCOMPARE(tariffs->editText(), QStringLiteral("3.7"));
    type(Qt::Key_Return, QString());
    QVERIFY(!tariffs->isEditing());
    // Return writes the text to the model as a number: the 0.25 it started with has become 3.7.
    QCOMPARE(model.data(model.index(0, Gadgets::Models::EnergyDataTariffModel::ColumnTariff)).toDouble(), 3.7);
    QVERIFY(m_window->editingTariffControl() == nullptr);
    // The container is on the stack, so the carousel has to let go of it before the function ends.
    m_window->carouselController()->hideCarousel();
}

void tst_NavigationWindow::fullScreenShowsOneRefreshButton()
{
    m_window->showTo();
    Gadgets::NavigationContainer *container = m_window->navigationContainer();
    // Counts the visible refresh buttons on the container and on the wheel together, since either
    // can carry one. Full screen may change which of them is shown, but the sum has to stay at
    // one.
    const auto shownRefreshButtons = [container]() {
        int shown = 0;
        for (const Gadgets::SvgControl *control :
             { static_cast<const Gadgets::SvgControl *>(container),
               static_cast<const Gadgets::SvgControl *>(container->navigationControl()) }) {
            for (const Gadgets::SvgElement *element : control->elements())
                if (element->isVisible() && element->id().contains(QStringLiteral("Refresh"), Qt::CaseInsensitive))
                    ++shown;
        }
        return shown;
    };
    QCOMPARE(shownRefreshButtons(), 1);
    m_window->setIsInFullScreenMode(true);
    QCOMPARE(shownRefreshButtons(), 1);
    // Checked after leaving as well, so that a button switched for full screen is switched back.
    m_window->setIsInFullScreenMode(false);
    QCOMPARE(shownRefreshButtons(), 1);
}

// A carousel that would reach past the screen's edge brings the gadget back inside.
void tst_NavigationWindow::carouselWindowsKeptOnTheScreen()
{
    m_window->showTo();
    const QRect area = m_window->screen()->availableGeometry();
    // The wheel close to the bottom right corner: its hot spot is on the screen, the
    // rest of the wheel is not.
    m_window->moveOnScreen(area.bottomRight() - QPoint(20, 20));
    // Puts the wheel fully inside first, so that what reaches past the edge later can come only
    // from the carousel's windows.
    m_window->keepGadgetOnScreen();
    QVERIFY2(area.contains(m_window->shownGadgetRect()), "the wheel is kept inside");
    QList<Gadgets::SvgControlObject *> controls;
    // Keeps the controls alive while the carousel shows them; the list above holds plain pointers.
    std::vector<std::unique_ptr<Gadgets::SvgControlObject>> owned;
    for (int i = 0; i < 3; ++i) {
        owned.push_back(std::make_unique<Gadgets::SvgControlObject>(QStringLiteral("dataWindow")));
        controls.append(owned.back().get());
    }
    m_window->carouselController()->showCarousel(controls, 0.5);
    // The two rectangles are the same until the carousel's windows have a place. Without this wait
    // the next check could pass on the wheel alone, before there is anything to bring back.
    QTRY_VERIFY(m_window->shownGadgetRect() != m_window->customRect()); // the windows are laid out
    QTRY_VERIFY2(area.contains(m_window->shownGadgetRect()), "the carousel windows are kept inside");
    // Hidden before the controls it shows are destroyed at the end of the function.
    m_window->carouselController()->hideCarousel();
}

QTEST_MAIN(tst_NavigationWindow)
#include "tst_NavigationWindow.moc"
