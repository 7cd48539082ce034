/*
 * Cuts a text down to what an XML file can carry. A first pass only inspects, and an acceptable
 * text is returned as it came; otherwise a second pass builds a copy from the allowed characters
 * and complete surrogate pairs.
 */
#include "devices/Serialization/XmlText.h"

namespace Kelvora {
namespace Devices {
namespace Serialization {

namespace {

// Surrogates pass this test too, so both callers must sort them out with isSurrogate() first.
bool isAllowed(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

} // namespace

QString XmlText::safe(const QString &text)
{
    // Most texts need nothing: check before copying.
    bool clean = true;
    for (qsizetype i = 0; i < text.size() && clean; ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate()) {
            clean = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            // Steps over the low half, which was checked together with its high half.
            ++i;
        } else {
            clean = isAllowed(c.unicode());
        }
    }
    if (clean)
        return text;

    QString result;
    // The result can only be shorter, so this one allocation is enough.
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            result.append(text.at(++i));
        } else if (!c.isSurrogate() && isAllowed(c.unicode())) {
            result.append(c);
        }
    }
    return result;
}

} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
