/*
 * Logs records through Logger and checks what arrives at a sink and in the log file. The sink
 * installed by initTestCase() appends each record it is given to m_lines, and init() empties that
 * list before each test, so a test sees only its own records. Mode, file and sink are static
 * Logger state that outlives a test, which is why a test that logs calls initialize() first. One
 * Logger object makes one record, complete when the object is destroyed, so the checks stand after
 * the statement or block that holds it.
 */
#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <vector>

using Kelvora::Log::Logger;

// One record as the sink received it: text is the joined message alone, line the same message with
// time stamp and severity letter in front.
struct Captured
{
    int severity;
    QString text;
    QString line;
};

class tst_Logger : public QObject
{
    Q_OBJECT

private:
    // Filled by the sink on whichever thread logs. The vector has no lock of its own, so threads()
    // depends on Logger calling the sink for one record at a time.
    std::vector<Captured> m_lines;

private slots:
    void initTestCase()
    {
        QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
        Logger::setStandardErrorEnabled(false);
        Logger::setSink([this](int severity, const QString &text, const QString &line) {
            m_lines.push_back({severity, text, line});
        });
    }
    void cleanupTestCase()
    {
        // The sink captures this, so it has to be removed before the test object goes away.
        Logger::setSink({});
        Logger::close();
    }
    void init() { m_lines.clear(); }

    void lineFormat()
    {
        Logger::initialize(Logger::ModeVerbose, QString());
        {
            Logger(2) << "bool Foo::bar(int)" << ": no current configuration!" << 42 << true;
        }
        QCOMPARE(m_lines.size(), size_t(1));
        QCOMPARE(m_lines[0].severity, 2);
        // Four pieces give three joining spaces; the number and the bool are written out as text.
        QCOMPARE(m_lines[0].text, QStringLiteral("bool Foo::bar(int) : no current configuration! 42 true"));
        // The time differs on each run, so only its shape is matched, followed by E, the letter of
        // severity 2.
        const QRegularExpression format(
                QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} E bool Foo::bar)"));
        QVERIFY2(format.match(m_lines[0].line).hasMatch(), qPrintable(m_lines[0].line));
        QCOMPARE(Logger::formatLine(QStringLiteral("T"), 0, QStringLiteral("x")), QStringLiteral("T I x"));
        QCOMPARE(Logger::formatLine(QStringLiteral("T"), 1, QStringLiteral("x")), QStringLiteral("T W x"));
    }

    // A name read from a file may be megabytes long: one line copies a bounded part.
    void longLinesAreCut_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<int>("leftOut");
        const int max = int(Logger::MAX_LINE_LENGTH);
        QTest::newRow("at the bound") << QStringList{QString(max, QLatin1Char('a'))} << 0;
        QTest::newRow("one huge piece") << QStringList{QString(max + 100, QLatin1Char('a'))} << 100;
        // "Gateway" and the joining space take 8 characters, so max - 8 of the second piece fit
        // and 4 * max + 8 are left out.
        QTest::newRow("a huge piece after a short one")
                << QStringList{QStringLiteral("Gateway"), QString(5 * max, QLatin1Char('g'))}
                << 5 * max - (max - 8);
        // The bound is already reached, so "bc" and "d" count 2 + 1 = 3; the spaces that would
        // have joined them are not counted.
        QTest::newRow("pieces after the bound")
                << QStringList{QString(max, QLatin1Char('a')), QStringLiteral("bc"), QStringLiteral("d")}
                << 3;
    }

    void longLinesAreCut()
    {
        QFETCH(QStringList, pieces);
        QFETCH(int, leftOut);
        Logger::initialize(Logger::ModeVerbose, QString());
        {
            // A named object lets the loop add pieces to one record, which goes out at the closing
            // brace.
            Logger line(2);
            for (const QString &piece : pieces)
                line << piece;
        }
        QCOMPARE(m_lines.size(), size_t(1));
        const QString &text = m_lines[0].text;
        const QString note = QStringLiteral(" [... %1 more characters left out]").arg(leftOut);
        if (leftOut == 0) {
            QCOMPARE(text, pieces.join(QLatin1Char(' ')));
        } else {
            QVERIFY2(text.endsWith(note), qPrintable(text.right(80)));
            // The bound applies to the kept text alone; the note comes on top of it.
            QCOMPARE(text.size() - note.size(), Logger::MAX_LINE_LENGTH);
            QVERIFY(pieces.join(QLatin1Char(' ')).startsWith(text.left(text.size() - note.size())));
        }
    }

    // The written column lists the severities that pass, in the order levels() logs them, so a
    // missing, extra or reordered record fails the comparison.
    void levels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("written");
        QTest::newRow("silent") << int(Logger::ModeSilent) << QList<int>{};
        QTest::newRow("errors") << int(Logger::ModeErrors) << QList<int>{2};
        QTest::newRow("warnings") << int(Logger::ModeErrorsWarnings) << QList<int>{1, 2};
        QTest::newRow("verbose") << int(Logger::ModeVerbose) << QList<int>{0, 1, 2};
    }
    void levels()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, written);
        Logger::initialize(Logger::Mode(mode), QString());
        for (int severity = 0; severity <= 2; ++severity)
            Logger(severity) << "record" << severity;
        QList<int> seen;
        for (const Captured &c : m_lines)
            seen << c.severity;
        QCOMPARE(seen, written);
    }

    // The numbers 0 to 3 also pin the values of Logger::Mode. The -1 of the last row is never
    // compared, as that argument is no switch.
    void switches_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("isSwitch");
        QTest::addColumn<int>("mode");
        QTest::newRow("silent") << Logger::SILENT_ARG << true << 0;
        QTest::newRow("errors") << Logger::ERRORS_ARG << true << 1;
        QTest::newRow("warnings") << Logger::ERRORS_WARNINGS_ARG << true << 2;
        QTest::newRow("verbose") << Logger::VERBOSE_ARG << true << 3;
        QTest::newRow("other") << QStringLiteral("/noserver") << false << -1;
    }
    void switches()
    {
        QFETCH(QString, argument);
        QFETCH(bool, isSwitch);
        QFETCH(int, mode);
        QCOMPARE(argument, argument.toLower());
        Logger::Mode found = Logger::ModeErrors;
        QCOMPARE(Logger::modeFromArgument(argument, &found), isSwitch);
        if (isSwitch)
            QCOMPARE(int(found), mode);
    }

    void fileUnderStateFolder()
    {
        Logger::initialize(Logger::ModeErrorsWarnings, QStringLiteral("LoggerTest"));
        // Taken before close(), which leaves logFilePath() empty.
        const QString path = Logger::logFilePath();
        QCOMPARE(path, qEnvironmentVariable("SENTREL_ROOT") + QStringLiteral("/state/LoggerTest/LoggerTest.log"));
        Logger(1) << "first";
        // Severity 0 is below this mode; the count of 3 further down would be 4 if it reached the
        // file.
        Logger(0) << "filtered";
        Logger(2) << "second";
        Logger::close();
        QVERIFY(Logger::logFilePath().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last newline
        QVERIFY(lines[0].endsWith(" W first"));
        QVERIFY(lines[1].endsWith(" E second"));
        // After close, records still reach the sink and standard error.
        Logger(2) << "after close";
        QCOMPARE(m_lines.back().text, QStringLiteral("after close"));
    }

    // 8 threads log 200 records each, so 1600 must arrive, none lost. The check of the beginning
    // catches records whose pieces got mixed.
    void threads()
    {
        Logger::initialize(Logger::ModeVerbose, QString());
        constexpr int threadCount = 8;
        constexpr int perThread = 200;
        std::vector<QThread *> threads;
        for (int t = 0; t < threadCount; ++t) {
            // t is captured by value, because the loop changes it while the thread runs.
            threads.push_back(QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    Logger(0) << "thread" << t << "record" << i;
            }));
            threads.back()->start();
        }
        for (QThread *thread : threads) {
            // A QThread may be deleted only after it has finished, and m_lines may be read only
            // once no thread logs any more.
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        QCOMPARE(m_lines.size(), size_t(threadCount * perThread));
        for (const Captured &c : m_lines)
            QVERIFY(c.text.startsWith(QStringLiteral("thread ")));
    }
};

QTEST_GUILESS_MAIN(tst_Logger)
#include "tst_Logger.moc"
