/*
 * Ties the stored example project to its builder from two sides. One test serializes a fresh build
 * and compares it with the file; the other reads the file back, validates it and checks its
 * gateways, device count and families. Both need SENTREL_EXAMPLES_DIR to locate the file.
 */
#include "DemoHouse.h"

#include "devices/Serialization/XmlSerializer.h"
#include "devices/Validation/ConfigurationValidator.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace Kelvora::Devices;

/*
 * examples/demo-house.sxprj is written by the serializer from DemoHouse::build().
 * After changing the builder or the format, regenerate it with
 *     SENTREL_REGENERATE_DEMO=1 ctest -R tst_DemoProject
 */
class tst_DemoProject : public QObject
{
    Q_OBJECT

private:
    static QString examplePath()
    {
        return QString::fromLocal8Bit(qgetenv("SENTREL_EXAMPLES_DIR")) +
                QStringLiteral("/demo-house.sxprj");
    }

private Q_SLOTS:
    // Qt Test runs this before the tests, so they already see the regenerated file.
    void initTestCase()
    {
        // Only the presence of the variable counts: a value of 0 regenerates the file too.
        if (qEnvironmentVariableIsSet("SENTREL_REGENERATE_DEMO")) {
            const std::unique_ptr<Configuration> demo = DemoHouse::build();
            QVERIFY(Serialization::XmlSerializer::write(demo.get(), examplePath()));
        }
    }

    void theExampleIsWhatTheSerializerWrites()
    {
        QFile file(examplePath());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(examplePath()));
        const std::unique_ptr<Configuration> demo = DemoHouse::build();
        // The file was opened without text mode, so line endings have to match as well.
        QCOMPARE(file.readAll(), Serialization::XmlSerializer::toData(demo.get()));
    }

    void theExampleLoadsAndValidates()
    {
        QString error;
        const std::unique_ptr<Configuration> demo(
                Serialization::XmlSerializer::read(examplePath(), &error));
        QVERIFY2(demo, qPrintable(error));
        QList<Validation::ValidationItem> items;
        Validation::ConfigurationValidator::validate(demo.get(), items);
        // The list must be empty; the first item found fails the test and supplies its message.
        for (const Validation::ValidationItem &item : qAsConst(items))
            QVERIFY2(false, qPrintable(item.itemString()));
        QVERIFY(Validation::ConfigurationValidator::isValid(examplePath(), &error));

        const QList<WebServerDeviceProperties> gateways = demo->webServers();
        QCOMPARE(gateways.size(), 2);
        QCOMPARE(gateways.at(0).networkAddress().ipAddressType(), 0);
        QCOMPARE(gateways.at(1).networkAddress().ipAddressType(), 1);
        // The two gateways are counted as devices: 62 - 2 = 60, with 37 on the ground floor and 23
        // on the first.
        QCOMPARE(demo->devicesCount() - 2, 60);
        QSet<int> families;
        for (const BaseDeviceProperties *record : demo->devices()) {
            families.insert(record->deviceFamily());
            QVERIFY(!record->m_description.isEmpty());
        }
        // The ten numbers match the ten record classes the builder uses.
        QCOMPARE(families, QSet<int>({1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
    }
};

QTEST_GUILESS_MAIN(tst_DemoProject)
#include "tst_DemoProject.moc"
