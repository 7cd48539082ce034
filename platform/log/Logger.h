#pragma once

#include <QString>
#include <QStringList>
#include <QByteArray>

#include <functional>

namespace Kelvora {
namespace Log {

/*
 * One log record. Texts and numbers are streamed into it; it writes exactly one
 * line when it is destroyed, if its severity passes the level chosen at start-up:
 *
 *     Logger(2) << "bool Foo::bar(int)" << ": no current configuration!";
 *
 * Severities: 0 progress and bus traffic, 1 warning, 2 error and internal misuse.
 * Modes (from the command line): 0 silent, 1 errors (default), 2 errors and warnings,
 * 3 verbose (everything).
 *
 * Lines go to standard error and to "<state folder>/<application>/<application>.log".
 * Writing is thread-safe. A record whose severity is filtered out costs almost nothing.
 *
 * One line holds at most MAX_LINE_LENGTH characters of streamed text: a longer record
 * (a name read from a file can be megabytes long) is cut there and ends with a note of
 * how many characters were left out.
 */
class Logger
{
public:
    enum Mode {
        ModeSilent = 0,
        ModeErrors = 1,
        ModeErrorsWarnings = 2,
        ModeVerbose = 3
    };

    enum Severity {
        SeverityInfo = 0,
        SeverityWarning = 1,
        SeverityError = 2
    };

    // Command-line switches choosing the mode; compared with lower-cased arguments.
    static const QString SILENT_ARG;
    static const QString ERRORS_ARG;
    static const QString ERRORS_WARNINGS_ARG;
    static const QString VERBOSE_ARG;

    static constexpr qsizetype MAX_LINE_LENGTH = 4096;

    // Receives every line that passes the level: severity, the streamed text and the
    // whole formatted line. Meant for tests.
    using Sink = std::function<void(int severity, const QString &text, const QString &line)>;

    explicit Logger(int severity);
    ~Logger();

    Logger(const Logger &) = delete;
    Logger &operator=(const Logger &) = delete;

    Logger &operator<<(const QString &text);
    Logger &operator<<(QStringView text);
    Logger &operator<<(const char *text);
    Logger &operator<<(const QByteArray &text);
    Logger &operator<<(const QStringList &texts);
    Logger &operator<<(QChar c);
    Logger &operator<<(char c);
    Logger &operator<<(bool value);
    Logger &operator<<(int value);
    Logger &operator<<(unsigned int value);
    Logger &operator<<(long value);
    Logger &operator<<(unsigned long value);
    Logger &operator<<(long long value);
    Logger &operator<<(unsigned long long value);
    Logger &operator<<(double value);
    Logger &operator<<(const void *pointer);

    // Opens the log of the program. May be called again to change the mode or the file.
    static void initialize(Mode mode, const QString &applicationName);
    // Flushes and closes the log file; later records go to standard error only.
    static void close();

    static Mode mode();
    static bool isEnabled(int severity);
    static QString logFilePath();

    // Maps a lower-cased command-line argument to a mode; false when it is no log switch.
    static bool modeFromArgument(const QString &argument, Mode *mode);

    static void setSink(Sink sink);
    static void setStandardErrorEnabled(bool enabled);

    // "2026-12-18T23:50:01.123 E text": ISO date and time with milliseconds, one letter
    // for the severity (I, W, E), the text.
    static QString formatLine(const QString &timestamp, int severity, const QString &text);

private:
    void append(const QString &text);

    QString m_text;
    qsizetype m_leftOut = 0;
    int m_severity;
    bool m_enabled;
};

} // namespace Log
} // namespace Kelvora
