#pragma once

#include "utilities/SingleInstanceApplication.h"

#include <QString>

class QSessionManager;

namespace Kelvora {
namespace DeviceControl {

/*
 * The gadget's application object: one running instance per user (a second start hands
 * its arguments over and ends), file-open events turned into fileNameArgument(), the
 * desktop's request to save before logging out remembered in s_isShuttingDown, and the
 * user's autostart entry.
 */
class Application : public Utilities::SingleInstanceApplication
{
    Q_OBJECT
    Q_PROPERTY(bool isShuttingDown READ isShuttingDown)

public:
    // Set once the desktop asked the application to commit its data (log-out); never reset.
    static bool s_isShuttingDown;

    Application(int &argc, char **argv, const QString &key);
    ~Application() override;

    bool isShuttingDown() const { return s_isShuttingDown; }

    // The file of the last file-open event; empty when none came.
    QString fileName() const { return m_fileName; }

    // True when the autostart entry exists.
    static bool runAtStartup();
    // Writes the autostart entry (again, with this program's absolute path), or removes it.
    static void setRunAtStartup(bool on);
    // The entry's nine lines, with the application name in Name, Exec and Icon.
    static QString createDesktopEntryData();
    // The same text with the program to start in the Exec line.
    static QString createDesktopEntryData(const QString &program);
    // ~/.config/autostart/<application>.desktop
    static QString autostartFilePath();

    bool event(QEvent *e) override;

public Q_SLOTS:
    void commitData(QSessionManager &manager);

Q_SIGNALS:
    void fileNameArgument(QString fileName);

private:
    QString m_fileName;
};

} // namespace DeviceControl
} // namespace Kelvora
