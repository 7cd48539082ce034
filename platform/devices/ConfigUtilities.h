#pragma once

#include "devices/DeviceAddress.h"
#include "devices/DeviceType.h"

#include <QList>
#include <QString>

namespace Kelvora {
namespace Devices {

class ScenarioDeviceProperties;

/*
 * Texts and icon paths of the configurator's tables. Icon paths name ":/Images/"
 * resources, registered by the library that carries the images.
 */
class ConfigUtilities
{
public:
    // The address as the tables show it, in the form the device type reads it.
    static QString addressString(const DeviceAddress &address, DeviceType deviceType);
    static QString getGroupsString(const QList<int> &groups);
    static QString levelToString(int level);

    static QString getTrueString();
    static QString getFalseString();
    static QString getYesNoString(bool value);
    static QString getEnabledString(bool value);
    static QString getBoolIconPath(bool value);
    static QString getBoolIconPath(int value);

    static QString getDeviceIconPath(DeviceType deviceType);
    static bool hasIconForDevice(DeviceType deviceType);
    static QString getAddressValueIconPath(int fieldType);
    static QString getAddressLevelIconPath(int level);

    static QString getScenarioParamsString(const ScenarioDeviceProperties &scenario);
    static QString getScenarioParamsString(const ScenarioDeviceProperties *scenario);

    static QString getSoundSystemTypeString(int soundSystemType);
    static QString getSoundSystemIconPath(int soundSystemType);
    static QString getIpTypeString(int ipAddressType);
    static QString getTemperatureString(int temperatureUnit);
};

} // namespace Devices
} // namespace Kelvora
