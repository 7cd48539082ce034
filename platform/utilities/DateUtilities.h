#pragma once

#include <QDate>

namespace Kelvora {
namespace Utilities {

/*
 * Years for dates that the gateways give without a (full) year. Each rule looks back
 * from a reference date (normally today on the gateway's clock): the guessed date is
 * the latest one that is not after the reference. An impossible input gives year 0,
 * which makes every QDate built from it invalid.
 */
class DateUtilities
{
public:
    // True when date lies in the year that ends with the reference day: after the same
    // day one year earlier and not after the reference.
    static bool isDateInLastYear(const QDate &date, const QDate &reference = QDate::currentDate());

    // The reference's year, or the year before when the month is after the reference's.
    static int guessYearFromMonth(int month, const QDate &reference = QDate::currentDate());

    // The year of the latest (month, day) not after the reference. 29 February goes back
    // to the latest leap year.
    static int guessYearFromMonthDay(int month, int day,
                                     const QDate &reference = QDate::currentDate());

    // The latest year ending in the two digits (0 to 99) that is not after the
    // reference's year.
    static int guessYearFromTwoDigits(int twoDigits, const QDate &reference = QDate::currentDate());
};

} // namespace Utilities
} // namespace Kelvora
