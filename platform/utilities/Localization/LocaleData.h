#pragma once

#include <QMetaType>
#include <QString>

namespace Kelvora {
namespace Utilities {
namespace Localization {

/*
 * One language offered to the user, as three texts: [0] the language's English name,
 * [1] the locale code (the form that InitSettings::locale() stores, e.g. "it"), [2] the
 * name shown to the user (the language's own name, e.g. "Italiano").
 */
class LocaleData
{
public:
    static const int ENGLISH_NAME_INDEX = 0;
    static const int LOCALE_INDEX = 1;
    static const int DISPLAY_NAME_INDEX = 2;
    static const int SIZE = 3;

    LocaleData() = default;
    LocaleData(const QString &englishName, const QString &locale, const QString &displayName);

    QString englishName() const { return m_texts[ENGLISH_NAME_INDEX]; }
    QString locale() const { return m_texts[LOCALE_INDEX]; }
    QString displayName() const { return m_texts[DISPLAY_NAME_INDEX]; }

    // The text at an index of 0 to 2; empty for any other index.
    QString at(int index) const;
    QString operator[](int index) const { return at(index); }
    int size() const { return SIZE; }

    bool operator==(const LocaleData &other) const;
    bool operator!=(const LocaleData &other) const { return !(*this == other); }

private:
    QString m_texts[SIZE];
};

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::Utilities::Localization::LocaleData)
