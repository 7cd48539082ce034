#include "FrameFuzzCheck.h"

#include "driver/Address.h"
#include "driver/Message.h"
#include "driver/UserMessages/AbstractUserMessage.h"

#include <cstdio>
#include <cstdlib>

using namespace Kelvora::QuorinDriver;

namespace {

[[noreturn]] void fail(const char *rule, const QString &text)
{
    std::fprintf(stderr, "frame check failed (%s) for \"%s\"\n", rule, qPrintable(text));
    std::abort();
}

QList<int> setValues(const Message &message)
{
    QList<int> values;
    for (const auto &value : message.parameters()) {
        if (value.isSet())
            values.append(value.value());
    }
    return values;
}

bool isFrame(QuorinEnums::MessageType type)
{
    switch (type) {
    case QuorinEnums::MessageStandard:
    case QuorinEnums::MessageStatusRequest:
    case QuorinEnums::MessageDimensionRequest:
    case QuorinEnums::MessageDimensionValue:
        return true;
    default:
        return false;
    }
}

void checkAddress(const QString &where)
{
    const Address parsed(where);
    for (int type = -1; type <= 21; ++type) {
        Address address = parsed;
        address.setDeviceType(Address::DeviceType(type));
        for (int direction = 0; direction <= 2; ++direction)
            address.toString(Address::Direction(direction));
    }
    Address::toTokens(where);
}

void checkFamilies(const Message &message)
{
    const UserMessages::AbstractUserMessage base(message);
    if (!base.isValid())
        fail("base valid", message.text());
}

} // namespace

void checkFrameInput(const QByteArray &input)
{
    const QString text = QString::fromLatin1(input);
    const Message message(text);
    const QString written = message.commandText();
    message.parameters();
    checkAddress(text);
    checkAddress(message.where());
    checkFamilies(message);

    if (!isFrame(message.messageType()))
        return;
    const Message again(written);
    if (again.messageType() != message.messageType())
        fail("type", text);
    if (again.who() != message.who())
        fail("who", text);
    if (again.command() != message.command())
        fail("command", text);
    if (again.dimension() != message.dimension())
        fail("dimension", text);
    if (again.where() != message.where())
        fail("where", text);
    if (setValues(again) != setValues(message))
        fail("values", text);
    if (Message(again.commandText()).commandText() != again.commandText()
            && again.dimensionParameterCount() == 0)
        fail("written text", text);

    Message widened = message;
    for (int i = 0; i < widened.parameterTexts().size() && i < 4; ++i)
        widened.setParameterMinWidth(i, 3);
    widened.setCommandMinWidth(2);
    if (Message(widened.text()).messageType() != message.messageType())
        fail("widths", text);
    checkFamilies(again);
}
