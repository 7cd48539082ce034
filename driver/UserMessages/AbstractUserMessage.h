#pragma once

#include "driver/Address.h"
#include "driver/Message.h"

#include <QString>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * Base of the family messages: one value class per device family decodes a frame of
 * its family into named fields, builds the family's outgoing frames with static
 * factories and writes the WHERE text of an address of the family.
 *
 * A family constructor from a Message starts valid, sets its defaults and calls its
 * parseMessage, which clears the valid flag when the frame is not one of its own or
 * breaks a rule of the family.
 */
class AbstractUserMessage
{
public:
    AbstractUserMessage();
    explicit AbstractUserMessage(const Message &message);
    AbstractUserMessage(const AbstractUserMessage &other);
    // Not virtual: family messages are values, deleted through their own class.
    ~AbstractUserMessage() = default;

    virtual AbstractUserMessage &operator=(const AbstractUserMessage &other);
    // The WHERE text of an address of this family.
    virtual QString getAddressString(const Address &address, Address::Direction direction) const;

    // The WHERE text of an address, written by the family that owns its device type.
    static QString createAddressString(const Address &address, Address::Direction direction);

    bool isValid() const { return m_isValid; }
    const QString &where() const { return m_where; }

    bool m_isValid;
    QString m_where;

protected:
    // The text shared by most families: area, point, group and general forms and the
    // bus suffix.
    static QString genericAddressString(const Address &address);
    // Probes, zones and air conditioners.
    static QString thermoregulationAddressString(const Address &address);
    // Sources and amplifiers; the only text that depends on the direction.
    static QString soundAddressString(const Address &address, Address::Direction direction);
    // Energy meters and loads.
    static QString loadManagementAddressString(const Address &address);
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
