/*
 * Turns device types, units, energy kinds and currencies into display texts, each through a switch
 * or a simple test on the code. The lookups keep no state; the translation is looked up anew on
 * every call, so a text fetched earlier does not follow a later change of language. An unknown
 * device type still gets a visible text, whereas an unknown unit, currency or energy family gives
 * an empty string.
 */
#include "devices/StringConsts.h"

#include <QCoreApplication>

namespace Kelvora {
namespace Devices {

using Enums = Kelvora::Utilities::Devices::DeviceEnums;

namespace {

// The texts of this file, translated in one context (lupdate reads it from the macro).
struct Texts
{
    // Supplies the static tr() used below. The context name is part of the key under which
    // translations are found, so changing it detaches the existing ones.
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Devices::StringConsts)
};

} // namespace

// Never returns an empty text: a type without a case reads as "Unknown". Because of the default
// branch the compiler may not warn about a newly added type, so its case has to be remembered
// here.
QString StringConsts::getDeviceTypeString(DeviceType deviceType)
{
    switch (deviceType) {
    case DeviceTypeScenario:
        return Texts::tr("Scenario module");
    case DeviceTypeScenarioPlus:
        return Texts::tr("Scenario PLUS");
    case DeviceTypeDimmer100:
        return Texts::tr("Dimmer 100 steps");
    case DeviceTypeDimmer10:
        return Texts::tr("Dimmer 10 steps");
    case DeviceTypeActuator:
        return Texts::tr("On/off actuator");
    case DeviceTypeDimmer:
        return Texts::tr("Dimmer");
    case DeviceTypeShutter:
        return Texts::tr("Shutter");
    case DeviceTypeShutterAdvanced:
        return Texts::tr("Motor");
    case DeviceTypeAirConditionerBasic:
        return Texts::tr("Air conditioner (basic)");
    case DeviceTypeAirConditionerAdvanced:
        return Texts::tr("Air conditioner (advanced)");
    case DeviceTypeEnergyElectricity:
        return Texts::tr("Electricity meter");
    case DeviceTypeEnergyWater:
        return Texts::tr("Water meter");
    case DeviceTypeEnergyGas:
        return Texts::tr("Gas meter");
    case DeviceTypeEnergyHotWater:
        return Texts::tr("Domestic hot water meter");
    case DeviceTypeEnergyHeatingCooling:
        return Texts::tr("Heating/cooling meter");
    case DeviceTypeExternalProbe:
        return Texts::tr("External probe");
    case DeviceTypeProbe:
        return Texts::tr("Probe");
    case DeviceTypeZone99:
        return Texts::tr("Zone (99 zones unit)");
    case DeviceTypeZone4:
        return Texts::tr("Zone (4 zones unit)");
    case DeviceTypeScheduledScenario:
        return Texts::tr("Scheduled scenario");
    case DeviceTypeLoad:
        return Texts::tr("Load");
    case DeviceTypeLoadEvaluated:
        return Texts::tr("Load with economic evaluation");
    case DeviceTypeLightSensor:
        return Texts::tr("Light sensor");
    case DeviceTypePresenceSensor:
        return Texts::tr("Presence sensor");
    case DeviceTypePresenceLightSensor:
        return Texts::tr("Presence and light sensor");
    case DeviceTypeWebServer:
        return Texts::tr("Gateway");
    case DeviceTypeSoundSourceTuner:
        return Texts::tr("Radio tuner");
    case DeviceTypeSoundSourcePlayer:
        return Texts::tr("Player");
    case DeviceTypeAmplifier:
        return Texts::tr("Amplifier");
    case DeviceTypeSoundSourceAuxiliary:
        return Texts::tr("Auxiliary source");
    default:
        return Texts::tr("Unknown");
    }
}

// Takes a plain int, so a number outside the enumeration can arrive; it yields an empty string,
// which callers can treat as "no unit".
QString StringConsts::getMeasurementUnitString(int unit)
{
    switch (unit) {
    case Enums::MeasurementUnitKiloWattHour:
        return Texts::tr("kWh");
    case Enums::MeasurementUnitCubicMetre:
        // tr() reads its source text as UTF-8, so this file must stay in that encoding for the
        // superscripts here and below to survive.
        return Texts::tr("m³");
    case Enums::MeasurementUnitLitre:
        return Texts::tr("l");
    case Enums::MeasurementUnitDecalitre:
        return Texts::tr("dal");
    case Enums::MeasurementUnitHectolitre:
        return Texts::tr("hl");
    case Enums::MeasurementUnitCubicFoot:
        return Texts::tr("ft³");
    case Enums::MeasurementUnitCubicYard:
        return Texts::tr("yd³");
    case Enums::MeasurementUnitUSGallon:
        // The US and UK gallons differ in size (about 3.79 and 4.55 litres), so the text has to
        // say which one is meant.
        return Texts::tr("gal (US)");
    case Enums::MeasurementUnitUKGallon:
        return Texts::tr("gal (UK)");
    default:
        return QString();
    }
}

// Only kWh has a separate instant unit. For example, kWh gives "kW", while litre falls through to
// the other method and gives "l"; an unknown unit stays empty.
QString StringConsts::getInstantUnitString(int unit)
{
    if (unit == Enums::MeasurementUnitKiloWattHour)
        return Texts::tr("kW");
    return getMeasurementUnitString(unit);
}

// Only 1 means production. Any other number, including an unexpected one, reads as consumption, so
// the result is not a check that the value is valid.
QString StringConsts::getEnergyTypeString(int energyDeviceType)
{
    return energyDeviceType == 1 ? Texts::tr("Production") : Texts::tr("Consumption");
}

// Forwards to the int overload so that there is a single table to maintain. The cast also selects
// that overload; without it the call would recurse into itself.
QString StringConsts::getCurrencyString(Enums::Currency currency)
{
    return getCurrencyString(static_cast<int>(currency));
}

// Gives three-letter ISO codes rather than symbols, since a symbol can be shared: the Swedish
// krona and the Norwegian krone are both written "kr" but come out as SEK and NOK. A number with
// no case gives an empty string.
QString StringConsts::getCurrencyString(int currency)
{
    switch (currency) {
    case Enums::CurrencyEuro:
        return Texts::tr("EUR");
    case Enums::CurrencyDollar:
        return Texts::tr("USD");
    case Enums::CurrencyPound:
        return Texts::tr("GBP");
    case Enums::CurrencySwissFranc:
        return Texts::tr("CHF");
    case Enums::CurrencyYen:
        return Texts::tr("JPY");
    case Enums::CurrencyYuan:
        return Texts::tr("CNY");
    case Enums::CurrencyRuble:
        return Texts::tr("RUB");
    case Enums::CurrencyZloty:
        return Texts::tr("PLN");
    case Enums::CurrencyKoruna:
        return Texts::tr("CZK");
    case Enums::CurrencyForint:
        return Texts::tr("HUF");
    case Enums::CurrencyKrona:
        return Texts::tr("SEK");
    case Enums::CurrencyKrone:
        return Texts::tr("NOK");
    case Enums::CurrencyLira:
        return Texts::tr("TRY");
    case Enums::CurrencyRupee:
        return Texts::tr("INR");
    case Enums::CurrencyReal:
        return Texts::tr("BRL");
    case Enums::CurrencyDirham:
        return Texts::tr("AED");
    case Enums::CurrencyRand:
        return Texts::tr("ZAR");
    default:
        return QString();
    }
}

// Names what is measured, not the meter: the electricity type gives "Electricity" here but
// "Electricity meter" in getDeviceTypeString(). Types that are not energy meters give an empty
// string, so a new meter type needs a case in both methods.
QString StringConsts::getEnergyFamilyString(DeviceType deviceType)
{
    switch (deviceType) {
    case DeviceTypeEnergyElectricity:
        return Texts::tr("Electricity");
    case DeviceTypeEnergyWater:
        return Texts::tr("Water");
    case DeviceTypeEnergyGas:
        return Texts::tr("Gas");
    case DeviceTypeEnergyHotWater:
        return Texts::tr("Domestic hot water");
    case DeviceTypeEnergyHeatingCooling:
        return Texts::tr("Heating/cooling");
    default:
        return QString();
    }
}

} // namespace Devices
} // namespace Kelvora
