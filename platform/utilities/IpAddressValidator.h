#pragma once

#include <QChar>
#include <QValidator>

namespace Kelvora {
namespace Utilities {

/*
 * Validates a dotted IPv4 address as typed in a line edit, usually with the input mask
 * "000.000.000.000;_": Acceptable for a complete address (GeneralUtilities::
 * isIPAddressValid), Intermediate while fields are still missing or a field exceeds 255
 * (kept as typed, so that the mistake stays visible: see hasImpossibleNumber), Invalid
 * as soon as a field holds something other than digits and blanks, or there are more
 * than four fields. With normalize, an acceptable text is rewritten in its clean form.
 */
class IpAddressValidator : public QValidator
{
    Q_OBJECT

public:
    IpAddressValidator(QChar blank, bool normalize, QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;

    // Whether a field of the text holds a number above 255.
    static bool hasImpossibleNumber(const QString &input, QChar blank);

    QChar blank() const { return m_blank; }
    bool normalizes() const { return m_normalize; }

private:
    QChar m_blank;
    bool m_normalize;
};

} // namespace Utilities
} // namespace Kelvora
