/*
 * Makes six C++ wrapper classes available to QML documents as creatable types of one module, so
 * the registration has to run before a QML document that imports the module is loaded.
 */
#include "gadget/shell/QmlTypes.h"

#include "gadgets/Utilities/EnergyDataQMLWrapper.h"
#include "gadgets/Utilities/FavoriteQMLWrapper.h"
#include "gadgets/Utilities/LoadDataQMLWrapper.h"
#include "gadgets/Utilities/NavigationQMLWrapper.h"
#include "gadgets/Utilities/SvgControlObjectWrapper.h"
#include "gadgets/Utilities/WebServerQMLWrapper.h"

#include <QtQml>

namespace Kelvora {
namespace DeviceControl {

void registerQmlTypes()
{
    using namespace Gadgets::Utilities;
    // All six share this module name and version 2.0, so a QML document reaches them with the
    // single line import DeviceControl 2.0.
    const char *uri = "DeviceControl";
    qmlRegisterType<NavigationQMLWrapper>(uri, 2, 0, "NavigationQMLWrapper");
    qmlRegisterType<FavoriteQMLWrapper>(uri, 2, 0, "FavoriteQMLWrapper");
    qmlRegisterType<EnergyDataQMLWrapper>(uri, 2, 0, "EnergyDataQMLWrapper");
    qmlRegisterType<LoadDataQMLWrapper>(uri, 2, 0, "LoadDataQMLWrapper");
    qmlRegisterType<SvgControlObjectWrapper>(uri, 2, 0, "SvgControlObjectWrapper");
    qmlRegisterType<WebServerQMLWrapper>(uri, 2, 0, "WebServerQMLWrapper");
}

} // namespace DeviceControl
} // namespace Kelvora
