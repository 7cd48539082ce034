/*
 * Turns addresses, device types and settings into the texts and image paths shown in tables.
 * addressString() is the centre: it picks the field labels by device type, because the same
 * address fields mean different things for different families, and leaves the ordinary bus types
 * to busAddress() and pulAndGroups(). The functions keep no state, and the texts are translated at
 * each call. Codes that a function does not know mostly fall back to a default choice or an empty
 * string.
 */
#include "devices/ConfigUtilities.h"

#include "devices/ScenarioDeviceProperties.h"
#include "devices/Utilities.h"

#include <QCoreApplication>
#include <QStringList>

namespace Kelvora {
namespace Devices {

namespace {

// The texts of this file, translated in one context (lupdate reads it from the macro).
struct Texts
{
    // Gives the struct a static tr() with this context, so the free functions of the unnamed
    // namespace can translate as well.
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Devices::ConfigUtilities)
};

QString field(const QString &label, int value)
{
    return label % QLatin1Char('=') % Utilities::pointIdToString(value);
}

// Area, point and, on the local bus, the interface.
QString busAddress(const DeviceAddress &a)
{
    // The special forms come first and return, so the field list below is built only for an
    // address that is none of the three. Area and group addresses carry their number in m_pointId,
    // not in m_areaId.
    if (a.isGeneral())
        return Texts::tr("General");
    if (a.isArea())
        return Texts::tr("Area %1").arg(a.m_pointId);
    if (a.isGroup())
        return Texts::tr("Group %1").arg(a.m_pointId);
    // Every field that can tell two addresses apart: the level unless it is the usual
    // private riser without an interface (the local bus shows as its interface), and the
    // interface wherever one is set.
    QString text = field(QStringLiteral("A"), a.m_areaId) % QStringLiteral(", ") %
            field(QStringLiteral("PL"), a.m_pointId);
    const bool hasInterface = a.m_interface != DeviceAddress::EMPTY_INT_VALUE;
    // A private riser without interface adds nothing here; with interface 2 it adds both L and I.
    // Any other set level adds L even without an interface, and the local bus adds only I.
    if (a.m_level != DeviceAddress::EMPTY_INT_VALUE && a.m_level != DeviceAddress::LEVEL_LOCAL_BUS &&
        (a.m_level != DeviceAddress::LEVEL_PRIVATE_RISER || hasInterface))
        text += QStringLiteral(", ") % field(QStringLiteral("L"), a.m_level);
    // The local bus shows its interface field even when none is set, because that field is what
    // marks the address as local.
    if (a.m_level == DeviceAddress::LEVEL_LOCAL_BUS || hasInterface)
        text += QStringLiteral(", ") % field(QStringLiteral("I"), a.m_interface);
    return text;
}

// Each part starts with a space so that the result can be appended directly to the address; it is
// empty when there is neither PUL nor a group.
QString pulAndGroups(const DeviceAddress &a)
{
    QString text;
    if (a.m_pul)
        text += QStringLiteral(" PUL");
    if (!a.m_groups.isEmpty())
        text += QStringLiteral(" ") % Texts::tr("Groups") % QStringLiteral(" ") %
                ConfigUtilities::getGroupsString(a.m_groups);
    return text;
}

} // namespace

// m_areaId serves as scenario address, probe number, zone digit, source number or meter number
// depending on the type, and m_interface as slave or N for the two zone types. A new type that
// reads the fields in its own way needs a case here, or it is shown as a bus address.
QString ConfigUtilities::addressString(const DeviceAddress &address, DeviceType deviceType)
{
    switch (deviceType) {
    case DeviceTypeScenarioPlus:
        return field(Texts::tr("Address"), address.m_areaId);
    // Uses the bus form like the default case, but leaves out PUL and groups.
    case DeviceTypeScheduledScenario:
        return busAddress(address);
    case DeviceTypeExternalProbe:
        return field(QStringLiteral("N"), address.m_areaId);
    case DeviceTypeProbe:
    case DeviceTypeAirConditionerBasic:
        return field(QStringLiteral("ZA"), address.m_areaId) % QStringLiteral(", ") %
                field(QStringLiteral("ZB"), address.m_pointId);
    case DeviceTypeZone99:
        return field(QStringLiteral("ZA"), address.m_areaId) % QStringLiteral(", ") %
                field(QStringLiteral("ZB"), address.m_pointId) % QStringLiteral(", ") %
                field(Texts::tr("Slave"), address.m_interface);
    case DeviceTypeZone4:
        return field(QStringLiteral("ZA"), address.m_areaId) % QStringLiteral(", ") %
                field(QStringLiteral("ZB"), address.m_pointId) % QStringLiteral(", ") %
                field(QStringLiteral("N"), address.m_interface);
    case DeviceTypeSoundSourceTuner:
    case DeviceTypeSoundSourcePlayer:
    case DeviceTypeSoundSourceAuxiliary:
        return Texts::tr("Source %1").arg(address.m_areaId);
    // An amplifier labels its point PF instead of PL and shows neither level nor interface.
    case DeviceTypeAmplifier:
        if (address.isGeneral())
            return Texts::tr("General");
        if (address.isArea())
            return Texts::tr("Area %1").arg(address.m_pointId);
        return field(QStringLiteral("A"), address.m_areaId) % QStringLiteral(", ") %
                field(QStringLiteral("PF"), address.m_pointId);
    case DeviceTypeEnergyElectricity:
    case DeviceTypeEnergyWater:
    case DeviceTypeEnergyGas:
    case DeviceTypeEnergyHotWater:
    case DeviceTypeEnergyHeatingCooling:
    case DeviceTypeLoad:
    case DeviceTypeLoadEvaluated:
        return field(QStringLiteral("N"), address.m_areaId);
    default:
        return busAddress(address) + pulAndGroups(address);
    }
}

QString ConfigUtilities::getGroupsString(const QList<int> &groups)
{
    QStringList parts;
    for (int group : groups)
        parts.append(QString::number(group));
    return parts.join(QStringLiteral(", "));
}

QString ConfigUtilities::levelToString(int level)
{
    switch (level) {
    case DeviceAddress::LEVEL_PRIVATE_RISER:
        return Texts::tr("Private riser");
    case DeviceAddress::LEVEL_LOCAL_BUS:
        return Texts::tr("Local bus");
    // An unset level gives an empty text instead of the number that stands for empty.
    case DeviceAddress::EMPTY_INT_VALUE:
        return QString();
    default:
        return QString::number(level);
    }
}

QString ConfigUtilities::getTrueString()
{
    return Texts::tr("True");
}

QString ConfigUtilities::getFalseString()
{
    return Texts::tr("False");
}

QString ConfigUtilities::getYesNoString(bool value)
{
    return value ? Texts::tr("Yes") : Texts::tr("No");
}

QString ConfigUtilities::getEnabledString(bool value)
{
    return value ? Texts::tr("Enabled") : Texts::tr("Disabled");
}

QString ConfigUtilities::getBoolIconPath(bool value)
{
    return value ? QStringLiteral(":/Images/yes.png") : QStringLiteral(":/Images/no.png");
}

QString ConfigUtilities::getBoolIconPath(int value)
{
    // The comparison yields a bool and so selects the other overload; passing the int itself would
    // call this function again without end. Any nonzero value, negative ones included, counts as
    // yes.
    return getBoolIconPath(value != 0);
}

QString ConfigUtilities::getDeviceIconPath(DeviceType deviceType)
{
    if (!hasIconForDevice(deviceType))
        return QString();
    // The number of the device type becomes part of the file name, so renumbering a type means
    // renaming its image.
    return QStringLiteral(":/Images/device_%1.png").arg(deviceType);
}

// Decides whether getDeviceIconPath() returns a path at all. Types not listed, such as the energy
// meters and loads, get none, so adding an image for a type also requires a case here.
bool ConfigUtilities::hasIconForDevice(DeviceType deviceType)
{
    switch (deviceType) {
    case DeviceTypeScenario:
    case DeviceTypeScenarioPlus:
    case DeviceTypeScheduledScenario:
    case DeviceTypeDimmer100:
    case DeviceTypeDimmer10:
    case DeviceTypeActuator:
    case DeviceTypeDimmer:
    case DeviceTypeShutter:
    case DeviceTypeShutterAdvanced:
    case DeviceTypeAirConditionerBasic:
    case DeviceTypeAirConditionerAdvanced:
    case DeviceTypeExternalProbe:
    case DeviceTypeProbe:
    case DeviceTypeZone99:
    case DeviceTypeZone4:
    case DeviceTypeLightSensor:
    case DeviceTypePresenceSensor:
    case DeviceTypePresenceLightSensor:
    case DeviceTypeSoundSourceTuner:
    case DeviceTypeSoundSourcePlayer:
    case DeviceTypeSoundSourceAuxiliary:
    case DeviceTypeAmplifier:
        return true;
    default:
        return false;
    }
}

QString ConfigUtilities::getAddressValueIconPath(int fieldType)
{
    return QStringLiteral(":/Images/address_field_%1.png").arg(fieldType);
}

// Every level other than the local bus, an unset one included, gets the private riser icon.
QString ConfigUtilities::getAddressLevelIconPath(int level)
{
    return level == DeviceAddress::LEVEL_LOCAL_BUS
            ? QStringLiteral(":/Images/level_local_bus.png")
            : QStringLiteral(":/Images/level_private_riser.png");
}

// The device type decides which part of the scenario is read: its number, its level or its four
// command items. Other types give an empty text.
QString ConfigUtilities::getScenarioParamsString(const ScenarioDeviceProperties &scenario)
{
    switch (scenario.m_deviceType) {
    case DeviceTypeScenario:
        return Texts::tr("Scenario %1").arg(scenario.scenarioNumber());
    case DeviceTypeScenarioPlus:
        return Texts::tr("Level %1").arg(scenario.level());
    case DeviceTypeScheduledScenario: {
        QStringList parts;
        // The commands are listed in this fixed order, so a scenario with only stop and enable
        // present reads "Enable, Stop".
        if (scenario.enableItem().presence())
            parts.append(Texts::tr("Enable"));
        if (scenario.disableItem().presence())
            parts.append(Texts::tr("Disable"));
        if (scenario.startItem().presence())
            parts.append(Texts::tr("Start"));
        if (scenario.stopItem().presence())
            parts.append(Texts::tr("Stop"));
        return parts.isEmpty() ? Texts::tr("No commands") : parts.join(QStringLiteral(", "));
    }
    default:
        return QString();
    }
}

// A null scenario gives an empty text, so callers can pass the result of a failed cast directly.
QString ConfigUtilities::getScenarioParamsString(const ScenarioDeviceProperties *scenario)
{
    return scenario ? getScenarioParamsString(*scenario) : QString();
}

QString ConfigUtilities::getSoundSystemTypeString(int soundSystemType)
{
    // Only the multichannel value is tested; any other number reads as basic, and
    // getSoundSystemIconPath() chooses the same way so that text and icon agree.
    return soundSystemType == SoundSystemTypeMultichannel ? Texts::tr("Multichannel") : Texts::tr("Basic");
}

QString ConfigUtilities::getSoundSystemIconPath(int soundSystemType)
{
    return soundSystemType == SoundSystemTypeMultichannel
            ? QStringLiteral(":/Images/sound_multichannel.png")
            : QStringLiteral(":/Images/sound_basic.png");
}

QString ConfigUtilities::getIpTypeString(int ipAddressType)
{
    // Only 1 means dynamic; 0 and any other number read as static.
    return ipAddressType == 1 ? Texts::tr("Dynamic (UPnP)") : Texts::tr("Static");
}

QString ConfigUtilities::getTemperatureString(int temperatureUnit)
{
    // Only 1 selects Fahrenheit; every other number reads as Celsius.
    return temperatureUnit == 1 ? Texts::tr("Fahrenheit") : Texts::tr("Celsius");
}

} // namespace Devices
} // namespace Kelvora
