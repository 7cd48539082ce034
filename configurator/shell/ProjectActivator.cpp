/*
 * Puts a working copy of the configuration in place as the active file. activate() prepares the
 * file modes, then copies either within this process or, when the target folder is not writable,
 * through a privilege tool that runs three commands. Both routes write to a hidden temporary name
 * beside the active file and rename it over, so a reader finds either the old content or the
 * complete new one. Success also requires that the active file then reads back with the expected
 * id and version. The tool list, the password source and the writable test can be replaced by
 * process-wide overrides.
 */
#include "configurator/shell/ProjectActivator.h"

#include "devices/Serialization/XmlSerializer.h"
#include "log/Logger.h"
#include "utilities/KeyboardHandBack.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>

#include <cstdio>

using Kelvora::Log::Logger;
using Kelvora::Utilities::ToolExecuteInfo;

namespace Kelvora {
namespace Configurator {

const QString ProjectActivator::POLICYKIT = QStringLiteral("pkexec");
const QString ProjectActivator::GKSU = QStringLiteral("gksu");
const QString ProjectActivator::KDESU = QStringLiteral("kdesu");
const QString ProjectActivator::SU = QStringLiteral("su");
const QString ProjectActivator::TOOLS_FOLDER_PATH = QStringLiteral("/usr/bin/");

namespace {

// Prefix of the failure lines that run() logs. It is a plain literal, so moving or renaming
// functions leaves the logged text as it is.
const char *const EXECUTE_SIGNATURE =
        "static bool Kelvora::Configurator::MainWindow::executeCommands(const QString&, const QString&)";
// A privilege tool waits for the administrator to type a password; past this it is ended.
constexpr int TOOL_TIMEOUT_MS = 5 * 60 * 1000;

// A static inside the function is created on first use, so the setters do not depend on the
// start-up order of globals. An empty list means the built-in tools.
QList<ProjectActivator::PrivilegeTool> &toolOverride()
{
    static QList<ProjectActivator::PrivilegeTool> tools;
    return tools;
}

ProjectActivator::PasswordProvider &passwordOverride()
{
    static ProjectActivator::PasswordProvider provider;
    return provider;
}

ProjectActivator::WritableCheck &writableOverride()
{
    static ProjectActivator::WritableCheck check;
    return check;
}

// An empty result stands for a cancelled dialog and for an empty entry alike; copyWithPrivileges()
// gives up on both.
QString askPassword()
{
    if (passwordOverride())
        return passwordOverride()();
    bool ok = false;
    const Utilities::KeyboardHandBack handBack(QApplication::activeWindow());
    const QString password = QInputDialog::getText(
            QApplication::activeWindow(),
            ProjectActivator::tr("Authenticate as superuser/root/administrator user"),
            ProjectActivator::tr("Password:"), QLineEdit::Password, QString(), &ok);
    return ok ? password : QString();
}

// The progress texts stay in the language of their first use.
const QString &createConfigFolderMessage()
{
    static const QString text = ProjectActivator::tr("Creating path for the default configuration ...");
    return text;
}

const QString &copyConfigFileMessage()
{
    static const QString text = ProjectActivator::tr("Copying the default configuration ...");
    return text;
}

// Mode 0644, given to the working copy and to the temporary copy of the direct route.
constexpr QFile::Permissions ACTIVE_PERMISSIONS =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// QFile::rename() refuses an existing target, while the POSIX call replaces it in one step. Both
// names must lie on the same file system.
bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The nearest folder on the way to path that exists.
QString existingAncestor(QString path)
{
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).absolutePath();
        // The root is its own parent, so this ends the loop there. With only /etc present,
        // /etc/a/b goes to /etc/a and then to /etc.
        if (parent == path)
            break;
        path = parent;
    }
    return path;
}

} // namespace

// Paths become absolute here, so a later change of the current directory, or a tool that starts
// elsewhere, does not alter their meaning.
ProjectActivator::ProjectActivator(const QString &workingCopy, const QString &activeFile)
    : m_workingCopy(QFileInfo(workingCopy).absoluteFilePath()),
      m_activeFile(QFileInfo(activeFile).absoluteFilePath())
{
}

// Staying in the active file's folder keeps the final rename within one file system. Example:
// /etc/x/a.xml gives /etc/x/.a.xml.new.
QString ProjectActivator::temporaryName(const QString &activeFile)
{
    const QFileInfo info(activeFile);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".new");
}

// Within single quotes a shell interprets nothing, so only the quote itself needs care: close, add
// an escaped quote, reopen. Example: it's becomes 'it'\''s'.
QString ProjectActivator::shellQuoted(const QString &word)
{
    QString result = word;
    result.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + result + QLatin1Char('\'');
}

QString ProjectActivator::shellCommand(const ToolExecuteInfo &step)
{
    QStringList words{shellQuoted(step.program())};
    for (const QString &argument : step.arguments())
        words.append(shellQuoted(argument));
    return words.join(QLatin1Char(' '));
}

// The order is the preference: copyWithPrivileges() takes the first tool whose file exists. An
// override replaces the whole list, and setting an empty one brings these defaults back.
QList<ProjectActivator::PrivilegeTool> ProjectActivator::privilegeTools()
{
    if (!toolOverride().isEmpty())
        return toolOverride();
    return {{PolicyKit, TOOLS_FOLDER_PATH + POLICYKIT},
            {Gksu, TOOLS_FOLDER_PATH + GKSU},
            {Kdesu, TOOLS_FOLDER_PATH + KDESU},
            {Su, QStringLiteral("/bin/") + SU}};
}

void ProjectActivator::setPrivilegeTools(const QList<PrivilegeTool> &tools)
{
    toolOverride() = tools;
}

void ProjectActivator::setPasswordProvider(const PasswordProvider &provider)
{
    passwordOverride() = provider;
}

void ProjectActivator::setWritableCheck(const WritableCheck &check)
{
    writableOverride() = check;
}

// The folder may not exist yet, so the test falls on the nearest existing ancestor, where its
// creation would begin.
bool ProjectActivator::isFolderWritable(const QString &folder)
{
    if (writableOverride())
        return writableOverride()(folder);
    return QFileInfo(existingAncestor(folder)).isWritable();
}

// The order matters: folder, copy, rename. "-T" makes mv treat the target as a file name, so a
// directory of that name causes an error instead of receiving the file. copyWithPrivileges() pairs
// these steps with its failure texts by index, so a new step needs a text at the same position.
QList<ToolExecuteInfo> ProjectActivator::privilegedSteps() const
{
    const QString temporary = temporaryName(m_activeFile);
    // The first arguments ("-p", "-f") are what the installed polkit actions match.
    return {ToolExecuteInfo(QStringLiteral("/bin/mkdir"),
                            {QStringLiteral("-p"), QStringLiteral("--"), QFileInfo(m_activeFile).absolutePath()}),
            ToolExecuteInfo(QStringLiteral("/bin/cp"),
                            {QStringLiteral("-f"), QStringLiteral("--"), m_workingCopy, temporary}),
            ToolExecuteInfo(QStringLiteral("/bin/mv"),
                            {QStringLiteral("-f"), QStringLiteral("-T"), QStringLiteral("--"), temporary, m_activeFile})};
}

bool ProjectActivator::activate(const QUuid &id, int version)
{
    m_usedPrivilegeTool = false;
    if (!QFileInfo(m_workingCopy).isFile())
        return false;
    // The working copy sits in a folder of the user's own; a root copy takes over its mode,
    // and the gadget of every user reads the active file.
    QFile::setPermissions(QFileInfo(m_workingCopy).absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(m_workingCopy, ACTIVE_PERMISSIONS);

    const QString folder = QFileInfo(m_activeFile).absolutePath();
    bool copied;
    if (isFolderWritable(folder)) {
        copied = copyDirectly();
    } else {
        // Set before the attempt, so it stays true when the password entry is cancelled or a tool
        // fails.
        m_usedPrivilegeTool = true;
        copied = copyWithPrivileges();
    }
    if (!copied)
        return false;
    // The file has already been replaced here, so a false result from this point does not mean
    // that the former configuration is still active.
    if (!readsBack(id, version)) {
        Logger(Logger::SeverityError) << "Activation: the active configuration does not read back as"
                                      << id.toString() << version;
        return false;
    }
    return true;
}

bool ProjectActivator::copyDirectly()
{
    const QString folder = QFileInfo(m_activeFile).absolutePath();
    const QString temporary = temporaryName(m_activeFile);
    if (!QDir().mkpath(folder))
        return false;
    // QFile::copy() does not overwrite, so a temporary file left by an earlier attempt would make
    // it fail.
    QFile::remove(temporary);
    if (!QFile::copy(m_workingCopy, temporary)) {
        QFile::remove(temporary);
        return false;
    }
    // The mode is set before the rename, so the file never appears under its active name with
    // other permissions.
    if (!QFile::setPermissions(temporary, ACTIVE_PERMISSIONS) || !renameOver(temporary, m_activeFile)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// PolicyKit receives the program and its arguments as separate words; the other kinds receive one
// quoted command string for a shell. Index 0 shows the folder message, 1 and 2 the copy message.
QStringList ProjectActivator::toolArguments(const PrivilegeTool &tool, const ToolExecuteInfo &step,
                                            int index) const
{
    const QString &message = index == 0 ? createConfigFolderMessage() : copyConfigFileMessage();
    switch (tool.kind) {
    case PolicyKit:
        return QStringList{step.program()} + step.arguments();
    case Gksu:
        return {QStringLiteral("-D"), message, shellCommand(step)};
    case Kdesu:
        return {QStringLiteral("--caption"), QApplication::applicationName() + QStringLiteral(": ") + message,
                QStringLiteral("-d"), QStringLiteral("-c"), shellCommand(step)};
    case Su:
        break;
    }
    return {QStringLiteral("-c"), shellCommand(step)};
}

bool ProjectActivator::copyWithPrivileges()
{
    const QList<PrivilegeTool> tools = privilegeTools();
    const PrivilegeTool *chosen = nullptr;
    for (const PrivilegeTool &tool : tools) {
        if (QDir::isAbsolutePath(tool.program) && QFileInfo(tool.program).isFile()) {
            // Points into the local list, which must stay alive and unchanged while chosen is
            // used.
            chosen = &tool;
            break;
        }
    }
    if (!chosen) {
        Logger(Logger::SeverityWarning) << "Activation: no privilege tool found";
        return false;
    }
    QByteArray input;
    // Only Su gets its password through standard input, ended by a newline. It is asked for once
    // and sent again for each step.
    if (chosen->kind == Su) {
        QString password = askPassword();
        if (password.isEmpty())
            return false;
        input = password.toUtf8() + '\n';
        password.fill(QLatin1Char(' '));
        password.clear();
    }
    const QStringList failures{
            QStringLiteral("Failed to create path for the default configuration."),
            QStringLiteral("Failed to copy the new default configuration to the standard default configuration location."),
            QStringLiteral("Failed to copy the new default configuration to the standard default configuration location.")};
    const QList<ToolExecuteInfo> steps = privilegedSteps();
    bool ok = true;
    // Stops at the first failure, so the rename never follows a failed copy.
    for (int i = 0; i < steps.size() && ok; ++i)
        ok = run(chosen->program, toolArguments(*chosen, steps.at(i), i), input, failures.at(i));
    input.fill('\0');
    if (!ok && QFileInfo::exists(temporaryName(m_activeFile))) {
        // A temporary copy left behind is harmless (the next activation overwrites it);
        // the active file itself was never touched.
        Logger(Logger::SeverityInfo) << "Activation: a temporary copy was left in" << QFileInfo(m_activeFile).absolutePath();
    }
    return ok;
}

// Blocks the caller until the program ends or the time limit passes, and succeeds only on a normal
// exit with code 0.
bool ProjectActivator::run(const QString &program, const QStringList &arguments,
                           const QByteArray &input, const QString &failure)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        Logger(Logger::SeverityWarning) << EXECUTE_SIGNATURE << failure;
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    // Pending input is still written before the channel closes; the program then sees end of input
    // instead of waiting for more.
    process.closeWriteChannel();
    if (!process.waitForFinished(TOOL_TIMEOUT_MS)) {
        process.kill();
        process.waitForFinished();
        Logger(Logger::SeverityWarning) << EXECUTE_SIGNATURE << failure;
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        Logger(Logger::SeverityWarning) << EXECUTE_SIGNATURE << failure;
        return false;
    }
    return true;
}

// Both values must match: if version 5 was activated and the file still holds version 4 of the
// same id, the result is false.
bool ProjectActivator::readsBack(const QUuid &id, int version) const
{
    QUuid activeId;
    int activeVersion = -1;
    if (!Devices::Serialization::XmlSerializer::readIdVersion(m_activeFile, activeId, activeVersion))
        return false;
    return activeId == id && activeVersion == version;
}

} // namespace Configurator
} // namespace Kelvora
