/*
 * Judges IPv4 text while it is being typed. validate() first asks GeneralUtilities about the whole
 * address, and only if that fails does it strip the blanks and look at the fields to tell
 * unfinished text from impossible text.
 */
#include "IpAddressValidator.h"

#include "GeneralUtilities.h"

#include <QStringList>

namespace Kelvora {
namespace Utilities {

IpAddressValidator::IpAddressValidator(QChar blank, bool normalize, QObject *parent)
    : QValidator(parent), m_blank(blank), m_normalize(normalize)
{
}

bool IpAddressValidator::hasImpossibleNumber(const QString &input, QChar blank)
{
    QString cleaned;
    for (QChar c : input) {
        if (c == QLatin1Char(' ') || (!blank.isNull() && c == blank))
            continue;
        cleaned += c;
    }
    for (const QString &field : cleaned.split(QLatin1Char('.'))) {
        // An empty or non-numeric field clears ok and does not count: "300.1._._" with blank '_'
        // is reported for its 300 alone.
        bool ok = false;
        if (field.toInt(&ok) > 255 && ok)
            return true;
    }
    return false;
}

QValidator::State IpAddressValidator::validate(QString &input, int &position) const
{
    QString copy = input;
    if (GeneralUtilities::isIPAddressValid(copy, m_blank, m_normalize)) {
        if (m_normalize && copy != input) {
            input = copy;
            // The rewritten text can be shorter, so the cursor is held within it.
            position = qMin(position, int(input.size()));
        }
        return Acceptable;
    }

    QString cleaned;
    for (QChar c : input) {
        if (c == QLatin1Char(' ') || (!m_blank.isNull() && c == m_blank))
            continue;
        cleaned += c;
    }
    const QStringList fields = cleaned.split(QLatin1Char('.'));
    if (fields.size() > 4)
        return Invalid;
    for (const QString &field : fields) {
        // "1234" is refused here, while "300" passes as Intermediate.
        if (field.size() > 3)
            return Invalid;
        for (QChar c : field) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
    }
    // A number above 255 is kept as typed (rewriting "300" to "30" would hide the
    // mistake): the address stays unacceptable, and the field shows it.
    return Intermediate;
}

void IpAddressValidator::fixup(QString &input) const
{
    // Normalises whatever m_normalize says; text that is not a valid address stays as it is.
    QString copy = input;
    if (GeneralUtilities::isIPAddressValid(copy, m_blank, true))
        input = copy;
}

} // namespace Utilities
} // namespace Kelvora
