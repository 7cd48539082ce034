/*
 * Decides between Qt Quick's software renderer and its default one, going from cheap checks to
 * costly ones. select() looks at the environment, then at the platform name and the X server's
 * extensions, and creates a trial OpenGL context only if those leave the question open.
 */
#include "gadget/shell/GraphicsBackend.h"

#include "log/Logger.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace Kelvora {
namespace DeviceControl {

namespace {

// A failure to create the context or surface, or to make it current, counts as no hardware.
// glGetString() needs a current context, and its text is copied before that context is released. A
// renderer name containing "llvmpipe" gives false, as does an empty one.
bool hardwareOpenGL()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    const auto *renderer = reinterpret_cast<const char *>(
            context.functions()->glGetString(GL_RENDERER));
    const QByteArray name = QByteArray(renderer ? renderer : "").toLower();
    context.doneCurrent();
    return !name.isEmpty() && !name.contains("llvmpipe") && !name.contains("softpipe")
            && !name.contains("swrast") && !name.contains("software");
}

} // namespace

// One exact, case-sensitive match is enough: "GLX" with "DRI3" gives true, "GLX" alone gives
// false.
bool GraphicsBackend::mayRenderInHardware(const QStringList &serverExtensions)
{
    static const char *const directRendering[] = { "DRI3", "DRI2", "XFree86-DRI", "NV-GLX" };
    for (const char *name : directRendering)
        if (serverExtensions.contains(QLatin1String(name)))
            return true;
    return false;
}

QString GraphicsBackend::select()
{
    // A non-empty value is returned as it stands, without setting a graphics API.
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return qEnvironmentVariable("QT_QUICK_BACKEND");
    const QString platform = QGuiApplication::platformName();
    // Making an OpenGL context loads the driver (for a software one, a compiler with it):
    // the longest and largest step of the start where it can only end in software.
    const bool software = platform == QLatin1String("offscreen")
            || platform == QLatin1String("minimal")
            || (platform == QLatin1String("xcb")
                && !mayRenderInHardware(Utilities::X11WindowUtilities::serverExtensions()))
            || !hardwareOpenGL();
    if (software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Logger(0) << "QString GraphicsBackend::select()" << ": software rendering";
        return QStringLiteral("software");
    }
    return QStringLiteral("default");
}

} // namespace DeviceControl
} // namespace Kelvora
