/*
 * Checks how the rendering backend is chosen: from the environment, from the platform and from the
 * extension names an X server offers. One slot sets QT_QUICK_BACKEND and expects select() to
 * return that value; another runs under the offscreen platform, where the choice must be software.
 * The table feeds lists of names to mayRenderInHardware(), which takes the list as its argument
 * and so needs no X server.
 */
#include "gadget/shell/GraphicsBackend.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QQuickWindow>
#include <QTest>

using Kelvora::DeviceControl::GraphicsBackend;

class tst_GraphicsBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offscreenRendersInSoftware();
    void backendAskedForIsKept();
    void mayRenderInHardware_data();
    void mayRenderInHardware();
};

void tst_GraphicsBackend::backendAskedForIsKept()
{
    qputenv("QT_QUICK_BACKEND", "opengl");
    QCOMPARE(GraphicsBackend::select(), QStringLiteral("opengl"));
    qunsetenv("QT_QUICK_BACKEND");
}

void tst_GraphicsBackend::offscreenRendersInSoftware()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    // No X server here: nothing to ask it.
    QVERIFY(Kelvora::Utilities::X11WindowUtilities::serverExtensions().isEmpty());
    // Both the returned name and Qt Quick's own setting are compared, because select() has to
    // apply its choice as well as report it.
    QCOMPARE(GraphicsBackend::select(), QStringLiteral("software"));
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
}

void tst_GraphicsBackend::mayRenderInHardware_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<bool>("hardware");

    // What a virtual X server offers: GLX, but rendered by the server in software.
    const QStringList virtualServer = { "BIG-REQUESTS", "Composite", "DAMAGE", "GLX", "MIT-SHM",
                                        "Present", "RANDR", "RENDER", "SHAPE", "SYNC", "XFIXES",
                                        "XInputExtension", "XKEYBOARD", "XTEST" };
    QTest::newRow("no extensions") << QStringList() << false;
    QTest::newRow("virtual server") << virtualServer << false;
    // The list that gives false above gives true with one more name, so the added name alone turns
    // the answer.
    QTest::newRow("DRI3") << (virtualServer + QStringList { "DRI3" }) << true;
    QTest::newRow("DRI2") << (virtualServer + QStringList { "DRI2" }) << true;
    // The names stand in front of the list here: their place in it must not matter.
    QTest::newRow("DRI3 and DRI2") << (QStringList { "DRI2", "DRI3" } + virtualServer) << true;
    QTest::newRow("XFree86-DRI") << QStringList { "GLX", "XFree86-DRI" } << true;
    QTest::newRow("NV-GLX") << (virtualServer + QStringList { "NV-GLX", "NV-CONTROL" }) << true;
    // Names are exact: the protocol spells them one way.
    QTest::newRow("lower case") << QStringList { "GLX", "dri3", "dri2" } << false;
    // DRI3 and DRI2 occur here as parts of longer names, so a substring search would answer true.
    QTest::newRow("name inside another") << QStringList { "DRI3-EXPERIMENT", "XDRI2" } << false;
}

void tst_GraphicsBackend::mayRenderInHardware()
{
    QFETCH(QStringList, extensions);
    QFETCH(bool, hardware);
    QCOMPARE(GraphicsBackend::mayRenderInHardware(extensions), hardware);
}

QTEST_MAIN(tst_GraphicsBackend)
#include "tst_GraphicsBackend.moc"
