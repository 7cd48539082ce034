#include "gadget/shell/GraphicsBackend.h"

#include <QQuickWindow>
#include <QTest>

using Kelvora::DeviceControl::GraphicsBackend;

class tst_GraphicsBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offscreenRendersInSoftware();
    void backendAskedForIsKept();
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
    QCOMPARE(GraphicsBackend::select(), QStringLiteral("software"));
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
}

QTEST_MAIN(tst_GraphicsBackend)
#include "tst_GraphicsBackend.moc"
