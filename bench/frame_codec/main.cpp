// Prints the cost per frame of parsing monitor frames, of decoding them into family
// messages and of writing frames from fields, each beside its goal, next to the floor: a
// bare scan of the same text that only finds the frame ends and the field separators.

#include "driver/Message.h"
#include "driver/UserMessages/AutomationMessage.h"
#include "driver/UserMessages/InterfaceDeviceMessage.h"
#include "driver/UserMessages/LightSensorMessage.h"
#include "driver/UserMessages/LightsMessage.h"
#include "driver/UserMessages/LoadManagementPartialMessage.h"
#include "driver/UserMessages/ScenarioMessage.h"
#include "driver/UserMessages/SoundMessage.h"
#include "driver/UserMessages/TemperatureMessage.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace Kelvora::QuorinDriver;

namespace {

const char *const s_frames[] = {
        // lighting, dimmers, diagnostics, sensors
        "*1*1*21##",
        "*1*0*22##",
        "*1*5*1015##",
        "*1*0#3*12##",
        "*1*16*31##",
        "*1*25*41#4#01##",
        "*#1*12*1*150*5##",
        "*#1001*21*7*111110111111111111111111##",
        "*1*34*25##",
        "*1*39*25##",
        "*#1*25*7*0*1*30##",
        "*#1*25*6*350##",
        "*#24*1000#4#00#0#8*18#21#4#01*420##",
        "*#1013*0*30*1*127*0##",
        // automation
        "*2*1*31##",
        "*2*0*31##",
        "*2*2*#3##",
        // gateway
        "*#13**0*14*30*0*101##",
        "*#13**1*0*2*3*2014##",
        "*#13**10*192*168*1*35##",
        "*#13**12*10*11*160*1*2*255##",
        "*#13**15*44##",
        "*#13**16*3*0*14##",
        "*#13**22*14*30*5*2*0*2*3*2014##",
        // thermoregulation
        "*#4*1*0*0235##",
        "*#4*1*14*0215*3##",
        "*#4*500*15*1*0190*0##",
        "*#4*5*22*2*0230*1*0##",
        "*4*311*5##",
        "*4*20*#1##",
        "*#4*3*11*2##",
        // scenarios and push buttons
        "*0*12*21##",
        "*25*11#55*123##",
        "*25*21#7*2055##",
        "*15*05#3*1021##",
        // sound
        "*22*34#4#3*3#3#1##",
        "*22*2#4#7*5#2#7##",
        "*#22*3#3#1*1*17##",
        "*#22*5#2#1*11*1*10320*5##",
        "*#22*5#2#1*13*1*3*4##",
        // energy and loads
        "*#18*51*113*1200##",
        "*#18*51*54*1500##",
        "*#18*51*511*3*14*5*250##",
        "*#18*51*513*3*7*40##",
        "*#18*51*#1200#1*255##",
        "*#18*71*71*0*1*0*0*0*1##",
        "*#18*71*72#1*5230*14*3*2014*9*30##",
        // protocol frames
        "*#*1##",
        "*#*0##",
        "*#12345678##",
};

volatile qint64 s_sink = 0;

// Goals per frame, as multiples of the floor so that a loaded machine slows both alike:
// parsing builds the fields' texts, decoding a family message on top, writing a whole text.
const double PARSE_GOAL_FLOORS = 8;
const double DECODE_GOAL_FLOORS = 12;
const double WRITE_GOAL_FLOORS = 20;

// The floor: find the end mark and the field separators of every frame, allocating nothing.
qint64 scan(const QStringList &frames)
{
    qint64 marks = 0;
    for (const QString &frame : frames) {
        const QChar *c = frame.constData();
        const qsizetype size = frame.size();
        for (qsizetype i = 0; i < size; ++i) {
            if (c[i] == u'*')
                ++marks;
            else if (c[i] == u'#' && i + 1 < size && c[i + 1] == u'#')
                marks += 2;
        }
    }
    return marks;
}

qint64 parse(const QStringList &frames)
{
    qint64 total = 0;
    for (const QString &frame : frames) {
        const Message message(frame);
        total += message.m_dimension + message.m_command + message.m_parameters.size();
    }
    return total;
}

// Parses each frame and builds the family message that the decoder would build.
qint64 decode(const QStringList &frames)
{
    qint64 total = 0;
    for (const QString &frame : frames) {
        const Message message(frame);
        switch (message.who()) {
        case QuorinEnums::SystemLighting:
        case QuorinEnums::SystemLightingDiagnostic:
            total += UserMessages::LightsMessage(message).m_level;
            break;
        case QuorinEnums::SystemLighting2:
        case QuorinEnums::SystemLightingGateway:
            total += UserMessages::LightSensorMessage(message).m_luxValue;
            break;
        case QuorinEnums::SystemAutomation:
            total += UserMessages::AutomationMessage(message).m_command;
            break;
        case QuorinEnums::SystemInterfaceDevice:
            total += UserMessages::InterfaceDeviceMessage(message).m_uptimeSecs;
            break;
        case QuorinEnums::SystemHeatingAdjustment:
            total += UserMessages::TemperatureMessage(message).m_isValid;
            break;
        case QuorinEnums::SystemScenarios:
            total += UserMessages::ScenarioMessage(message).m_scenario;
            break;
        case QuorinEnums::SystemSoundDiffusion:
            total += UserMessages::SoundMessage(message).m_volume;
            break;
        case QuorinEnums::SystemLoadManagement:
            total += UserMessages::LoadManagementPartialMessage(message).m_values.size();
            break;
        default:
            total += message.m_parameters.size();
            break;
        }
    }
    return total;
}

qint64 write(const QList<Message> &parsed)
{
    qint64 total = 0;
    for (const Message &m : parsed) {
        QList<int> values;
        for (const auto &value : m.parameters())
            values.append(value.isSet() ? value.value() : -1);
        const Message built(m.messageType(), m.who(), m.where(), m.command(), m.dimension(), values,
                            m.dimensionParameterCount());
        total += built.text().size();
    }
    return total;
}

// The figures of one kind of work: ns per frame of every batch.
struct Series
{
    const char *name;
    std::function<qint64()> run;
    std::vector<double> ns;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// One warm-up round of each, then batches in which the floor and each kind of work run in
// turn, so that a change of the machine's load reaches them all alike.
void measure(std::vector<Series> &series, int frameCount, int rounds, int batches)
{
    for (Series &one : series)
        s_sink += one.run();
    for (int batch = 0; batch < batches; ++batch) {
        for (Series &one : series) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < rounds; ++i)
                s_sink += one.run();
            one.ns.push_back(double(timer.nsecsElapsed()) / (double(rounds) * frameCount));
        }
    }
}

} // namespace

int main()
{
    QStringList frames;
    for (const char *frame : s_frames)
        frames.append(QString::fromLatin1(frame));
    QList<Message> parsed;
    for (const QString &frame : frames)
        parsed.append(Message(frame));
    const int count = int(frames.size());
    const int rounds = 2000; // per batch

    std::vector<Series> series{
            { "floor", [&] { return scan(frames); }, {} },
            { "parse", [&] { return parse(frames); }, {} },
            { "decode", [&] { return decode(frames); }, {} },
            { "write", [&] { return write(parsed); }, {} },
    };
    const int batches = 15;
    measure(series, count, rounds, batches);
    const double floor = median(series[0].ns);
    const double parsing = median(series[1].ns);
    const double decoding = median(series[2].ns);
    const double writing = median(series[3].ns);

    std::printf("frames in corpus: %d, %d batches (medians; the floor runs in every batch)\n", count, batches);
    std::printf("floor (scan for ## and *):    %8.1f ns/frame\n", floor);
    std::printf("parse (Message from text):    %8.1f ns/frame  (%.1fx floor; goal <= %.0fx floor)\n", parsing,
                parsing / floor, PARSE_GOAL_FLOORS);
    std::printf("parse + family message:       %8.1f ns/frame  (%.1fx floor; goal <= %.0fx floor)\n", decoding,
                decoding / floor, DECODE_GOAL_FLOORS);
    std::printf("write from fields:            %8.1f ns/frame  (%.1fx floor; goal <= %.0fx floor)\n", writing,
                writing / floor, WRITE_GOAL_FLOORS);
    std::string missed;
    const auto check = [&missed, floor](const char *name, double value, double goal) {
        if (value <= goal * floor)
            return;
        char text[96];
        std::snprintf(text, sizeof(text), "%s%s %.1f ns/frame, %.1fx floor", missed.empty() ? "" : "; ", name,
                      value, value / floor);
        missed += text;
    };
    check("parse", parsing, PARSE_GOAL_FLOORS);
    check("parse + family message", decoding, DECODE_GOAL_FLOORS);
    check("write", writing, WRITE_GOAL_FLOORS);
    std::printf("%s\n", missed.empty() ? "goal met" : ("goal missed: " + missed).c_str());
    return 0;
}
