#pragma once

#include <QObject>

namespace Kelvora {
namespace Configurator {

// Starts the automatic update check (when one is due) each time the main window shows.
class ApplicationUpdateController : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationUpdateController(QObject *parent);

Q_SIGNALS:
    void applicationUpdateStarted();

public Q_SLOTS:
    void startApplicationUpdate();
};

} // namespace Configurator
} // namespace Kelvora
