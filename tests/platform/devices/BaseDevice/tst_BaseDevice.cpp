#include "../common/ProjectFixture.h"

#include "devices/BaseDevice.h"
#include "utilities/MathTools.h"

#include <QTest>

using namespace Kelvora::Devices;

namespace {

// A device whose set values go in half degrees, as a thermoregulation zone's do.
class HalfDegreeDevice : public BaseDevice
{
public:
    using BaseDevice::BaseDevice;
    double valuePrecision() const override { return 0.5; }
};

} // namespace

class tst_BaseDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deviceOutlivesItsProject()
    {
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject(&ids);
        BaseDeviceProperties *record = configuration->getDeviceById(ids.basicAirConditioner);
        BaseDevice device(record, configuration->getServerForDevice(record->m_id));
        QVERIFY(device.properties() != record);
        QVERIFY(device.properties()->equals(*record));
        QCOMPARE(device.m_serverId, ids.dynamicGateway);
        QVERIFY(!device.m_isStatusKnown);

        // The reload deletes the project first; the device keeps reading its copy.
        configuration.reset();
        QCOMPARE(device.id(), ids.basicAirConditioner);
        QCOMPARE(device.name(), QStringLiteral("Study air conditioner"));
        const auto *thermo = device.propertiesAs<ThermoregulationDeviceProperties>();
        QVERIFY(thermo);
        QCOMPARE(thermo->commands().size(), 2);
        QVERIFY(!device.propertiesAs<EnergyDeviceProperties>());
    }

    void customNameWinsOverTheDescription()
    {
        const ActuatorDeviceProperties record(4, DeviceTypeDimmer100, DeviceAddress(1, 1, 3, 1, 0),
                                              QStringLiteral("Hall"));
        BaseDevice device(record, 1);
        QCOMPARE(device.name(), QStringLiteral("Hall"));
        device.setCustomName(QStringLiteral("Entrance"));
        QCOMPARE(device.name(), QStringLiteral("Entrance"));
        QCOMPARE(device.nameForSubDevice(-1), QStringLiteral("Entrance"));
        device.setCustomName(QString());
        QCOMPARE(device.name(), QStringLiteral("Hall"));
        QVERIFY(device.hasStatus());
        QVERIFY(!device.hasValueRange());
        QVERIFY(BaseDevice(nullptr, 0).properties());
    }

    // Callers round a set value to a multiple of the precision and show as many decimals
    // as the precision truncated toward zero: a fractional precision must survive.
    void precisionMayBeAFraction()
    {
        const ActuatorDeviceProperties record(5, DeviceTypeDimmer100, DeviceAddress(1, 2, 3, 1, 0),
                                              QStringLiteral("Zone"));
        const HalfDegreeDevice zone(record, 1);
        const BaseDevice &device = zone;
        QCOMPARE(device.valuePrecision(), 0.5);
        QCOMPARE(Kelvora::Utilities::MathTools::round(21.3, device.valuePrecision()), 21.5);
        QCOMPARE(BaseDevice(record, 1).valuePrecision(), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_BaseDevice)
#include "tst_BaseDevice.moc"
