#pragma once

#include <QPointF>

namespace Kelvora {
namespace Utilities {

class MathTools
{
public:
    // Tolerance of equals().
    static const double EPS;

    // |a - b| <= EPS.
    static bool equals(double a, double b);
    static bool equals(double a, double b, double tolerance);

    // Decimal digits of the value; 0 has one digit, a negative value has the digits of
    // its absolute value.
    static int digitsCount(int value);
    static int digitsCount(qint64 value);

    // The multiple of step nearest to value (halves away from zero). A step that is not
    // positive (or not a number) leaves the value unchanged.
    static double round(double value, double step);

    // Euclidean length of the vector.
    static double vectorLength(const QPointF &vector);
};

} // namespace Utilities
} // namespace Kelvora
