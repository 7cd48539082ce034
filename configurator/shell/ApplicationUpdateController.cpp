/*
 * Forwards a slot call to the shared update starter, then emits its signal unconditionally, since
 * no result is checked.
 */
#include "configurator/shell/ApplicationUpdateController.h"

#include "utilities/GeneralUtilities.h"

namespace Kelvora {
namespace Configurator {

ApplicationUpdateController::ApplicationUpdateController(QObject *parent) : QObject(parent)
{
}

void ApplicationUpdateController::startApplicationUpdate()
{
    Utilities::GeneralUtilities::startAutoUpdateIfNeeded();
    Q_EMIT applicationUpdateStarted();
}

} // namespace Configurator
} // namespace Kelvora
