/*
 * Checks how the light sensor page finds out what kind of gateway it talks to and how it turns lux
 * reports into icon text. A LightPage ties together a sensors project, a rig of recording drivers
 * and the page; tests inject frames as a gateway would and compare what the page sent back.
 * Sending the recognition frame makes a gateway pending, and an answer or a time-out makes it
 * lighting or ordinary. Only then are its sensors asked, in the frame form that fits the type.
 * takeFrames empties a driver's recording as it reads, so each comparison covers just the frames
 * sent since the previous one.
 */
#include "../PageTestSupport.h"
#include "../SensorsProject.h"
#include "PageRig.h"

#include "devices/LightSensorDevice.h"
#include "gadget/controllers/LightSensorsController.h"
#include "gadget/controllers/PresenceSensorsController.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimerEvent>

using namespace Kelvora;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::LightSensorsController;
using Kelvora::DeviceControl::Controllers::PresenceSensorsController;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::NavigationIcon;
using PageTest::takeFrames;

namespace {

// Recorded frames carry a "/n" suffix that the message text itself lacks, which is why the
// responder in answerDuringTheRequest compares against the same frame without "/0".
const QString RECOGNITION = QStringLiteral("*1013*13#1#127*0##/0");
const QString IS_LIGHTING_GATEWAY = QStringLiteral("*#1013*0*30*1*127*0##");
const QString IS_NOT_LIGHTING_GATEWAY = QStringLiteral("*#1013*0*31*127*1*0##");

// The page under test with its surroundings. Members are built in declaration order: ids must
// exist before sensorsProject fills it, and rig before page takes its window. Destruction runs
// backwards, so the page goes before the project and the rig it uses.
struct LightPage
{
    LightPage()
        : project(PageTest::sensorsProject(ids))
        , page(rig.window())
    {
        // Attaching comes first because the page sends its frames through the rig's drivers; no
        // other call in this constructor hands it any.
        rig.attach(&page);
        page.loadDevices(project.get());
        rig.showPage(BaseController::LUMIN_PAGE_ID);
    }

    NavigationIcon icon(int id) const { return PageTest::iconOf(page, id); }
    QString text(int id) const { return icon(id).text(); }
    // Delivers a frame as if the gateway had sent it; gateway 1 is the default because it holds
    // two of the three sensors, stairs and lounge.
    void inject(const QString &frame, int gateway = 1) { rig.driver(gateway)->inject(frame); }
    // Fires the recognition time-out of a gateway as the event loop would.
    bool fireTimeout(int gateway)
    {
        // The hash maps timer id to gateway. Working on a copy keeps the iterator valid while the
        // page drops the entry during the event.
        const QHash<int, int> timers = page.recognitionTimers();
        for (auto it = timers.cbegin(); it != timers.cend(); ++it) {
            if (it.value() == gateway) {
                QTimerEvent event(it.key());
                // sendEvent runs the handler before it returns, so a test can compare the
                // resulting frames straight away without waiting for the real time-out.
                QCoreApplication::sendEvent(&page, &event);
                return true;
            }
        }
        // False means no recognition is running for that gateway, so the tests wrap the call in
        // QVERIFY.
        return false;
    }

    PageRig::Rig rig;
    PageTest::SensorIds ids;
    std::unique_ptr<Devices::Configuration> project;
    LightSensorsController page;
};

} // namespace

class tst_LightSensorsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so the shared set-up is done before a rig is
    // built.
    void initTestCase() { PageRig::initialize(); }

    void pageAndDevices()
    {
        LightPage t;
        QCOMPARE(t.page.controlledPageId(), -50);
        QCOMPARE(t.page.controlledPageType(), 20000);
        QCOMPARE(int(t.page.defaultDeviceType()), 14);
        QCOMPARE(t.page.elementsSuffix(), ThemeProvider::LIGHT_SENSOR);
        QCOMPARE(t.page.favoriteIconRenderer(), ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR));
        // No meta-object of its own.
        QCOMPARE(t.page.metaObject(), &BaseController::staticMetaObject);
        QList<int> ids;
        for (const Devices::BaseDevice *device : t.page.devices())
            ids.append(device->id());
        // The comparison is exact in content and order: another device of the project slipping
        // into this page would fail here, and so would a changed loading order.
        QCOMPARE(ids, (QList<int>{ t.ids.stairs, t.ids.lounge, t.ids.garden }));
        QCOMPARE(t.icon(t.ids.lounge).state(), int(NavigationIcon::StateNoStatus));
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.lounge), ThemeProvider::LIGHT_SENSOR));

        // Back to the home page first: the click that follows is meant to open the sensor page
        // from there.
        t.rig.showPage(0);
        NavigationIcon home;
        // Only the id marks this icon as the entry to the page; the rest of it stays default
        // constructed.
        home.m_id = BaseController::LUMIN_PAGE_ID;
        QVERIFY(t.page.offerNavigationIconClicked(home, 0, false));
        QCOMPARE(t.rig.wheel()->m_currentPageId, -50);
        QCOMPARE(t.rig.wheel()->centralContent(),
                 ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR_SYSTEM));
        QCOMPARE(t.rig.window()->mainControl()->elementsSuffix(), ThemeProvider::LIGHT_SENSOR);
        // A sensor's own icon is not taken by the page: a click on it returns false, unlike the
        // page icon above.
        QVERIFY(!t.page.offerNavigationIconClicked(t.icon(t.ids.lounge), 0, false));
    }

    // Recognition once per gateway; lux requests only after the answer or the time-out.
    void recognition_data()
    {
        QTest::addColumn<QString>("answer"); // empty: the time-out fires
        QTest::addColumn<int>("type");
        // Stairs has address 26 and lounge 27#4#01, both on gateway 1, hence two requests in each
        // row. The lighting form ends with the address, while the system form puts it before the
        // 6.
        QTest::addColumn<QStringList>("luxRequests");
        QTest::newRow("lighting gateway") << IS_LIGHTING_GATEWAY << int(LightSensorsController::GatewayLighting)
                                          << QStringList{ "*#24*1000#4#00#0#8*18#26##/2",
                                                          "*#24*1000#4#00#0#8*18#27#4#01##/2" };
        QTest::newRow("not a lighting gateway")
                << IS_NOT_LIGHTING_GATEWAY << int(LightSensorsController::GatewayOrdinary)
                << QStringList{ "*#1*26*6##/2", "*#1*27#4#01*6##/2" };
        // Silence ends in the same type and the same requests as a negative answer, so a gateway
        // that does not know the recognition frame is still asked for lux.
        QTest::newRow("no answer") << QString() << int(LightSensorsController::GatewayOrdinary)
                                   << QStringList{ "*#1*26*6##/2", "*#1*27#4#01*6##/2" };
    }

    void recognition()
    {
        QFETCH(QString, answer);
        QFETCH(int, type);
        QFETCH(QStringList, luxRequests);
        LightPage t;
        // Authentication alone starts the recognition; twoGateways shows that a refresh does it
        // too.
        t.rig.driver(1)->authenticate();
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ RECOGNITION });
        QCOMPARE(int(t.page.gatewayTypes().value(1)), int(LightSensorsController::GatewayPending));
        // One timer only, as gateway 2 has not been authenticated or refreshed and so is not being
        // recognised.
        QCOMPARE(t.page.recognitionTimers().size(), 1);
        // Pending: a refresh sends nothing, not even a second recognition.
        t.page.updateStatus(1);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList());
        if (answer.isEmpty())
            QVERIFY(t.fireTimeout(1));
        else
            t.inject(answer);
        QCOMPARE(takeFrames(t.rig.driver(1)), luxRequests);
        QCOMPARE(int(t.page.gatewayTypes().value(1)), type);
        // The timer must go on both paths. Left running after an answer, it could later overrule
        // the type that the answer gave.
        QVERIFY(t.page.recognitionTimers().isEmpty());
        // Known: a refresh asks the sensors again, in the same form.
        t.page.updateStatus(1);
        QCOMPARE(takeFrames(t.rig.driver(1)), luxRequests);
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList());
    }

    // The simulator answers inside the request: the page must be pending before it sends.
    void answerDuringTheRequest()
    {
        LightPage t;
        PageRig::RecordingDriver *driver = t.rig.driver(1);
        // Called while the page is still inside its send, so calls nest: recognition, answer, lux
        // requests, then the lux report. Were the page to mark the gateway pending only after
        // sending, it would overwrite the type the nested answer had just set.
        driver->m_responder = [driver](const QuorinDriver::Message &message) {
            if (message.text() == QLatin1String("*1013*13#1#127*0##"))
                driver->inject(IS_LIGHTING_GATEWAY);
            else if (message.text() == QLatin1String("*#24*1000#4#00#0#8*18#27#4#01##"))
                driver->inject(QStringLiteral("*#24*1000#4#00#0#8*18#27#4#01*420##"));
        };
        driver->authenticate();
        // The recognition stands first although its answer triggered the other two, because the
        // driver records a frame before it calls the responder.
        QCOMPARE(takeFrames(driver), (QStringList{ RECOGNITION, "*#24*1000#4#00#0#8*18#26##/2",
                                                   "*#24*1000#4#00#0#8*18#27#4#01##/2" }));
        QVERIFY(t.page.recognitionTimers().isEmpty());
        QCOMPARE(t.text(t.ids.lounge), QStringLiteral("420"));
        QCOMPARE(t.icon(t.ids.lounge).state(), int(NavigationIcon::StateNormal));
        // Without a responder, frames sent while the page is torn down get no answer.
        driver->m_responder = nullptr;
    }

    // Which lux reports a gateway's sensors take.
    void luxReports_data()
    {
        QTest::addColumn<QString>("answer"); // empty: still pending
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("text"); // empty: not taken
        // The two forms carry different values, 420 and 350, so the text on the icon also tells
        // which report got through.
        const QString lightingForm = QStringLiteral("*#24*1000#4#00#0#8*18#27#4#01*420##");
        const QString systemForm = QStringLiteral("*#1*27#4#01*6*350##");
        QTest::newRow("lighting gateway, its form") << IS_LIGHTING_GATEWAY << lightingForm << "420";
        QTest::newRow("lighting gateway, system form") << IS_LIGHTING_GATEWAY << systemForm << "";
        QTest::newRow("ordinary, system form") << IS_NOT_LIGHTING_GATEWAY << systemForm << "350";
        QTest::newRow("ordinary, lighting form") << IS_NOT_LIGHTING_GATEWAY << lightingForm << "";
        QTest::newRow("pending, system form") << QString() << systemForm << "";
        QTest::newRow("pending, lighting form") << QString() << lightingForm << "";
        // The value field between the last asterisk and the closing ## is empty. It reads as 0,
        // and the icon still leaves "no status".
        QTest::newRow("invalid lux still makes the status known")
                << IS_LIGHTING_GATEWAY << "*#24*1000#4#00#0#8*18#27#4#01*##" << "0";
        QTest::newRow("no such sensor") << IS_LIGHTING_GATEWAY << "*#24*1000#4#00#0#8*18#29*420##" << "";
    }

    void luxReports()
    {
        QFETCH(QString, answer);
        QFETCH(QString, report);
        QFETCH(QString, text);
        LightPage t;
        const QString name = t.icon(t.ids.lounge).labelText();
        QVERIFY(!name.isEmpty());
        t.rig.driver(1)->authenticate();
        // Without an answer the recognition started by authenticate() stays open, which gives the
        // pending rows their state.
        if (!answer.isEmpty())
            t.inject(answer);
        t.inject(report);
        const NavigationIcon icon = t.icon(t.ids.lounge);
        // The value takes the picture's place; the name stays the label's and the tooltip's.
        QCOMPARE(icon.labelText(), name);
        QCOMPARE(icon.drawsText(), !text.isEmpty());
        // The unit is set whether or not a value has arrived, so it is checked before the two
        // cases part.
        QCOMPARE(icon.textUnit(), QStringLiteral("lx"));
        if (text.isEmpty()) {
            QCOMPARE(icon.state(), int(NavigationIcon::StateNoStatus));
            QVERIFY(PageTest::drawnWith(icon, ThemeProvider::LIGHT_SENSOR));
        } else {
            QCOMPARE(icon.state(), int(NavigationIcon::StateNormal));
            QCOMPARE(icon.text(), text);
            // Once the lux text is drawn, no picture renderer may be left on the icon.
            QVERIFY(!icon.renderer().baseRenderer());
        }
        // The other gateway's sensor at another address never moves.
        QCOMPARE(t.icon(t.ids.garden).state(), int(NavigationIcon::StateNoStatus));
    }

    void twoGateways()
    {
        LightPage t;
        // -1 stands for both gateways here, and no authentication has come before: the refresh
        // itself finds them unrecognised and asks each one once.
        t.page.updateStatus(-1);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ RECOGNITION });
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList{ RECOGNITION });
        t.inject(IS_LIGHTING_GATEWAY, 1);
        QCOMPARE(takeFrames(t.rig.driver(1)),
                 (QStringList{ "*#24*1000#4#00#0#8*18#26##/2", "*#24*1000#4#00#0#8*18#27#4#01##/2" }));
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList());
        // The values are gateway numbers. The answer from gateway 1 ended its own time-out and
        // left that of gateway 2 running.
        QCOMPARE(t.page.recognitionTimers().values(), QList<int>{ 2 });
        QVERIFY(t.fireTimeout(2));
        // Garden, at address 25, is the only sensor on gateway 2, so a single request follows, in
        // the system form because the time-out made the gateway ordinary.
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList{ "*#1*25*6##/2" });
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList());
        t.inject("*#1*25*6*350##", 2);
        QCOMPARE(t.text(t.ids.garden), QStringLiteral("350"));
        // The same WHERE on gateway 1 is no sensor of this page there.
        QCOMPARE(t.icon(t.ids.lounge).state(), int(NavigationIcon::StateNoStatus));
        // A later answer replaces the type and asks again.
        t.inject(IS_LIGHTING_GATEWAY, 2);
        // The request is now in the lighting form, which shows that the type set by the time-out
        // is not final.
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList{ "*#24*1000#4#00#0#8*18#25##/2" });
        // A refresh puts the icons back to "no status" until the next report.
        QCOMPARE(t.icon(t.ids.garden).state(), int(NavigationIcon::StateNoStatus));
    }

    void newDriversRecogniseAgain()
    {
        LightPage t;
        t.page.updateStatus(-1);
        t.inject(IS_NOT_LIGHTING_GATEWAY, 1);
        // The frames sent so far are of no interest; taking them leaves both recordings empty for
        // the comparisons below.
        takeFrames(t.rig.driver(1));
        takeFrames(t.rig.driver(2));
        // At this point gateway 1 is ordinary and gateway 2 still pending. Setting the same
        // drivers again must drop both states, and the running timer with them.
        t.page.setDrivers(t.rig.drivers());
        QVERIFY(t.page.gatewayTypes().isEmpty());
        QVERIFY(t.page.recognitionTimers().isEmpty());
        t.page.updateStatus(1);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ RECOGNITION });
        // A gateway that is not in the drivers map is never asked.
        t.page.updateStatus(7);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList());
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList());
    }

    // A sensor of both kinds shows its lux here and its presence on the presence page.
    void sensorOfBothKinds()
    {
        LightPage t;
        PresenceSensorsController presence(t.rig.window());
        t.rig.attach(&presence);
        presence.loadDevices(t.project.get());
        t.rig.driver(1)->authenticate();
        t.inject(IS_NOT_LIGHTING_GATEWAY);
        // One bus address, 26, feeds two pages: the lux report belongs to this page, the frame
        // after it to the presence page.
        t.inject("*#1*26*6*75##");
        t.inject("*1*34*26##");
        QCOMPARE(t.text(t.ids.stairs), QStringLiteral("75"));
        QCOMPARE(PageTest::iconOf(presence, t.ids.stairs).state(), int(NavigationIcon::StateNormal));
        // Each page holds its own device object for the shared id, so a state set on one does not
        // show on the other.
        QVERIFY(t.page.getDeviceById(t.ids.stairs) != presence.getDeviceById(t.ids.stairs));
        // The presence page is declared after t and is destroyed first, so it has to leave the rig
        // while both still exist.
        t.rig.detach(&presence);
    }

    // Without a bus installation: the simulator recognises, answers lux, and every sensor
    // of its gateway shows a value.
    void simulatedValues()
    {
        // Built by hand rather than with LightPage, because the simulator has to take the place of
        // the recording drivers. It is declared before the page and therefore outlives it.
        PageRig::Rig rig;
        PageTest::SensorIds ids;
        auto project = PageTest::sensorsProject(ids);
        DeviceControl::PseudoDriver simulator;
        LightSensorsController page(rig.window());
        simulator.registerListener(&page);
        // Only gateway 1 gets a driver, so garden on the other gateway keeps "no status" below.
        page.setDrivers({ { ids.gateway1, &simulator } });
        page.loadDevices(project.get());
        page.updateStatus(-1);
        // The simulator answers inside updateStatus, so recognition is already over here without
        // an event loop.
        QVERIFY(page.recognitionTimers().isEmpty());
        QVERIFY(page.gatewayTypes().value(ids.gateway1) != LightSensorsController::GatewayPending);
        for (int id : { ids.stairs, ids.lounge }) {
            const NavigationIcon icon = PageTest::iconOf(page, id);
            QCOMPARE(icon.state(), int(NavigationIcon::StateNormal));
            bool ok = false;
            const int lux = icon.text().toInt(&ok);
            // The simulated value may vary, so only its range is checked; ok also rejects a text
            // that is not a whole number.
            QVERIFY2(ok && lux >= 10 && lux <= 1000, qPrintable(icon.text()));
        }
        QCOMPARE(PageTest::iconOf(page, ids.garden).state(), int(NavigationIcon::StateNoStatus));
        simulator.unregisterListener(&page);
    }
};

// Q_OBJECT is used in a .cpp, so the moc output has to be included here, after the class is
// complete.
QTEST_MAIN(tst_LightSensorsController)
#include "tst_LightSensorsController.moc"
