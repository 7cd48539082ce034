#pragma once

/*
 * The project of the sensor page tests: two gateways (ids 1 and 2, as the rig's
 * drivers) and sensors of each kind.
 */

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"

#include <memory>

namespace PageTest {

struct SensorIds
{
    int gateway1 = 0;
    int gateway2 = 0;
    int hallway = 0; // presence sensor 25 on gateway 1
    int stairs = 0;  // presence and light sensor 26 on gateway 1
    int lounge = 0;  // light sensor 27 on the local bus of interface 1 ("27#4#01"), gateway 1
    int porch = 0;   // presence sensor 25 on gateway 2
    int garden = 0;  // light sensor 25 on gateway 2
};

inline std::unique_ptr<Kelvora::Devices::Configuration> sensorsProject(SensorIds &ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    ids.gateway1 = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("127.0.0.1"), 20001, 0, 0, QStringLiteral("12345")), true,
            QStringLiteral("Ground floor")));
    ids.gateway2 = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("127.0.0.1"), 20002, 0, 0, QStringLiteral("12345")), true,
            QStringLiteral("First floor")));
    const auto sensor = [&](int gateway, int type, int area, int point, const char *name, int level = -1,
                            int interfaceId = -1) {
        return project->addDevice(gateway, new SensorDeviceProperties(-1, type,
                                                                      DeviceAddress(area, point, level, interfaceId, 0),
                                                                      QString::fromLatin1(name)));
    };
    ids.hallway = sensor(ids.gateway1, DeviceTypePresenceSensor, 2, 5, "Hallway");
    ids.stairs = sensor(ids.gateway1, DeviceTypePresenceLightSensor, 2, 6, "Stairs");
    ids.lounge = sensor(ids.gateway1, DeviceTypeLightSensor, 2, 7, "Lounge", DeviceAddress::LEVEL_LOCAL_BUS, 1);
    ids.porch = sensor(ids.gateway2, DeviceTypePresenceSensor, 2, 5, "Porch");
    ids.garden = sensor(ids.gateway2, DeviceTypeLightSensor, 2, 5, "Garden");
    return project;
}

} // namespace PageTest
