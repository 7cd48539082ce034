/*
 * Extends the single-instance application with file-open events, a flag for the end of the session
 * and the autostart entry on the Linux desktop. The entry is a desktop file in the user's
 * autostart folder, and its mere existence is the setting: switching on writes it and switching
 * off deletes it. Its name comes from the application name, which must be set before any of these
 * functions is called and stay the same afterwards.
 */
#include "gadget/app/Application.h"

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QSessionManager>

namespace Kelvora {
namespace DeviceControl {

// Shared by the whole process and set once the session manager asks the application to commit its
// data.
bool Application::s_isShuttingDown = false;

namespace {

const char *const AUTOSTART_FOLDER = "/.config/autostart/";

// Quotes an Exec program path the way desktop entries want it, when it needs quoting.
QString execProgram(const QString &program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = false;
    for (QChar c : program) {
        if (reserved.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    // A plain path goes out unchanged, while one with a space, such as /opt/My App/run, is wrapped
    // in quotes so that it stays one argument.
    if (!needsQuotes)
        return program;
    QString escaped;
    for (QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // A literal percent sign is written twice in an Exec line.
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

Application::Application(int &argc, char **argv, const QString &key)
    : Utilities::SingleInstanceApplication(argc, argv, key)
{
    // The direct connection sets the flag before the signal returns, and the session manager
    // reference is used only while the signal is being handled.
    connect(this, &QGuiApplication::commitDataRequest, this, &Application::commitData, Qt::DirectConnection);
}

Application::~Application() = default;

bool Application::event(QEvent *e)
{
    if (e->type() == QEvent::FileOpen) {
        // The name is stored before the signal, so a slot that reads the member already finds the
        // new file.
        m_fileName = static_cast<QFileOpenEvent *>(e)->file();
        Q_EMIT fileNameArgument(m_fileName);
        return true;
    }
    return Utilities::SingleInstanceApplication::event(e);
}

void Application::commitData(QSessionManager &manager)
{
    Q_UNUSED(manager);
    s_isShuttingDown = true;
}

QString Application::autostartFilePath()
{
    return QDir::homePath() + QLatin1String(AUTOSTART_FOLDER) + QCoreApplication::applicationName()
            + QStringLiteral(".desktop");
}

bool Application::runAtStartup()
{
    return QFile::exists(autostartFilePath());
}

QString Application::createDesktopEntryData()
{
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Encoding=UTF-8"),
        QStringLiteral("Name=%1"),
        QStringLiteral("Comment=Configuration and control of Kelvora devices"),
        QStringLiteral("Exec=%1 %f"),
        QStringLiteral("Icon=%1"),
        QStringLiteral("MimeType=text/x-sxprj"),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Type=Application"),
    };
    const QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // One arg() call fills every %1 with the name. The %f is not a numbered marker, so it survives
    // for the desktop to replace.
    return text.arg(QCoreApplication::applicationName());
}

QString Application::createDesktopEntryData(const QString &program)
{
    QString text = createDesktopEntryData();
    // The line breaks on both sides tie the match to the whole Exec line and keep Name and Icon as
    // they are. This text must follow the template above: if they differ, nothing is replaced and
    // the entry keeps the bare name.
    const QString plainExec = QStringLiteral("\nExec=") + QCoreApplication::applicationName() + QStringLiteral(" %f\n");
    text.replace(plainExec, QStringLiteral("\nExec=") + execProgram(program) + QStringLiteral(" %f\n"));
    return text;
}

void Application::setRunAtStartup(bool on)
{
    const QString folder = QDir::homePath() + QLatin1String(AUTOSTART_FOLDER);
    const QString path = autostartFilePath();
    if (!on) {
        if (QFile::exists(path))
            QFile::remove(path);
        return;
    }
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    // The entry is written again each time: a stale program path, or an entry that the
    // desktop's start-up tool switched off, would otherwise stay while the box is ticked.
    QFile file(path);
    // A failure to open is silent; runAtStartup() shows afterwards whether an entry exists.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QString program = QCoreApplication::applicationFilePath();
    // If the full path is unknown, the bare name is written, which leaves finding the program to
    // the search path.
    file.write(createDesktopEntryData(program.isEmpty() ? QCoreApplication::applicationName() : program).toUtf8());
    file.close();
}

} // namespace DeviceControl
} // namespace Kelvora
