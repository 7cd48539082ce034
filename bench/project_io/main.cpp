// Generates a project of 5,000 devices over 20 gateways, then times reading, validating
// and writing it, and the floor: a bare QXmlStreamReader pass over the same file that
// builds nothing, run in every round. Prints each figure (median of the rounds) beside its
// goal.

#include "../common/LargeProject.h"

#include "devices/Configuration.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/Validation/ConfigurationValidator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Kelvora::Devices;

namespace {

// One floor pass, read, validation and write per round, so this is also the number of values
// behind each median.
const int RUNS = 7;

// Goals, as multiples of the floor so that a loaded machine slows both alike: reading and
// writing within twice a bare XML pass over the file; validating, which every edit in the
// configurator runs, within half of it.
const double READ_GOAL_FLOORS = 2.0;
// With a floor of 40 ms this allows 20 ms for validating, against 80 ms each for reading and
// writing.
const double VALIDATE_GOAL_FLOORS = 0.5;
const double WRITE_GOAL_FLOORS = 2.0;

// Times a single synchronous call, in milliseconds with fractions. The callables leave their
// results in variables they capture, so the results outlive the timing.
double elapsedMs(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

// Works on its own copy, which must hold at least one value. Seven rounds give index 3, the fourth
// smallest.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Holds both the generated project and the copy, and removes them when main returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sxprj"));

    // The generated configuration stays in memory as the reference that the first read is compared
    // with. A null result ends the bench with exit code 1.
    const std::unique_ptr<Configuration> generated = BenchProject::writeProject(path, out);
    if (!generated)
        return 1;

    const auto floorPass = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Opening the file and loading it into memory belong to the floor's time as well.
        const QByteArray data = file.readAll();
        QXmlStreamReader xml(data);
        qint64 tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        // An error or an empty pass would make the floor too short and every multiple of it
        // meaningless, so the bench aborts instead.
        if (xml.hasError() || tokens == 0)
            qFatal("floor pass failed");
    };
    std::unique_ptr<Configuration> read;
    QList<Validation::ValidationItem> items;
    const QString copy = dir.filePath(QStringLiteral("copy.sxprj"));
    QList<double> floors, reads, validations, writes;
    // Each round runs the floor and the three figures in turn.
    for (int round = 0; round < RUNS; ++round) {
        floors << elapsedMs(floorPass);
        reads << elapsedMs([&] {
            QString error;
            // The pointer takes over the new configuration and deletes that of the previous round,
            // so from the second round on this deletion is part of the read time.
            read.reset(Serialization::XmlSerializer::read(path, &error));
            if (!read)
                qFatal("read failed: %s", qPrintable(error));
        });
        // Compared once and outside the timed calls, so that the check costs the figures nothing.
        if (round == 0 && !read->equals(*generated))
            qFatal("the project read back differs");
        validations << elapsedMs([&] {
            // Emptied each time, or the counts printed below would add up over the rounds instead
            // of showing the last one.
            items.clear();
            Validation::ConfigurationValidator::validate(read.get(), items);
        });
        writes << elapsedMs([&] {
            // Written to a second file, so the floor and the read work on the same unchanged input
            // in every round.
            if (!Serialization::XmlSerializer::write(read.get(), copy))
                qFatal("write failed");
        });
    }
    const double floor = median(floors);
    const double readMs = median(reads);
    const double validateMs = median(validations);
    const double writeMs = median(writes);

    // Counts the last round's findings by type. The map is ordered by key, so the lines come out
    // in ascending order of kind.
    QMap<int, int> kinds;
    for (const Validation::ValidationItem &item : qAsConst(items))
        ++kinds[item.errorType()];
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        out << "finding kind " << it.key() << ": " << it.value() << Qt::endl;
    out << QStringLiteral("runs: %1 (medians; the floor runs in every round)").arg(RUNS) << Qt::endl;
    out << QStringLiteral("floor (bare XML pass): %1 ms").arg(floor, 0, 'f', 2) << Qt::endl;
    out << QStringLiteral("read:     %1 ms, %2 x floor (goal <= %3 x floor = %4 ms)")
                    .arg(readMs, 0, 'f', 2)
                    .arg(readMs / floor, 0, 'f', 2)
                    .arg(READ_GOAL_FLOORS, 0, 'f', 1)
                    .arg(READ_GOAL_FLOORS * floor, 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral("validate: %1 ms, %2 x floor (%3 findings; goal <= %4 x floor = %5 ms)")
                    .arg(validateMs, 0, 'f', 2)
                    .arg(validateMs / floor, 0, 'f', 2)
                    .arg(items.size())
                    .arg(VALIDATE_GOAL_FLOORS, 0, 'f', 1)
                    .arg(VALIDATE_GOAL_FLOORS * floor, 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral("write:    %1 ms, %2 x floor (goal <= %3 x floor = %4 ms)")
                    .arg(writeMs, 0, 'f', 2)
                    .arg(writeMs / floor, 0, 'f', 2)
                    .arg(WRITE_GOAL_FLOORS, 0, 'f', 1)
                    .arg(WRITE_GOAL_FLOORS * floor, 0, 'f', 1)
        << Qt::endl;
    QStringList missed;
    // A figure exactly on its limit still meets the goal, as only a larger one is listed.
    if (readMs > READ_GOAL_FLOORS * floor)
        missed << QStringLiteral("read %1 x floor").arg(readMs / floor, 0, 'f', 2);
    if (validateMs > VALIDATE_GOAL_FLOORS * floor)
        missed << QStringLiteral("validate %1 x floor").arg(validateMs / floor, 0, 'f', 2);
    if (writeMs > WRITE_GOAL_FLOORS * floor)
        missed << QStringLiteral("write %1 x floor").arg(writeMs / floor, 0, 'f', 2);
    out << (missed.isEmpty() ? QStringLiteral("goal met") : QStringLiteral("goal missed: ") + missed.join(QStringLiteral("; ")))
        << Qt::endl;
    // The exit code is 0 whether or not the goals were met, and the verdict stands in the last
    // line printed.
    return 0;
}
