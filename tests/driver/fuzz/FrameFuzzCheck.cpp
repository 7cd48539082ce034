/*
 * Takes arbitrary bytes, cuts them into frames and aborts as soon as a rule about reading, writing
 * or collecting them is broken. Each frame first passes alone through checkOneFrame, which tries
 * addresses, message families and a write-and-read round trip. Load management frames then go on,
 * in order, to two collectors that live for the whole input and must agree after each frame. Many
 * calls discard their results, because there it is enough that they return.
 */
#include "FrameFuzzCheck.h"

#include "driver/Address.h"
#include "driver/Message.h"
#include "driver/Socket.h"
#include "driver/UserMessages/AbstractUserMessage.h"
#include "driver/UserMessages/AutomationMessage.h"
#include "driver/UserMessages/CenMessage.h"
#include "driver/UserMessages/CenPlusMessage.h"
#include "driver/UserMessages/InterfaceDeviceMessage.h"
#include "driver/UserMessages/LightSensorMessage.h"
#include "driver/UserMessages/LightsMessage.h"
#include "driver/UserMessages/LoadManagementCollector.h"
#include "driver/UserMessages/LoadManagementPartialMessage.h"
#include "driver/UserMessages/PresenceSensorMessage.h"
#include "driver/UserMessages/ScenarioMessage.h"
#include "driver/UserMessages/ScenarioPlusMessage.h"
#include "driver/UserMessages/SoundMessage.h"
#include "driver/UserMessages/TemperatureMessage.h"

#include <cstdio>
#include <cstdlib>

#include <QStringList>

using namespace Kelvora::QuorinDriver;

namespace {

// Ends the process with abort(), so a broken rule looks like a crash to whatever runs the check.
// The rule name and the frame are printed first, to tell the cases apart.
[[noreturn]] void fail(const char *rule, const QString &text)
{
    std::fprintf(stderr, "frame check failed (%s) for \"%s\"\n", rule, qPrintable(text));
    std::abort();
}

// Unset values are dropped along with their positions, so 5, unset, 7 compares equal to 5, 7.
QList<int> setValues(const Message &message)
{
    QList<int> values;
    for (const auto &value : message.parameters()) {
        if (value.isSet())
            values.append(value.value());
    }
    return values;
}

// Only these four types are held to the round-trip rules in checkOneFrame.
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
    // The text may be anything, including a whole frame, and nothing is asserted about the result.
    const Address parsed(where);
    // The range deliberately includes -1 and other plain integers cast to the enum, so
    // setDeviceType() and toString() meet odd combinations as well. Each type starts from a new
    // copy of the parsed address, so one setting cannot carry over into the next.
    for (int type = -1; type <= 21; ++type) {
        Address address = parsed;
        address.setDeviceType(Address::DeviceType(type));
        for (int direction = 0; direction <= 2; ++direction)
            address.toString(Address::Direction(direction));
    }
    Address::toTokens(where);
}

// Runs the parser of one family on a message that may belong to another, then copies the result by
// construction and by assignment. Family must expose m_isValid and m_where.
template<typename Family> void checkFamily(const Message &message)
{
    const Family family(message);
    Family copy(family);
    copy = family;
    if (copy.m_isValid != family.m_isValid || copy.m_where != family.m_where)
        fail("family copy", message.text());
}

void checkFamilies(const Message &message)
{
    // The base class has to accept whatever message it is given; rejecting is left to the families
    // below.
    const UserMessages::AbstractUserMessage base(message);
    if (!base.isValid())
        fail("base valid", message.text());
    checkFamily<UserMessages::LightsMessage>(message);
    checkFamily<UserMessages::AutomationMessage>(message);
    checkFamily<UserMessages::InterfaceDeviceMessage>(message);
    checkFamily<UserMessages::LightSensorMessage>(message);
    checkFamily<UserMessages::PresenceSensorMessage>(message);
    checkFamily<UserMessages::TemperatureMessage>(message);
    checkFamily<UserMessages::ScenarioMessage>(message);
    checkFamily<UserMessages::ScenarioPlusMessage>(message);
    checkFamily<UserMessages::CenMessage>(message);
    checkFamily<UserMessages::CenPlusMessage>(message);
    checkFamily<UserMessages::SoundMessage>(message);
    checkFamily<UserMessages::LoadManagementPartialMessage>(message);

}

void checkOneFrame(const QString &text)
{
    const Message message(text);
    const QString written = message.commandText();
    message.parameters();
    // The complete frame is also tried as an address, which gives the address parser much stranger
    // text than where() would.
    checkAddress(text);
    checkAddress(message.where());
    checkFamilies(message);

    // Text that is not a frame has passed the address and family checks by now, and nothing more
    // is asked of it.
    if (!isFrame(message.messageType()))
        return;
    // Reading the written text back must give the same type, numbers, address and set values,
    // though the text itself may differ from the input.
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
    // Writing has to settle after one round: text read from its own output is written again
    // unchanged. This is demanded only when the dimension has no parameters.
    if (Message(again.commandText()).commandText() != again.commandText() &&
        again.dimensionParameterCount() == 0)
        fail("written text", text);

    // Minimum widths are set on a copy, for at most the first four parameters. Padded numbers must
    // not turn the frame into another type.
    Message widened = message;
    for (int i = 0; i < widened.parameterTexts().size() && i < 4; ++i)
        widened.setParameterMinWidth(i, 3);
    widened.setCommandMinWidth(2);
    if (Message(widened.text()).messageType() != message.messageType())
        fail("widths", text);
    checkFamilies(again);
}

// The frames of a stream as the transport cuts them, the unended rest as a last one.
QStringList streamFrames(const QByteArray &input)
{
    QStringList frames;
    QString buffer;
    bool discarding = false;
    // The whole input goes in as one call, so the buffer and the discarding flag start fresh and
    // no state is carried over from an earlier input.
    Socket::cutFrames(input.constData(), input.size(), &buffer, &discarding, &frames);
    if (!buffer.isEmpty())
        frames.append(buffer);
    return frames;
}

} // namespace

void checkFrameInput(const QByteArray &input)
{
    // One input is a whole sequence of frames, gathered by fresh collectors both ways the
    // driver has: collect() (as the open driver does) and receiveMessage().
    UserMessages::LoadManagementCollector collecting;
    UserMessages::LoadManagementCollector receiving;
    qint64 now = 0;
    // Both clocks read the same variable by reference, so raising now moves time for the two
    // collectors together and their results stay comparable.
    collecting.setClock([&now] { return now; });
    receiving.setClock([&now] { return now; });
    const QStringList frames = streamFrames(input);
    for (int i = 0; i < frames.size(); ++i) {
        const QString &text = frames.at(i);
        checkOneFrame(text);
        const Message message(text);
        if (message.who() != QuorinEnums::SystemLoadManagement)
            continue;
        // A frame beginning with a digit after its "*#" comes over the monitor, and time
        // moves on by the frame's length: gaps and both connections are part of a series.
        const bool isMonitor = text.size() > 3 && text.at(3).isDigit() && (text.size() & 1);
        // Time never runs backwards here: a frame of 13 characters adds 13 * 97 = 1261.
        now += text.size() * 97;
        UserMessages::LoadManagementCollector::Progress progress;
        const UserMessages::LoadManagementMessage collected =
                collecting.collect(message, isMonitor, progress);
        const UserMessages::LoadManagementMessage received =
                receiving.receiveMessage(message, isMonitor);
        UserMessages::LoadManagementMessage copy;
        copy = received;
        if (copy.partialMessagesCount() != received.partialMessagesCount())
            fail("energy copy", text);
        // A maximum of 0 leaves the progress unchecked; otherwise received must lie between 0 and
        // the maximum.
        if (progress.maximum > 0 && (progress.received < 0 || progress.received > progress.maximum))
            fail("energy progress", text);
        if (collected.isValid() != received.isValid())
            fail("collect and receive agree", text);
        // Beyond the final result, both ways must agree on whether this frame was counted as part
        // of a series and on how many series are still open.
        if (progress.counted != received.partialMessageArrived())
            fail("counted alike", text);
        if (collecting.pendingCount() != receiving.pendingCount())
            fail("pending alike", text);
        // Checked after each load management frame, so unfinished series cannot pile up past the
        // limit even for a moment between frames.
        if (collecting.pendingCount() > UserMessages::LoadManagementCollector::MAX_PENDING)
            fail("energy bound", text);
    }
}
