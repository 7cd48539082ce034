// Rules of the gadget's command line. The input is the working folder of a second start
// and then its arguments, one a line (the program first); "$R" stands for a folder that
// holds a few projects and folders, which is also the current folder, so that relative
// and absolute arguments name existing files. Any argument list is read without harm and
// read the same way twice; only the five switch texts, in any ASCII case, are switches;
// the last existing argument wins; every project path and folder given back is absolute
// and exists; and a request made absolute by the second start names the same project in
// the running instance, whatever its working folder.

#include "FuzzCheck.h"

#include "gadget/app/CommandLine.h"
#include "log/Logger.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

using Kelvora::DeviceControl::CommandLine;
using Kelvora::Log::Logger;

namespace {

QString fixture()
{
    static const QString root = [] {
        QString base = qEnvironmentVariable("SENTREL_ROOT");
        if (base.isEmpty())
            base = QDir::tempPath();
        const QString path = QDir(base).absoluteFilePath(QStringLiteral("command-line-fuzz"));
        QDir dir(path);
        for (const QString &folder : {QStringLiteral("one"), QStringLiteral("two/deep"), QStringLiteral("empty"),
                                      QStringLiteral("dé mo")})
            dir.mkpath(folder);
        for (const QString &file : {QStringLiteral("a.sxprj"), QStringLiteral("one/b.sxprj"),
                                    QStringLiteral("one/Demo.sxprj"), QStringLiteral("two/deep/c.sxprj"),
                                    QStringLiteral("dé mo/été.sxprj"), QStringLiteral("-x")}) {
            QFile f(dir.filePath(file));
            if (!f.exists() && f.open(QIODevice::WriteOnly))
                f.write("x");
        }
        return QDir(path).canonicalPath();
    }();
    return root;
}

// A switch as the gadget's users may type it: one of its texts, ASCII letters in any case.
int switchOf(const QString &argument)
{
    const QStringList texts{Logger::SILENT_ARG, Logger::ERRORS_ARG, Logger::ERRORS_WARNINGS_ARG,
                            Logger::VERBOSE_ARG, CommandLine::NO_SERVER_SWITCH};
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        if (argument.size() != text.size())
            continue;
        bool same = true;
        for (int c = 0; c < text.size() && same; ++c) {
            const QChar a = argument.at(c);
            same = a == text.at(c) || (a.unicode() < 128 && QChar(a.unicode() | 0x20) == text.at(c)
                                       && a.isLetter());
        }
        if (same)
            return i;
    }
    return -1;
}

QString describe(const QStringList &arguments, const QString &workingDirectory)
{
    return QStringLiteral("[") + workingDirectory + QStringLiteral("] ") + arguments.join(QStringLiteral(" | "));
}

bool sameResult(const CommandLine &a, const CommandLine &b)
{
    return a.noServer() == b.noServer() && a.logMode() == b.logMode() && a.projectPath() == b.projectPath()
            && a.lastFolders() == b.lastFolders() && a.ignoredArguments() == b.ignoredArguments();
}

bool absoluteExisting(const QString &path)
{
    const QFileInfo info(path);
    return QDir::isAbsolutePath(path) && info.exists();
}

} // namespace

namespace {

// The current folder is the fixture's while one input runs: libFuzzer reads its inputs
// relative to the folder it was started in.
class InFolder
{
public:
    explicit InFolder(const QString &folder)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~InFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

} // namespace

void checkFuzzInput(const QByteArray &input)
{
    const QString root = fixture();
    const InFolder current(root);
    QStringList lines = QString::fromUtf8(input).replace(QStringLiteral("$R"), root).split(QLatin1Char('\n'));
    const QString workingDirectory = lines.takeFirst();
    const QStringList &arguments = lines;
    const QString text = describe(arguments, workingDirectory);

    const CommandLine result = CommandLine::parse(arguments);
    if (!sameResult(result, CommandLine::parse(arguments)))
        fuzzCheckFailed("read twice, not the same", text);

    // Switches: only the known texts, and the last log switch sets the mode.
    bool noServer = false;
    int logMode = 1;
    QString projectPath;
    QStringList lastFolders;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const int kind = switchOf(argument);
        if (CommandLine::isKnownSwitch(argument) != (kind >= 0))
            fuzzCheckFailed("switch not a known switch text, or the other way round", argument);
        if (kind == 4)
            noServer = true;
        else if (kind >= 0)
            logMode = kind;
        else if (i > 0 && !argument.isEmpty() && QFileInfo::exists(argument)) {
            projectPath = QFileInfo(argument).absoluteFilePath();
            if (QFileInfo(argument).fileName() != Kelvora::Utilities::PathProvider::DEMO_PROJECT_FILENAME)
                lastFolders.append(QFileInfo(argument).absolutePath());
        }
    }
    if (result.noServer() != noServer)
        fuzzCheckFailed("no-server switch misread", text);
    if (result.logMode() != logMode)
        fuzzCheckFailed("log switch misread", text);
    if (result.projectPath() != projectPath)
        fuzzCheckFailed("not the last existing argument as project path", text + QStringLiteral(" -> ") + result.projectPath());
    if (!result.projectPath().isEmpty() && !absoluteExisting(result.projectPath()))
        fuzzCheckFailed("project path not absolute", result.projectPath());
    if (result.lastFolders() != lastFolders)
        fuzzCheckFailed("last folders misread", text + QStringLiteral(" -> ") + result.lastFolders().join(QLatin1Char('|')));
    for (const QString &folder : result.lastFolders()) {
        if (!absoluteExisting(folder) || !QFileInfo(folder).isDir())
            fuzzCheckFailed("last folder not an absolute folder", folder);
    }

    // The second start's request, as the running instance reads it.
    const QString requested = CommandLine::projectPathFromRequest(arguments, workingDirectory);
    if (requested != CommandLine::projectPathFromRequest(arguments, workingDirectory))
        fuzzCheckFailed("request read twice, not the same", text);
    if (!requested.isEmpty() && (!absoluteExisting(requested) || !QFileInfo(requested).isFile()))
        fuzzCheckFailed("requested project path not an absolute file", text + QStringLiteral(" -> ") + requested);
    QString lastFile;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (switchOf(argument) >= 0 || argument.isEmpty())
            continue;
        QFileInfo info(argument);
        if (info.isRelative() && !workingDirectory.isEmpty())
            info = QFileInfo(QDir(workingDirectory), argument);
        if (info.isFile())
            lastFile = info.absoluteFilePath();
    }
    if (requested != lastFile)
        fuzzCheckFailed("not the last existing file as requested project", text + QStringLiteral(" -> ") + requested);

    const QStringList absolute = CommandLine::absoluteArguments(arguments, workingDirectory);
    if (absolute.size() != arguments.size() || (!arguments.isEmpty() && absolute.first() != arguments.first()))
        fuzzCheckFailed("arguments made absolute lost or changed the program", text);
    // An argument that names nothing stays as it is; one that climbs out of the empty
    // folder could name something there.
    const QString elsewhere = root + QStringLiteral("/empty");
    if (!arguments.join(QLatin1Char('\n')).contains(QStringLiteral("..")) && CommandLine::projectPathFromRequest(absolute, elsewhere) != requested)
        fuzzCheckFailed("request made absolute names another project", text);
}
