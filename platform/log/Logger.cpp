/*
 * Builds a log record from streamed pieces and writes it out when the record is destroyed. The
 * constructor settles once whether the record counts, the stream operators turn values into text
 * for append(), and the destructor formats the line for standard error, the open file and the
 * sink. Records share one LogState behind a mutex, while the mode is a separate atomic, so
 * filtered records take no lock. Until initialize() opens a file, lines go to standard error and
 * the sink alone.
 */
#include "Logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <atomic>
#include <cstdio>

namespace Kelvora {
namespace Log {

const QString Logger::SILENT_ARG = QStringLiteral("/silent");
const QString Logger::ERRORS_ARG = QStringLiteral("/errors");
const QString Logger::ERRORS_WARNINGS_ARG = QStringLiteral("/warnings");
const QString Logger::VERBOSE_ARG = QStringLiteral("/verbose");

namespace {

struct LogState
{
    // Guards the members below; hold it to read or change them.
    QMutex mutex;
    QFile file;
    Logger::Sink sink;
    bool standardError = true;
};

LogState &state()
{
    // Built on first use, so a record made while other static objects are still being constructed
    // finds it ready.
    static LogState s;
    return s;
}

std::atomic<int> s_mode{Logger::ModeErrors};

// Lowest severity written in each mode; silent writes nothing.
int thresholdFor(int mode)
{
    switch (mode) {
    case Logger::ModeSilent:
        // One above SeverityError, so none of the declared severities passes.
        return 3;
    case Logger::ModeErrors:
        return Logger::SeverityError;
    case Logger::ModeErrorsWarnings:
        return Logger::SeverityWarning;
    default:
        return Logger::SeverityInfo;
    }
}

// The first variable that is set and not empty wins: SENTREL_ROOT=/tmp/r gives /tmp/r/state, while
// XDG_STATE_HOME is taken as it stands.
QString stateFolder()
{
    const QString root = qEnvironmentVariable("SENTREL_ROOT");
    if (!root.isEmpty())
        return root + QStringLiteral("/state");
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace

// The decision is kept for the record's whole life, so a mode change while it is being filled
// cannot leave it half written.
Logger::Logger(int severity)
    : m_severity(severity), m_enabled(isEnabled(severity))
{
}

Logger::~Logger()
{
    if (!m_enabled)
        return;
    // The time is that of writing, not of construction. It is taken before the lock, so lines of
    // two threads may land slightly out of time order.
    const QString timestamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    // Added past append(), so the note itself is not cut and the line may exceed MAX_LINE_LENGTH
    // by its length.
    if (m_leftOut > 0)
        m_text += QStringLiteral(" [... %1 more characters left out]").arg(m_leftOut);
    const QString line = formatLine(timestamp, m_severity, m_text);
    const QByteArray bytes = line.toUtf8() + '\n';

    LogState &s = state();
    QMutexLocker locker(&s.mutex);
    if (s.standardError) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    }
    if (s.file.isOpen()) {
        s.file.write(bytes);
        // Flushed per record so that the line has left the program's buffer even if the program
        // crashes next.
        s.file.flush();
    }
    // The sink runs with the mutex held, and the mutex is not recursive: a sink that logs an
    // enabled record or calls setSink() would deadlock.
    if (s.sink)
        s.sink(m_severity, m_text, line);
}

void Logger::append(const QString &text)
{
    if (!m_enabled)
        return;
    // Pieces are joined by one space, which counts towards the limit: with 4090 characters held
    // and 10 arriving, room is 4096 - 4090 - 1 = 5, so 5 are added and 5 counted as left out.
    const qsizetype separator = m_text.isEmpty() ? 0 : 1;
    const qsizetype room = MAX_LINE_LENGTH - m_text.size() - separator;
    if (room < text.size()) {
        // room can be -1 when the text is exactly full; taking it as 0 keeps the count from
        // exceeding the piece's own length.
        m_leftOut += text.size() - qMax<qsizetype>(room, 0);
        if (room <= 0)
            return;
    }
    if (separator)
        m_text += QLatin1Char(' ');
    m_text += room < text.size() ? text.left(room) : text;
}

Logger &Logger::operator<<(const QString &text)
{
    append(text);
    return *this;
}

Logger &Logger::operator<<(QStringView text)
{
    // Testing m_enabled here as well as in append() saves the conversion for a filtered record;
    // the overloads below do the same.
    if (m_enabled)
        append(text.toString());
    return *this;
}

Logger &Logger::operator<<(const char *text)
{
    if (m_enabled)
        append(QString::fromUtf8(text));
    return *this;
}

Logger &Logger::operator<<(const QByteArray &text)
{
    if (m_enabled)
        append(QString::fromUtf8(text));
    return *this;
}

Logger &Logger::operator<<(const QStringList &texts)
{
    // A list becomes one piece, such as (a, b), and an empty list reads ().
    if (m_enabled)
        append(QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')'));
    return *this;
}

Logger &Logger::operator<<(QChar c)
{
    if (m_enabled)
        append(QString(c));
    return *this;
}

Logger &Logger::operator<<(char c)
{
    // A single char is read as Latin-1, unlike the char strings above, which are read as UTF-8.
    if (m_enabled)
        append(QString(QLatin1Char(c)));
    return *this;
}

Logger &Logger::operator<<(bool value)
{
    if (m_enabled)
        append(value ? QStringLiteral("true") : QStringLiteral("false"));
    return *this;
}

Logger &Logger::operator<<(int value)
{
    if (m_enabled)
        append(QString::number(value));
    return *this;
}

Logger &Logger::operator<<(unsigned int value)
{
    if (m_enabled)
        append(QString::number(value));
    return *this;
}

Logger &Logger::operator<<(long value)
{
    if (m_enabled)
        append(QString::number(value));
    return *this;
}

Logger &Logger::operator<<(unsigned long value)
{
    if (m_enabled)
        append(QString::number(value));
    return *this;
}

Logger &Logger::operator<<(long long value)
{
    if (m_enabled)
        append(QString::number(value));
    return *this;
}

Logger &Logger::operator<<(unsigned long long value)
{
    if (m_enabled)
        append(QString::number(value));
    return *this;
}

Logger &Logger::operator<<(double value)
{
    // Default formatting keeps six significant digits: 1234567.0 reads 1.23457e+06.
    if (m_enabled)
        append(QString::number(value));
    return *this;
}

Logger &Logger::operator<<(const void *pointer)
{
    // Without this overload other object pointers would convert to bool and read "true".
    if (m_enabled)
        append(QStringLiteral("0x") + QString::number(quintptr(pointer), 16));
    return *this;
}

void Logger::initialize(Mode mode, const QString &applicationName)
{
    // Set before anything can fail, so the new mode holds even when no file can be opened.
    s_mode.store(mode);
    LogState &s = state();
    QMutexLocker locker(&s.mutex);
    // QFile refuses a new name while open, so the old file is closed first; this also ends file
    // logging when the new mode is silent.
    if (s.file.isOpen())
        s.file.close();
    if (mode == ModeSilent || applicationName.isEmpty())
        return;
    const QString folder = stateFolder() + QLatin1Char('/') + applicationName;
    if (!QDir().mkpath(folder)) {
        // Written straight to stderr: a Logger record here would wait for the mutex this method
        // already holds.
        const QByteArray warning = "Logger: cannot create the log folder " + folder.toUtf8() + '\n';
        std::fwrite(warning.constData(), 1, size_t(warning.size()), stderr);
        return;
    }
    s.file.setFileName(folder + QLatin1Char('/') + applicationName + QStringLiteral(".log"));
    // Append keeps the lines of earlier runs.
    if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        const QByteArray warning = "Logger: cannot open the log file " + s.file.fileName().toUtf8()
                + ": " + s.file.errorString().toUtf8() + '\n';
        std::fwrite(warning.constData(), 1, size_t(warning.size()), stderr);
    }
}

void Logger::close()
{
    // Mode, sink and the standard error switch stay as they are; only the file goes, and
    // initialize() can open one again.
    LogState &s = state();
    QMutexLocker locker(&s.mutex);
    if (s.file.isOpen()) {
        s.file.flush();
        s.file.close();
    }
}

Logger::Mode Logger::mode()
{
    return Mode(s_mode.load());
}

bool Logger::isEnabled(int severity)
{
    // In ModeErrorsWarnings the threshold is 1, so severities 1 and 2 pass and 0 does not.
    return severity >= thresholdFor(s_mode.load());
}

QString Logger::logFilePath()
{
    LogState &s = state();
    QMutexLocker locker(&s.mutex);
    // Empty when no file is open, even though QFile still remembers the last name.
    return s.file.isOpen() ? s.file.fileName() : QString();
}

bool Logger::modeFromArgument(const QString &argument, Mode *mode)
{
    // The match is exact, so the caller lower-cases first. On false, *mode is left untouched; mode
    // may be null.
    Mode found;
    if (argument == SILENT_ARG)
        found = ModeSilent;
    else if (argument == ERRORS_ARG)
        found = ModeErrors;
    else if (argument == ERRORS_WARNINGS_ARG)
        found = ModeErrorsWarnings;
    else if (argument == VERBOSE_ARG)
        found = ModeVerbose;
    else
        return false;
    if (mode)
        *mode = found;
    return true;
}

void Logger::setSink(Sink sink)
{
    LogState &s = state();
    QMutexLocker locker(&s.mutex);
    // An empty Sink switches the reporting off.
    s.sink = std::move(sink);
}

void Logger::setStandardErrorEnabled(bool enabled)
{
    LogState &s = state();
    QMutexLocker locker(&s.mutex);
    s.standardError = enabled;
}

QString Logger::formatLine(const QString &timestamp, int severity, const QString &text)
{
    // Severities above SeverityError also read E, and those below SeverityWarning read I.
    QChar letter = QLatin1Char('I');
    if (severity == SeverityWarning)
        letter = QLatin1Char('W');
    else if (severity >= SeverityError)
        letter = QLatin1Char('E');
    return timestamp + QLatin1Char(' ') + letter + QLatin1Char(' ') + text;
}

} // namespace Log
} // namespace Kelvora
