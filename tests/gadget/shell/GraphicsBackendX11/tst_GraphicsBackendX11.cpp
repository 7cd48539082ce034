/*
 * Checks the backend choice against a running X server. The extension names the server reports are
 * examined first; then, if they offer no direct rendering, select() must choose software without
 * bringing an OpenGL driver into the process. That last point is read from the process's own
 * memory map after the choice, so it covers libraries loaded indirectly as well.
 */
#include "gadget/shell/GraphicsBackend.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

using Kelvora::DeviceControl::GraphicsBackend;
using Kelvora::Utilities::X11WindowUtilities;

class tst_GraphicsBackendX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void serverExtensionsAreTheServers();
    void noDirectRenderingChoosesSoftwareWithoutOpenGL();
};

namespace {

// The shared objects mapped into this process whose names hold the text.
QStringList mappedLibraries(const QByteArray &text)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // The path starts at the first slash of a line, and a mapping without a file has none. A
        // library usually has several mappings, so a path already found is not added again.
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.mid(slash).contains(text) && !found.contains(QString::fromLocal8Bit(line.mid(slash))))
            found.append(QString::fromLocal8Bit(line.mid(slash)));
    }
    return found;
}

} // namespace

// A skip in initTestCase() skips the other slots too, so they can rely on an X server.
void tst_GraphicsBackendX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
}

void tst_GraphicsBackendX11::serverExtensionsAreTheServers()
{
    const QStringList names = X11WindowUtilities::serverExtensions();
    // The gadget's input shapes need SHAPE; every server Qt runs on offers BIG-REQUESTS.
    QVERIFY2(names.contains(QStringLiteral("SHAPE")), qPrintable(names.join(QLatin1Char(' '))));
    QVERIFY2(names.contains(QStringLiteral("BIG-REQUESTS")), qPrintable(names.join(QLatin1Char(' '))));
    // The set drops duplicates, so equal sizes mean that no name was reported twice.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString &name : names) {
        QVERIFY(!name.isEmpty());
        QVERIFY2(!name.contains(QChar(0)), qPrintable(name));
    }
}

void tst_GraphicsBackendX11::noDirectRenderingChoosesSoftwareWithoutOpenGL()
{
    if (GraphicsBackend::mayRenderInHardware(X11WindowUtilities::serverExtensions()))
        QSKIP("this X server offers direct rendering: the choice needs an OpenGL context");
    // A backend named in the environment would be returned as it is and hide what the extensions
    // lead to.
    qunsetenv("QT_QUICK_BACKEND");
    QCOMPARE(GraphicsBackend::select(), QStringLiteral("software"));
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    // The choice was made without an OpenGL driver: none was loaded.
    QCOMPARE(mappedLibraries("_dri.so"), QStringList());
    QCOMPARE(mappedLibraries("libGLX_mesa"), QStringList());
    QCOMPARE(mappedLibraries("libLLVM"), QStringList());
}

QTEST_MAIN(tst_GraphicsBackendX11)
#include "tst_GraphicsBackendX11.moc"
