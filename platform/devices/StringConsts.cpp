#include "devices/StringConsts.h"

#include <QCoreApplication>

namespace Kelvora {
namespace Devices {

using Enums = Kelvora::Utilities::Devices::DeviceEnums;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Kelvora::Devices::StringConsts", text);
}

} // namespace

QString StringConsts::getDeviceTypeString(DeviceType deviceType)
{
    switch (deviceType) {
    case DeviceTypeScenario:
        return tr("Scenario module");
    case DeviceTypeScenarioPlus:
        return tr("Scenario PLUS");
    case DeviceTypeDimmer100:
        return tr("Dimmer 100 steps");
    case DeviceTypeDimmer10:
        return tr("Dimmer 10 steps");
    case DeviceTypeActuator:
        return tr("On/off actuator");
    case DeviceTypeDimmer:
        return tr("Dimmer");
    case DeviceTypeShutter:
        return tr("Shutter");
    case DeviceTypeShutterAdvanced:
        return tr("Motor");
    case DeviceTypeAirConditionerBasic:
        return tr("Air conditioner (basic)");
    case DeviceTypeAirConditionerAdvanced:
        return tr("Air conditioner (advanced)");
    case DeviceTypeEnergyElectricity:
        return tr("Electricity meter");
    case DeviceTypeEnergyWater:
        return tr("Water meter");
    case DeviceTypeEnergyGas:
        return tr("Gas meter");
    case DeviceTypeEnergyHotWater:
        return tr("Domestic hot water meter");
    case DeviceTypeEnergyHeatingCooling:
        return tr("Heating/cooling meter");
    case DeviceTypeExternalProbe:
        return tr("External probe");
    case DeviceTypeProbe:
        return tr("Probe");
    case DeviceTypeZone99:
        return tr("Zone (99 zones unit)");
    case DeviceTypeZone4:
        return tr("Zone (4 zones unit)");
    case DeviceTypeScheduledScenario:
        return tr("Scheduled scenario");
    case DeviceTypeLoad:
        return tr("Load");
    case DeviceTypeLoadEvaluated:
        return tr("Load with economic evaluation");
    case DeviceTypeLightSensor:
        return tr("Light sensor");
    case DeviceTypePresenceSensor:
        return tr("Presence sensor");
    case DeviceTypePresenceLightSensor:
        return tr("Presence and light sensor");
    case DeviceTypeWebServer:
        return tr("Gateway");
    case DeviceTypeSoundSourceTuner:
        return tr("Radio tuner");
    case DeviceTypeSoundSourcePlayer:
        return tr("Player");
    case DeviceTypeAmplifier:
        return tr("Amplifier");
    case DeviceTypeSoundSourceAuxiliary:
        return tr("Auxiliary source");
    default:
        return tr("Unknown");
    }
}

QString StringConsts::getMeasurementUnitString(int unit)
{
    switch (unit) {
    case Enums::MeasurementUnitKiloWattHour:
        return tr("kWh");
    case Enums::MeasurementUnitCubicMetre:
        return tr("m³");
    case Enums::MeasurementUnitLitre:
        return tr("l");
    case Enums::MeasurementUnitDecalitre:
        return tr("dal");
    case Enums::MeasurementUnitHectolitre:
        return tr("hl");
    case Enums::MeasurementUnitCubicFoot:
        return tr("ft³");
    case Enums::MeasurementUnitCubicYard:
        return tr("yd³");
    case Enums::MeasurementUnitUSGallon:
        return tr("gal (US)");
    case Enums::MeasurementUnitUKGallon:
        return tr("gal (UK)");
    default:
        return QString();
    }
}

QString StringConsts::getEnergyTypeString(int energyDeviceType)
{
    return energyDeviceType == 1 ? tr("Production") : tr("Consumption");
}

QString StringConsts::getCurrencyString(Enums::Currency currency)
{
    return getCurrencyString(static_cast<int>(currency));
}

QString StringConsts::getCurrencyString(int currency)
{
    switch (currency) {
    case Enums::CurrencyEuro:
        return tr("EUR");
    case Enums::CurrencyDollar:
        return tr("USD");
    case Enums::CurrencyPound:
        return tr("GBP");
    case Enums::CurrencySwissFranc:
        return tr("CHF");
    case Enums::CurrencyYen:
        return tr("JPY");
    case Enums::CurrencyYuan:
        return tr("CNY");
    case Enums::CurrencyRuble:
        return tr("RUB");
    case Enums::CurrencyZloty:
        return tr("PLN");
    case Enums::CurrencyKoruna:
        return tr("CZK");
    case Enums::CurrencyForint:
        return tr("HUF");
    case Enums::CurrencyKrona:
        return tr("SEK");
    case Enums::CurrencyKrone:
        return tr("NOK");
    case Enums::CurrencyLira:
        return tr("TRY");
    case Enums::CurrencyRupee:
        return tr("INR");
    case Enums::CurrencyReal:
        return tr("BRL");
    case Enums::CurrencyDirham:
        return tr("AED");
    case Enums::CurrencyRand:
        return tr("ZAR");
    default:
        return QString();
    }
}

QString StringConsts::getEnergyFamilyString(DeviceType deviceType)
{
    switch (deviceType) {
    case DeviceTypeEnergyElectricity:
        return tr("Electricity");
    case DeviceTypeEnergyWater:
        return tr("Water");
    case DeviceTypeEnergyGas:
        return tr("Gas");
    case DeviceTypeEnergyHotWater:
        return tr("Domestic hot water");
    case DeviceTypeEnergyHeatingCooling:
        return tr("Heating/cooling");
    default:
        return QString();
    }
}

} // namespace Devices
} // namespace Kelvora
