/*
 * Small numeric helpers without state; the shorter equals() and the int digitsCount() forward to
 * the fuller overloads.
 */
#include "MathTools.h"

#include <cmath>

namespace Kelvora {
namespace Utilities {

const double MathTools::EPS = 1e-6;

bool MathTools::equals(double a, double b)
{
    return equals(a, b, EPS);
}

bool MathTools::equals(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

int MathTools::digitsCount(int value)
{
    return digitsCount(qint64(value));
}

int MathTools::digitsCount(qint64 value)
{
    // Work on the negative side so that the lowest value has no overflow.
    if (value > 0)
        value = -value;
    int digits = 1;
    // 1234 becomes -1234, then -123, -12 and -1: three divisions, so four digits.
    while (value <= -10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

double MathTools::round(double value, double step)
{
    // Written as a negation so that a step that is not a number also returns here.
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(value))
        return value;
    // A value of 7.4 with step 5 gives 1.48, rounded to 1, so 5.
    return std::round(value / step) * step;
}

double MathTools::vectorLength(const QPointF &vector)
{
    return std::hypot(vector.x(), vector.y());
}

} // namespace Utilities
} // namespace Kelvora
