/*
 * Turns enum values into the names they are declared with, by looking them up in the class's Qt
 * meta-object at run time. The typed functions pass their enum's name and value to one shared
 * lookup, so each string literal must match the declared enum name exactly.
 */
#include "driver/QuorinEnums.h"

#include <QMetaEnum>

namespace Kelvora {
namespace QuorinDriver {

QString QuorinEnums::getEnumerationText(const char *enumeration, int value)
{
    const QMetaObject &meta = staticMetaObject;
    const int index = meta.indexOfEnumerator(enumeration);
    // An enum not registered with the meta-object has no index, so a misspelt name gives a null
    // string, not a build error.
    if (index < 0)
        return QString();
    const char *key = meta.enumerator(index).valueToKey(value);
    // valueToKey() returns null for a number no enumerator has, such as a code out of range.
    return key ? QString::fromLatin1(key) : QString();
}

QString QuorinEnums::getConnectionTypeText(ConnectionType value)
{
    return getEnumerationText("ConnectionType", value);
}

QString QuorinEnums::getConnectionStatusText(ConnectionStatus value)
{
    return getEnumerationText("ConnectionStatus", value);
}

QString QuorinEnums::getMessageTypeText(MessageType value)
{
    return getEnumerationText("MessageType", value);
}

QString QuorinEnums::getSystemTypeText(SystemType value)
{
    return getEnumerationText("SystemType", value);
}

QString QuorinEnums::getCommandTypeText(CommandType value)
{
    return getEnumerationText("CommandType", value);
}

QString QuorinEnums::getDimensionTypeText(DimensionType value)
{
    return getEnumerationText("DimensionType", value);
}

} // namespace QuorinDriver
} // namespace Kelvora
