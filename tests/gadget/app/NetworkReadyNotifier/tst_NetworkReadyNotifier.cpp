/*
 * Without a backend, a request must finish with one updateCompleted signal from a later event loop
 * turn, and requests made while one is pending share that signal.
 */
#include "gadget/app/NetworkReadyNotifier.h"

#include <QSignalSpy>
#include <QTest>

using Kelvora::DeviceControl::NetworkReadyNotifier;

class tst_NetworkReadyNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutBackendNextTurn();
    void oncePerRequest();
};

void tst_NetworkReadyNotifier::withoutBackendNextTurn()
{
    NetworkReadyNotifier notifier(nullptr, false);
    QSignalSpy spy(&notifier, &NetworkReadyNotifier::updateCompleted);
    notifier.updateConfigurations();
    // Never during the call: the caller connects first and may still be setting up.
    QCOMPARE(spy.size(), 0);
    QVERIFY(notifier.isPending());
    QTRY_COMPARE(spy.size(), 1);
    QVERIFY(!notifier.isPending());
}

void tst_NetworkReadyNotifier::oncePerRequest()
{
    NetworkReadyNotifier notifier(nullptr, false);
    QSignalSpy spy(&notifier, &NetworkReadyNotifier::updateCompleted);
    notifier.updateConfigurations();
    notifier.updateConfigurations();
    QTRY_COMPARE(spy.size(), 1);
    // QTRY_COMPARE stops at the first signal, so one more pass gives a second queued one the
    // chance to arrive and fail the next check.
    QCoreApplication::processEvents();
    QCOMPARE(spy.size(), 1);
    notifier.updateConfigurations();
    QTRY_COMPARE(spy.size(), 2);
}

QTEST_GUILESS_MAIN(tst_NetworkReadyNotifier)
#include "tst_NetworkReadyNotifier.moc"
