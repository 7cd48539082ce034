#pragma once

#include <QComboBox>

namespace Kelvora {
namespace Gadgets {

// The temperature units: Celsius (user data 0) and Fahrenheit (user data 1).
class TemperatureUnitComboBox : public QComboBox
{
    Q_OBJECT

public:
    static const int CELSIUS = 0;
    static const int FAHRENHEIT = 1;

    explicit TemperatureUnitComboBox(QWidget *parent);

    int unit() const;
    void setUnit(int unit);
};

} // namespace Gadgets
} // namespace Kelvora
