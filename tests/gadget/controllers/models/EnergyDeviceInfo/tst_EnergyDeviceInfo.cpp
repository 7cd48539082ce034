/*
 * The tests drive EnergyDeviceInfo through its public calls and watch its signals with QSignalSpy.
 * They check the probe timer for the new interface, the relaying of the conversation's two
 * signals, the pair of dialogs with the validity that follows from them, and the rule for
 * redrawing the view. The test objects are built directly from a device record, so no driver takes
 * part. PageRig::initialize() runs once before the first test.
 */
#include "gadget/controllers/models/EnergyDeviceInfo.h"

#include "devices/EnergyDevice.h"
#include "devices/EnergyDeviceProperties.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataViewControl.h"
#include "gadgets/Models/EnergyDataViewConfig.h"

#include "PageRig.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Kelvora;
using Kelvora::DeviceControl::Models::EnergyDataConversation;
using Kelvora::DeviceControl::Models::EnergyDeviceInfo;
using Kelvora::Gadgets::EnergyDataContainer;

namespace {

// Only the area, 51, is filled in; the other address parts take the EMPTY_INT_VALUE marker, so the
// record describes a meter and not a point.
Devices::EnergyDeviceProperties meterRecord()
{
    const int empty = Devices::DeviceAddress::EMPTY_INT_VALUE;
    return Devices::EnergyDeviceProperties(1, Devices::DeviceTypeEnergyElectricity,
                                           Devices::DeviceAddress(51, empty, empty, empty, 0),
                                           QStringLiteral("Mains"), 0);
}

} // namespace

class tst_EnergyDeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }

    void timeouts()
    {
        QCOMPARE(EnergyDeviceInfo::NEW_INTERFACE_RESPONSE_TIMEOUT, 25000);
        QCOMPARE(EnergyDeviceInfo::NEW_INTERFACE_RESPONSE_TIMEOUT_EXTENDED, 26000);
    }

    void probeTimerStartsOnce()
    {
        Devices::EnergyDevice device(meterRecord(), 1);
        EnergyDeviceInfo info(&device, nullptr, nullptr, false);
        QCOMPARE(info.newInterfaceTimer()->interval(), 26000);
        QVERIFY(!info.newInterfaceTimer()->isActive());
        info.setRequestedNewInterfaceExistence(true);
        QVERIFY(info.newInterfaceTimer()->isActive());
        // The interval is cut from 26000 to 5000 ms so that the timeout can be awaited. The test
        // first lets the remaining time fall below 4000; a restart by the second request would
        // lift it back to about 5000 and fail the next check.
        info.newInterfaceTimer()->setInterval(5000);
        info.newInterfaceTimer()->start();
        QTRY_VERIFY_WITH_TIMEOUT(info.newInterfaceTimer()->remainingTime() < 4000, 10000);
        info.setRequestedNewInterfaceExistence(true); // no restart
        QVERIFY(info.newInterfaceTimer()->remainingTime() < 4000);
        QSignalSpy timedOut(&info, &EnergyDeviceInfo::newInterfaceExistenceResponseTimedOut);
        QVERIFY(timedOut.wait(10000));
        info.setRequestedNewInterfaceExistence(false);
        QVERIFY(!info.requestedNewInterfaceExistence());
        QVERIFY(!info.newInterfaceTimer()->isActive());
    }

    void conversationSignalsRepeated()
    {
        EnergyDeviceInfo info(nullptr, nullptr, nullptr, false);
        QSignalSpy done(&info, &EnergyDeviceInfo::allResponsesReceived);
        QSignalSpy timedOut(&info, &EnergyDeviceInfo::dataResponseTimedOut);
        info.conversation().addResponseToReceive(EnergyDataConversation::ResponseMonthTotal);
        info.conversation().markResponseReceived(EnergyDataConversation::ResponseMonthTotal);
        QCOMPARE(done.count(), 1);
        // The conversation's own signal is emitted directly, so the relay is tested without
        // waiting for a real timeout.
        Q_EMIT info.conversation().dataResponseTimedOut();
        QCOMPARE(timedOut.count(), 1);
    }

    void dialogsAndValidity()
    {
        Devices::EnergyDevice device(meterRecord(), 1);
        // Both containers are on the heap because the test deletes them midway: a deleted dialog
        // must read as null in its place in the list, carousel first and favorite second.
        auto *carousel = new EnergyDataContainer();
        auto *favorite = new EnergyDataContainer();
        EnergyDeviceInfo info(&device, carousel, nullptr, true);
        QVERIFY(info.isValid());
        QVERIFY(info.hasAutoUpdateStarted());
        QCOMPARE(info.dialogs(), (QList<EnergyDataContainer *>{ carousel, nullptr }));
        info.setFavoriteDialog(favorite);
        QCOMPARE(info.dialogs(), (QList<EnergyDataContainer *>{ carousel, favorite }));
        delete favorite;
        QCOMPARE(info.dialogs(), (QList<EnergyDataContainer *>{ carousel, nullptr }));
        delete carousel;
        QVERIFY(!info.isValid());
        QCOMPARE(info.dialogs(), (QList<EnergyDataContainer *>{ nullptr, nullptr }));
        QVERIFY(!EnergyDeviceInfo::invalid().isValid());
        // Two calls must return the same address, so invalid() hands out one shared object.
        QCOMPARE(&EnergyDeviceInfo::invalid(), &EnergyDeviceInfo::invalid());
    }

    // The carousel window still shows what was asked for.
    void shouldUpdateUI()
    {
        Devices::EnergyDevice device(meterRecord(), 1);
        EnergyDataContainer carousel;
        EnergyDeviceInfo info(&device, &carousel, nullptr, false);
        Gadgets::EnergyDataViewControl *view = carousel.energyDataViewControl();
        view->setTimespanView(1);
        QVERIFY(!info.shouldUpdateUI()); // nothing awaited
        // The request parameters are copied from the view while it shows timespan 1. The later
        // change to timespan 2 makes view and request differ, although the awaited response is
        // unchanged.
        info.conversation().setParams(view->config());
        info.conversation().addResponseToReceive(EnergyDataConversation::ResponseMonthTotal);
        QVERIFY(info.shouldUpdateUI());
        view->setDataType(1); // units or money are not part of the request
        QVERIFY(info.shouldUpdateUI());
        view->setTimespanView(2);
        QVERIFY(!info.shouldUpdateUI());
    }
};

QTEST_MAIN(tst_EnergyDeviceInfo)
#include "tst_EnergyDeviceInfo.moc"
