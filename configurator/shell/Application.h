#pragma once

#include "utilities/SingleInstanceApplication.h"

namespace Kelvora {
namespace Configurator {

// The configurator's application object: one instance per user, and file-open events
// passed on as fileNameArgument().
class Application : public Utilities::SingleInstanceApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv, const QString &key);

    QString fileName() const { return m_fileName; }

Q_SIGNALS:
    void fileNameArgument(QString fileName);

protected:
    bool event(QEvent *event) override;

private:
    QString m_fileName;
};

} // namespace Configurator
} // namespace Kelvora
