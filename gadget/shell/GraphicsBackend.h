#pragma once

#include <QString>

namespace Kelvora {
namespace DeviceControl {

/*
 * Chooses Qt Quick's renderer before the first scene window is made: the software
 * renderer where OpenGL is missing or is itself emulated in software (a virtual X
 * server, the offscreen platform), the default one elsewhere. A backend asked for in
 * QT_QUICK_BACKEND is left alone.
 */
class GraphicsBackend
{
public:
    // Returns "software" or "default".
    static QString select();
};

} // namespace DeviceControl
} // namespace Kelvora
