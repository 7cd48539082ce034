/*
 * Picks the Qt platform from the environment, rebuilds the argument vector, settles which project
 * a start opens and tells the user or a calling script about refusals. loadReport() and
 * handOverReport() only build report lines; writeStartReport() puts them out. The two free
 * functions at the end keep their outcome in the GuiProperties of Settings. setTempConfigFile()
 * has to run before shouldShowMainWindow(), which asks nothing once a temporary project is set.
 */
#include "gadget/app/StartUp.h"

#include "gadget/app/CommandLine.h"

#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/Settings.h"
#include "log/Logger.h"
#include "utilities/Localization/PathDirection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <memory>

namespace Kelvora {
namespace DeviceControl {

const char *const StartUp::START_REPORT_VARIABLE = "SENTREL_START_REPORT";

void StartUp::showRefusedProject(QWidget *parent, const QString &path, const QString &reason)
{
    MessageBoxes::Request request;
    request.icon = MessageBoxes::Warning;
    request.parent = parent;
    request.title = QCoreApplication::applicationName();
    // The path, and the path the reason names (as read: absolute), read left to right in a
    // right-to-left language too.
    using Utilities::Localization::PathDirection;
    // Both texts go into one arg() call, so a "%2" inside the path is not taken for a placeholder.
    request.text = QObject::tr("The project file \"%1\" was not opened:\n\n%2")
                           .arg(PathDirection::isolated(path),
                                   PathDirection::inText(reason, QFileInfo(path).absoluteFilePath()));
    request.buttons = QStringList{QObject::tr("OK")};
    MessageBoxes::show(request);
}

void StartUp::writeStartReport(const QStringList &lines)
{
    const QString name = qEnvironmentVariable(START_REPORT_VARIABLE);
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    // One write: a reader that polls the file never sees half of what a step reports.
    QByteArray text;
    // A reason may span several lines; its line breaks become spaces, so each entry stays one line
    // for the reader.
    for (const QString &line : lines)
        text += QString(line).replace(QLatin1Char('\n'), QLatin1Char(' ')).toLocal8Bit() + '\n';
    file.write(text);
}

QStringList StartUp::loadReport(const QString &path, bool shown, const QString &reason)
{
    if (shown)
        return {QStringLiteral("shows ") + path};
    QStringList lines;
    // No reason means there was no file to refuse: the result is then "shows-none" alone, else the
    // "refused" line comes before it.
    if (!reason.isEmpty())
        lines.append(QStringLiteral("refused %1\t%2").arg(path, reason));
    lines.append(QStringLiteral("shows-none"));
    return lines;
}

QStringList StartUp::handOverReport(const QString &path)
{
    if (path.isEmpty())
        return {};
    using Devices::Validation::ConfigurationValidator;
    // Read as Configuration::isFileValid reads it; the running instance then loads it
    // again, with the check of every load.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString error;
    const std::unique_ptr<Devices::Configuration> configuration(
            Devices::Serialization::XmlSerializer::read(absolute, &error));
    if (!configuration)
        return {QStringLiteral("refused %1\t%2").arg(absolute, error)};
    // Only the error bits count; a project with other issues still gives "loads".
    if (ConfigurationValidator::issues(configuration.get()) & ConfigurationValidator::IssueErrors)
        return loadReport(absolute, false, ConfigurationValidator::configurationHasErrorsMessage());
    return {QStringLiteral("loads ") + absolute};
}

StartUp::PlatformChoice StartUp::choosePlatform(const QProcessEnvironment &environment)
{
    // A platform set by the user wins over everything below, even when DISPLAY is empty.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return PlatformAsIs;
    // Either variable marks a Wayland session. With WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 the
    // result is PlatformXcb; without DISPLAY it is PlatformNoX; with DISPLAY alone it is
    // PlatformAsIs.
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
            || environment.value(QStringLiteral("XDG_SESSION_TYPE")).compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    if (!x11)
        return PlatformNoX;
    return wayland ? PlatformXcb : PlatformAsIs;
}

QString StartUp::platformMessage(PlatformChoice choice)
{
    switch (choice) {
    case PlatformXcb:
        return QStringLiteral("Wayland session: running on XWayland (xcb), which the gadget's input shapes need");
    case PlatformNoX:
        return QStringLiteral("Sentrel needs an X11 display (an X server or XWayland): DISPLAY is not set. "
                              "Set QT_QPA_PLATFORM to run on another Qt platform anyway.");
    case PlatformAsIs:
        break;
    }
    return QString();
}

StartUp::ArgumentVector::ArgumentVector(int argc, char **argv, const QString &workingDirectory)
{
    QStringList decoded;
    for (int i = 0; i < argc; ++i)
        decoded.append(QString::fromLocal8Bit(argv[i]));
    // The result must keep the number and order of the arguments: the loop below compares the two
    // lists by index, and m_argc is the argc given.
    m_arguments = CommandLine::absoluteArguments(decoded, workingDirectory);
    for (int i = 0; i < m_arguments.size(); ++i) {
        // Arguments that stayed as they were keep their bytes, whatever their encoding.
        m_storage.append(m_arguments.at(i) == decoded.at(i) ? QByteArray(argv[i]) : m_arguments.at(i).toLocal8Bit());
    }
    // The pointers lead into the buffers that m_storage owns, so m_storage must not change after
    // this loop.
    for (QByteArray &bytes : m_storage)
        m_pointers.append(bytes.data());
    // C code expects argv[argc] to be null; this entry is not counted in m_argc.
    m_pointers.append(nullptr);
    m_argc = argc;
}

} // namespace DeviceControl
} // namespace Kelvora

using Kelvora::DeviceControl::MessageBoxes;
using Kelvora::DeviceControl::Settings;

bool setTempConfigFile(const QString &path, QString *refusal)
{
    // An empty path is no refusal: refusal stays untouched and nothing is logged. On each false
    // return the temporary name set earlier stays in place.
    if (path.isEmpty())
        return false;
    QString copy = path;
    QString error;
    if (!Kelvora::Devices::Configuration::isFileValid(copy, &error)) {
        Kelvora::Log::Logger(2) << "Command line: the project" << path << "was refused:" << error;
        if (refusal)
            *refusal = error;
        return false;
    }
    Settings::guiProperties()->setTempConfigFileName(copy);
    return true;
}

bool shouldShowMainWindow()
{
    Kelvora::Devices::GuiProperties *gui = Settings::guiProperties();
    const bool tempSet = !gui->tempConfigFileName().isEmpty();
    const QUuid defaultId = Settings::defaultConfigId();
    // Without a default project there is nothing to compare or to record.
    if (defaultId.isNull())
        return true;
    const int defaultVersion = Settings::defaultConfigVersion();
    // Asks only when an installation project would hide a default that differs from the one last
    // recorded. The same id with version 3 recorded and version 4 found asks; equal ids and
    // versions do not.
    if (!gui->installConfigFileName().isEmpty() && !tempSet
        && (gui->lastDefConfigId() != defaultId || gui->lastDefConfigVersion() != defaultVersion)) {
        // Must come before the texts below, because tr() translates at the moment it is called.
        Settings::reloadTranslations(true, QString());
        MessageBoxes::Request request;
        request.icon = MessageBoxes::Question;
        request.title = QCoreApplication::applicationName();
        request.text = QObject::tr("The default configuration has been changed. Would you like to load it "
                                   "instead of the current configuration?");
        request.buttons = QStringList{QObject::tr("Yes"), QObject::tr("No"), QObject::tr("Cancel")};
        request.defaultButton = 0;
        request.escapeButton = -1;
        const int answer = MessageBoxes::show(request);
        if (answer == 0) {
            // Yes drops the user's installation project along with the loaded configuration, so
            // that the old one is not kept in use.
            gui->setInstallConfigFileName(QString());
            Settings::clearConfiguration();
        } else if (answer != 1) {
            // Every answer but Yes (0) and No (1) ends the start. Nothing is recorded, so the next
            // start asks again.
            return false;
        }
    }
    // A run with a temporary project leaves the record alone, so a changed default is still asked
    // about at a later start without one.
    if (tempSet)
        return true;
    // Reached after No as well: the default counts as seen, and the question returns only when its
    // id or version changes again.
    gui->setLastDefConfigId(defaultId);
    gui->setLastDefConfigVersion(defaultVersion);
    return true;
}
