/*
 * Builds findings: the full constructor stores kind, text and record ids as given, the default one
 * makes a warning without text, for which isError() is false.
 */
#include "devices/Validation/ValidationItem.h"

namespace Kelvora {
namespace Devices {
namespace Validation {

ValidationItem::ValidationItem() : m_itemType(ItemWarning), m_errorType(ErrorInvalidDevice) { }

ValidationItem::ValidationItem(ItemType itemType, ErrorType errorType, const QString &itemString,
                               const QList<int> &deviceIds)
    : m_itemType(itemType), m_errorType(errorType), m_itemString(itemString), m_deviceIds(deviceIds)
{ }

} // namespace Validation
} // namespace Devices
} // namespace Kelvora
