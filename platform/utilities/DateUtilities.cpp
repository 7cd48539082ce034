/*
 * Completes partial dates by looking back from a reference day, with plain calendar arithmetic and
 * no stored state.
 */
#include "DateUtilities.h"

namespace Kelvora {
namespace Utilities {

bool DateUtilities::isDateInLastYear(const QDate &date, const QDate &reference)
{
    if (!date.isValid() || !reference.isValid())
        return false;
    // For the reference 10 March 2024 this accepts 11 March 2023 to 10 March 2024.
    return date > reference.addYears(-1) && date <= reference;
}

int DateUtilities::guessYearFromMonth(int month, const QDate &reference)
{
    if (month < 1 || month > 12 || !reference.isValid())
        return 0;
    return month > reference.month() ? reference.year() - 1 : reference.year();
}

int DateUtilities::guessYearFromMonthDay(int month, int day, const QDate &reference)
{
    if (!reference.isValid() || month < 1 || month > 12 || day < 1)
        return 0;
    // Leap years repeat within eight years, so nine candidates always suffice.
    for (int year = reference.year(); year > reference.year() - 9; --year) {
        // For 29 February and the reference 10 February 2023, the years 2023 to 2021 are invalid
        // and 2020 is returned. 31 April fails in all nine and gives 0.
        const QDate candidate(year, month, day);
        if (candidate.isValid() && candidate <= reference)
            return year;
    }
    return 0;
}

int DateUtilities::guessYearFromTwoDigits(int twoDigits, const QDate &reference)
{
    if (twoDigits < 0 || twoDigits > 99 || !reference.isValid())
        return 0;
    // With the reference year 2024, 24 gives 2024, while 30 gives 2030 and so becomes 1930.
    const int year = reference.year() - reference.year() % 100 + twoDigits;
    return year > reference.year() ? year - 100 : year;
}

} // namespace Utilities
} // namespace Kelvora
