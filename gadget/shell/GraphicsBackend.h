#pragma once

#include <QString>
#include <QStringList>

namespace Kelvora {
namespace DeviceControl {

/*
 * Chooses Qt Quick's renderer before the first scene window is made: the software
 * renderer where OpenGL is missing or is itself emulated in software (a virtual X
 * server, the offscreen platform), the default one elsewhere. A backend asked for in
 * QT_QUICK_BACKEND is left alone.
 *
 * On X11 the server's extensions are looked at first: a server without any direct
 * rendering extension (a virtual or remote display) can only give software OpenGL, and
 * the software renderer is chosen without loading an OpenGL driver at all. Elsewhere an
 * OpenGL context is made once and its renderer's name tells.
 */
class GraphicsBackend
{
public:
    // Returns "software" or "default".
    static QString select();

    // Whether an X server offering these extensions can give its clients OpenGL in
    // hardware: only through direct rendering (DRI3, DRI2, the older XFree86-DRI, or the
    // proprietary NV-GLX).
    static bool mayRenderInHardware(const QStringList &serverExtensions);
};

} // namespace DeviceControl
} // namespace Kelvora
