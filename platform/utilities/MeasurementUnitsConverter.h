/*
 * Declares stateless conversions that are called without an object; volume readings in cubic
 * metres go through litres first, as the other volume units are reached only from there.
 */
#pragma once

namespace Kelvora {
namespace Utilities {

// Conversions of energy meter readings between units.
class MeasurementUnitsConverter
{
public:
    // Defined in the .cpp, so including code cannot use these values in constant expressions.
    static const double LITERS_PER_CUBIC_FOOT;
    static const double LITERS_PER_CUBIC_YARD;
    static const double LITERS_PER_US_GALLON;
    static const double LITERS_PER_UK_GALLON;

    static double wattsToKilowatts(double watts);
    static double cubicMetersToLiters(double cubicMeters);
    static double litersToDecaliters(double liters);
    static double litersToHectoliters(double liters);
    static double litersToCubicFeet(double liters);
    static double litersToCubicYards(double liters);
    static double litersToUSGallons(double liters);
    static double litersToUKGallons(double liters);
};

} // namespace Utilities
} // namespace Kelvora
