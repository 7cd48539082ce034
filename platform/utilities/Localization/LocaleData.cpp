/*
 * Keeps the three texts of a language entry in an array addressed by the index constants; equality
 * compares all three, so entries with the same locale code but different display names are
 * unequal.
 */
#include "LocaleData.h"

namespace Kelvora {
namespace Utilities {
namespace Localization {

LocaleData::LocaleData(const QString &englishName, const QString &locale, const QString &displayName)
{
    m_texts[ENGLISH_NAME_INDEX] = englishName;
    m_texts[LOCALE_INDEX] = locale;
    m_texts[DISPLAY_NAME_INDEX] = displayName;
}

QString LocaleData::at(int index) const
{
    // SIZE itself is out of range: at(3) gives an empty text.
    if (index < 0 || index >= SIZE)
        return QString();
    return m_texts[index];
}

bool LocaleData::operator==(const LocaleData &other) const
{
    for (int i = 0; i < SIZE; ++i) {
        if (m_texts[i] != other.m_texts[i])
            return false;
    }
    return true;
}

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
