// Generates a project of 5,000 devices over 20 gateways, then times reading, validating
// and writing it, and the floor: a bare QXmlStreamReader pass over the same file that
// builds nothing. Prints each figure (best of several runs) and read/floor.

#include "../common/LargeProject.h"

#include "devices/Configuration.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/Validation/ConfigurationValidator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Kelvora::Devices;

namespace {

const int RUNS = 7;

double best(const std::function<void()> &run)
{
    double fastest = -1;
    for (int i = 0; i < RUNS; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (fastest < 0 || ms < fastest)
            fastest = ms;
    }
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sxprj"));

    const std::unique_ptr<Configuration> generated = BenchProject::writeProject(path, out);
    if (!generated)
        return 1;

    const double floor = best([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray data = file.readAll();
        QXmlStreamReader xml(data);
        qint64 tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        if (xml.hasError() || tokens == 0)
            qFatal("floor pass failed");
    });

    std::unique_ptr<Configuration> read;
    const double readMs = best([&] {
        QString error;
        read.reset(Serialization::XmlSerializer::read(path, &error));
        if (!read)
            qFatal("read failed: %s", qPrintable(error));
    });
    if (!read->equals(*generated))
        qFatal("the project read back differs");

    QList<Validation::ValidationItem> items;
    const double validateMs = best([&] {
        items.clear();
        Validation::ConfigurationValidator::validate(read.get(), items);
    });

    const QString copy = dir.filePath(QStringLiteral("copy.sxprj"));
    const double writeMs = best([&] {
        if (!Serialization::XmlSerializer::write(read.get(), copy))
            qFatal("write failed");
    });

    QMap<int, int> kinds;
    for (const Validation::ValidationItem &item : qAsConst(items))
        ++kinds[item.errorType()];
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        out << "finding kind " << it.key() << ": " << it.value() << Qt::endl;
    out << QStringLiteral("read:     %1 ms").arg(readMs, 0, 'f', 2) << Qt::endl;
    out << QStringLiteral("validate: %1 ms (%2 findings)")
                    .arg(validateMs, 0, 'f', 2)
                    .arg(items.size())
        << Qt::endl;
    out << QStringLiteral("write:    %1 ms").arg(writeMs, 0, 'f', 2) << Qt::endl;
    out << QStringLiteral("floor:    %1 ms").arg(floor, 0, 'f', 2) << Qt::endl;
    out << QStringLiteral("read/floor: %1").arg(readMs / floor, 0, 'f', 2) << Qt::endl;
    return 0;
}
