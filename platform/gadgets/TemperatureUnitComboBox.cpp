/*
 * Offers the two temperature units, with the unit constant stored as each item's data; setUnit()
 * relies on Celsius being added first and treats any value but FAHRENHEIT as Celsius.
 */
#include "gadgets/TemperatureUnitComboBox.h"

namespace Kelvora {
namespace Gadgets {

TemperatureUnitComboBox::TemperatureUnitComboBox(QWidget *parent) : QComboBox(parent)
{
    addItem(tr("Celsius (°C)"), CELSIUS);
    addItem(tr("Fahrenheit (°F)"), FAHRENHEIT);
    setAccessibleName(tr("Temperature unit"));
}

int TemperatureUnitComboBox::unit() const
{
    return currentData().toInt();
}

void TemperatureUnitComboBox::setUnit(int unit)
{
    setCurrentIndex(unit == FAHRENHEIT ? 1 : 0);
}

} // namespace Gadgets
} // namespace Kelvora
