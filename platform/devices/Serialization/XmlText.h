#pragma once

#include <QString>

namespace Kelvora {
namespace Devices {
namespace Serialization {

// Texts as XML 1.0 can hold them: control characters (other than tab, line feed and
// carriage return), lone surrogates and the non-characters U+FFFE and U+FFFF are left
// out. A typed or pasted control character would otherwise make the whole file
// unreadable.
class XmlText
{
public:
    static QString safe(const QString &text);
};

} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
