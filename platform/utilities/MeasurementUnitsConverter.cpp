/*
 * Scales readings by fixed factors, with no state and no range checks, so zero, negative and NaN
 * inputs simply go through the arithmetic.
 */
#include "MeasurementUnitsConverter.h"

namespace Kelvora {
namespace Utilities {

// Each factor is the number of litres in one of the named units, so converting from litres divides
// by it: 37.85411784 litres / 3.785411784 gives 10 US gallons. Multiplying would convert the other
// way.
const double MeasurementUnitsConverter::LITERS_PER_CUBIC_FOOT = 28.316846592;
const double MeasurementUnitsConverter::LITERS_PER_CUBIC_YARD = 764.554857984;
const double MeasurementUnitsConverter::LITERS_PER_US_GALLON = 3.785411784;
const double MeasurementUnitsConverter::LITERS_PER_UK_GALLON = 4.54609;

double MeasurementUnitsConverter::wattsToKilowatts(double watts) { return watts / 1000.0; }
double MeasurementUnitsConverter::cubicMetersToLiters(double cubicMeters) { return cubicMeters * 1000.0; }
double MeasurementUnitsConverter::litersToDecaliters(double liters) { return liters / 10.0; }
double MeasurementUnitsConverter::litersToHectoliters(double liters) { return liters / 100.0; }
double MeasurementUnitsConverter::litersToCubicFeet(double liters) { return liters / LITERS_PER_CUBIC_FOOT; }
double MeasurementUnitsConverter::litersToCubicYards(double liters) { return liters / LITERS_PER_CUBIC_YARD; }
double MeasurementUnitsConverter::litersToUSGallons(double liters) { return liters / LITERS_PER_US_GALLON; }
double MeasurementUnitsConverter::litersToUKGallons(double liters) { return liters / LITERS_PER_UK_GALLON; }

} // namespace Utilities
} // namespace Kelvora
