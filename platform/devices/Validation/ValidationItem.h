#pragma once

#include <QList>
#include <QString>

namespace Kelvora {
namespace Devices {
namespace Validation {

/*
 * One finding of the project validator: an error or a warning, its text, its kind and
 * the records it concerns. The kinds 0 to 2 are the gateway network-address errors
 * that the configurator paints on a gateway.
 */
class ValidationItem
{
public:
    enum ItemType { ItemError = 0, ItemWarning = 1 };

    enum ErrorType {
        ErrorIpAddressInvalid = 0,
        ErrorIpAddressDuplicate = 1,
        ErrorUnivocalCode = 2,
        ErrorPassword = 3,
        ErrorNoGateway = 4,
        ErrorInvalidDevice = 5,
        ErrorDuplicateAddress = 6,
        ErrorTooManyDevices = 7,
        ErrorTooManySoundSources = 8,
        ErrorDuplicateCommandId = 9,
        ErrorNoCommands = 10,
        ErrorEmptyDescription = 11,
        ErrorGatewayWithoutDevices = 12
    };

    ValidationItem();
    ValidationItem(ItemType itemType, ErrorType errorType, const QString &itemString,
                   const QList<int> &deviceIds = QList<int>());

    int itemType() const { return m_itemType; }
    QString itemString() const { return m_itemString; }
    int errorType() const { return m_errorType; }
    QList<int> deviceIds() const { return m_deviceIds; }

    bool isError() const { return m_itemType == ItemError; }

private:
    ItemType m_itemType;
    ErrorType m_errorType;
    QString m_itemString;
    QList<int> m_deviceIds;
};

} // namespace Validation
} // namespace Devices
} // namespace Kelvora
