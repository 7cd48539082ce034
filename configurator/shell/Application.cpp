/*
 * Stores a file-open event's path, announces it by signal, and leaves other events to the base
 * class.
 */
#include "configurator/shell/Application.h"

#include <QFileOpenEvent>

namespace Kelvora {
namespace Configurator {

Application::Application(int &argc, char **argv, const QString &key)
    : Utilities::SingleInstanceApplication(argc, argv, key)
{
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        // Stored first, so slots calling fileName() read the new path.
        m_fileName = static_cast<QFileOpenEvent *>(event)->file();
        Q_EMIT fileNameArgument(m_fileName);
        return true;
    }
    return Utilities::SingleInstanceApplication::event(event);
}

} // namespace Configurator
} // namespace Kelvora
