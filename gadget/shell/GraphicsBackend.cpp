#include "gadget/shell/GraphicsBackend.h"

#include "log/Logger.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace Kelvora {
namespace DeviceControl {

namespace {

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

QString GraphicsBackend::select()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return qEnvironmentVariable("QT_QUICK_BACKEND");
    const QString platform = QGuiApplication::platformName();
    const bool software = platform == QLatin1String("offscreen")
            || platform == QLatin1String("minimal") || !hardwareOpenGL();
    if (software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Logger(0) << "QString GraphicsBackend::select()" << ": software rendering";
        return QStringLiteral("software");
    }
    return QStringLiteral("default");
}

} // namespace DeviceControl
} // namespace Kelvora
