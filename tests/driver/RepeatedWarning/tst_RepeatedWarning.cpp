#include "driver/Protocol.h"
#include "driver/RepeatedWarning.h"

#include "log/Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

using namespace Kelvora::QuorinDriver;
using Kelvora::Log::Logger;

namespace {

const int TIME_DIVISOR = 50;

struct Line
{
    qint64 amount;
    QString note;
};

} // namespace

class tst_RepeatedWarning : public QObject
{
    Q_OBJECT

private:
    QList<Line> m_lines;

    RepeatedWarning::Writer writer()
    {
        return [this](qint64 amount, const QString &note) { m_lines.append({ amount, note }); };
    }

    qint64 total() const
    {
        qint64 sum = 0;
        for (const Line &line : m_lines)
            sum += line.amount;
        return sum;
    }

private Q_SLOTS:
    void init()
    {
        Protocol::setTimeScaleForTesting(TIME_DIVISOR);
        Logger::initialize(Logger::ModeErrorsWarnings, QString());
        Logger::setStandardErrorEnabled(false);
        m_lines.clear();
    }

    void cleanup()
    {
        Protocol::setTimeScaleForTesting(1);
        Logger::initialize(Logger::ModeErrors, QString());
    }

    // A single occurrence is written at once, as it is.
    void singleOccurrenceWrittenAtOnce()
    {
        RepeatedWarning warning;
        warning.report(7, writer());
        QCOMPARE(m_lines.size(), 1);
        QCOMPARE(m_lines.first().amount, 7);
        QCOMPARE(m_lines.first().note, QString());
        QTest::qWait(3 * Protocol::scaledInterval(RepeatedWarning::INTERVAL));
        QCOMPARE(m_lines.size(), 1);
    }

    // A burst gives its first line at once, then at most one line an interval, whose
    // amounts add up to everything reported; a quiet interval ends the burst.
    void burstWrittenOnceAnInterval()
    {
        const qint64 interval = Protocol::scaledInterval(RepeatedWarning::INTERVAL);
        RepeatedWarning warning;
        QElapsedTimer clock;
        clock.start();
        qint64 reported = 0;
        qint64 occurrences = 0;
        while (clock.elapsed() < 10 * interval) {
            warning.report(3, writer());
            reported += 3;
            ++occurrences;
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(total(), reported);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(occurrences > 100);
        QVERIFY2(m_lines.size() <= elapsed / interval + 2,
                 qPrintable(QStringLiteral("%1 lines in %2 ms").arg(m_lines.size()).arg(elapsed)));
        QCOMPARE(m_lines.first().note, QString());
        for (int i = 1; i < m_lines.size(); ++i)
            QVERIFY2(m_lines.at(i).note.contains(QLatin1String("more read pass")),
                     qPrintable(m_lines.at(i).note));
        // After a quiet interval the next occurrence is written at once again.
        QTest::qWait(3 * interval);
        const int before = m_lines.size();
        warning.report(5, writer());
        QCOMPARE(m_lines.size(), before + 1);
        QCOMPARE(m_lines.last().amount, 5);
        QCOMPARE(m_lines.last().note, QString());
    }

    // What is still counted when the warning goes is written then.
    void destructionWritesWhatIsCounted()
    {
        auto warning = std::make_unique<RepeatedWarning>();
        warning->report(1, writer());
        warning->report(2, writer());
        warning->report(4, writer());
        QCOMPARE(m_lines.size(), 1);
        warning.reset();
        QCOMPARE(m_lines.size(), 2);
        QCOMPARE(m_lines.last().amount, 6);
        QCOMPARE(m_lines.last().note, QStringLiteral("in 2 more read passes"));
    }

    // Without warnings in the log nothing is counted nor written.
    void silentWithoutWarnings()
    {
        Logger::initialize(Logger::ModeErrors, QString());
        RepeatedWarning warning;
        warning.report(1, writer());
        warning.report(1, writer());
        QTest::qWait(2 * Protocol::scaledInterval(RepeatedWarning::INTERVAL));
        QCOMPARE(m_lines.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_RepeatedWarning)
#include "tst_RepeatedWarning.moc"
