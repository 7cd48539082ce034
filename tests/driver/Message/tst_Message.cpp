/*
 * Checks how a Message turns frame text into fields and fields back into frame text. One part
 * feeds raw text to the constructor and compares the type, WHO, WHERE, codes and parameters that
 * come out; another builds messages from fields or request factories and compares text() and
 * commandText(). A slot ending in _data fills a table, and the slot of the same name without that
 * ending runs once per row. The parse table serves twice, through the constructor and through the
 * separate parse steps, and both ways must agree. The other slots cover constants, priority,
 * widths, parameter values and equality.
 */
#include "driver/Message.h"

#include <QTest>

using Kelvora::QuorinDriver::Message;
using Kelvora::QuorinDriver::QuorinEnums;
using IntValue = Kelvora::Utilities::Value<int>;

// Qt Test finds the private slots by name through the meta-object, so a test slot and its _data
// partner must be renamed together, or QFETCH finds no data.
class tst_Message : public QObject
{
    Q_OBJECT

private slots:
    // A default-constructed message is both null and invalid. That differs from a message built
    // from unreadable text, which parse() expects to be valid and not null although its type is
    // also the error type.
    void nullMessage()
    {
        const Message m;
        QVERIFY(m.isNull());
        QVERIFY(!m.isValid());
        QCOMPARE(m.messageType(), QuorinEnums::MessageError);
        // "No system" has to be -1, because WHO 0 is a real system, as the scenario rows of
        // parse_data() show.
        QCOMPARE(int(m.who()), -1);
        QCOMPARE(int(m.command()), 0);
        QCOMPARE(int(m.dimension()), 0);
        QVERIFY(m.where().isEmpty());
        QVERIFY(m.text().isEmpty());
        QVERIFY(m.parameterTexts().isEmpty());
        QCOMPARE(int(m.priority()), 0);
        QVERIFY(Message::Empty == m);
        QVERIFY(Message::Empty.isNull());
    }

    void constants()
    {
        QCOMPARE(Message::MSG_ACK, QStringLiteral("*#*1##"));
        QCOMPARE(Message::MSG_NACK, QStringLiteral("*#*0##"));
        QCOMPARE(Message::MSG_BEGIN_ACTION_SOCKET, QStringLiteral("*99*0##"));
        QCOMPARE(Message::MSG_BEGIN_MONITOR_SOCKET, QStringLiteral("*99*1##"));
        QCOMPARE(Message::MSG_BEGIN_NOTIFY_SOCKET, QStringLiteral("*99*11##"));
        QCOMPARE(Message::MSG_BEGIN_SCENARIO_SOCKET, QStringLiteral("*99*9##"));
        // Command and dimension codes carry their system: code = WHO * 100000 + number. WHO 18
        // with dimension 52 gives 1800052, and WHO 1 with command 1 gives 100001. The codes in the
        // tables below rest on this factor.
        QCOMPARE(Message::SYSTEM_FACTOR, 100000);
        QCOMPARE(Message::createPasswordMessage("1234"), QStringLiteral("*#1234##"));
    }

    // Surrounding white space goes, and the text is filled up to end in two hashes: none present
    // adds two, one adds one, two stay as they are. Even an empty text becomes "##", which
    // parse_data() then lists as too short to be a frame.
    void beautify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("blanks and line end") << " \t*1*1*21\r\n"
                                             << "*1*1*21##";
        QTest::newRow("one hash") << "*1*1*21#"
                                  << "*1*1*21##";
        QTest::newRow("final") << "*1*1*21##"
                               << "*1*1*21##";
        QTest::newRow("ack") << "*#*1"
                             << "*#*1##";
        QTest::newRow("empty") << ""
                               << "##";
    }

    void beautify()
    {
        QFETCH(QString, text);
        QFETCH(QString, normalised);
        QCOMPARE(Message::beautifyMessage(text), normalised);
        // The constructor has to normalise in the same way, so text() gives the completed frame
        // and not the raw input.
        QCOMPARE(Message(text).text(), normalised);
    }

    // Columns after the text are the fields expected from it. Type 0 stands for a text that is no
    // frame; such rows expect WHO -1, empty texts and zero codes, so no half-read field may
    // remain. The last column, count, tells how many parameters were joined to the dimension of a
    // request by '#'; the parameters after them came from '*' fields.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("who");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("dimension");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<int>("count");

        const QStringList none;
        QTest::newRow("standard") << " *1*1*21\n" << 3 << 1 << "21" << 100001 << 0 << none << 0;
        // The WHAT field "0#3" splits at '#': the first part is the number, giving 1 * 100000 + 0,
        // and the rest are parameters. Count stays 0 because it concerns dimension requests.
        QTest::newRow("standard params")
                << "*1*0#3*12##" << 3 << 1 << "12" << 100000 << 0 << QStringList {"3"} << 0;
        // "05##3" splits into "05", "" and "3". The empty part keeps its place so that later
        // parameters do not shift, and the "##" inside the frame must not be taken for its end.
        QTest::newRow("standard empty params kept") << "*15*05##3*1021##" << 3 << 15 << "1021"
                                                    << 1500005 << 0 << QStringList {"", "3"} << 0;
        // With WHO 0 the factor adds nothing, so the command code is the bare 12.
        QTest::newRow("scenario") << "*0*12*21##" << 3 << 0 << "21" << 12 << 0 << none << 0;
        QTest::newRow("standard empty where")
                << "*1*1*##" << 3 << 1 << "" << 100001 << 0 << none << 0;
        // An acknowledgement carries no system, so WHO stays -1; the type alone tells it from a
        // negative one.
        QTest::newRow("ack") << "*#*1##" << 1 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("ack short") << "*#*1" << 1 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("nack") << "*#*0##" << 2 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("status request") << "*#1*21##" << 100 << 1 << "21" << 0 << 0 << none << 0;
        QTest::newRow("status request empty where")
                << "*#13*##" << 100 << 13 << "" << 0 << 0 << none << 0;
        QTest::newRow("dimension request")
                << "*#1*21*1##" << 101 << 1 << "21" << 0 << 100001 << none << 0;
        // An answer has the same type as the request it belongs to; the values after the dimension
        // make the difference. The empty field between the two stars is a legal empty WHERE.
        QTest::newRow("dimension answer")
                << "*#13**15*2##" << 101 << 13 << "" << 0 << 1300015 << QStringList {"2"} << 0;
        // "52#5#2013" gives dimension 52 with two '#' parameters, hence count 2. Writing needs
        // this count to put the same separators back.
        QTest::newRow("dimension request sub-fields")
                << "*#18*51*52#5#2013##" << 101 << 18 << "51" << 0 << 1800052
                << QStringList {"5", "2013"} << 2;
        // In a request, empty '#' parts are dropped: "52##5" leaves "5", which makes count 1, and
        // the later field "7#8" is split into two more parameters that do not raise the count.
        QTest::newRow("dimension request empty parts dropped")
                << "*#18*51*52##5*7#8##" << 101 << 18 << "51" << 0 << 1800052
                << QStringList {"5", "7", "8"} << 1;
        // Unlike empty '#' parts, empty '*' fields after the dimension are kept: the two stars at
        // the end give two empty parameters.
        QTest::newRow("dimension answer empty value")
                << "*#1*2*3**##" << 101 << 1 << "2" << 0 << 100003 << QStringList {"", ""} << 0;
        // A '#' in front of the dimension number marks a value being written, type 4 instead of
        // 101. The parameter stays text, so "0225" keeps its leading zero.
        QTest::newRow("dimension value") << "*#4*1*#14*0225*3##" << 4 << 4 << "1" << 0 << 400014
                                         << QStringList {"0225", "3"} << 0;
        // Here count is 0 although "1" was joined by '#'. A dimension value does not record its
        // sub-fields, which is why rewriteParsedDimensionValue() expects a star in their place.
        QTest::newRow("dimension value sub-fields")
                << "*#18*51*#1200#1*255##" << 4 << 18 << "51" << 0 << 1801200
                << QStringList {"1", "255"} << 0;
        // A value field after the dimension is kept whole, so "2#3" is one parameter. The
        // dimension request above splits such a field.
        QTest::newRow("dimension value whole fields")
                << "*#1*51*#1*2#3##" << 4 << 1 << "51" << 0 << 100001 << QStringList {"2#3"} << 0;
        // With no further star in the text, the frame is read as a password challenge, and what
        // follows its first two characters is handed out through where().
        QTest::newRow("password") << "*#12345678##" << 50 << -1 << "12345678" << 0 << 0 << none
                                  << 0;
        // The second character is skipped whatever it is: '*' here, '9' would not survive either.
        // The next row shows the same, where "*19##" leaves just "9".
        QTest::newRow("password after a star")
                << "**123##" << 50 << -1 << "123" << 0 << 0 << none << 0;
        QTest::newRow("password short") << "*19##" << 50 << -1 << "9" << 0 << 0 << none << 0;
        // The socket-opening texts from constants() are sent as plain strings; read back, their
        // two fields fit no frame kind and give type 0.
        QTest::newRow("opening frame") << "*99*1##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("too few fields") << "*9##" << 0 << -1 << "" << 0 << 0 << none << 0;
        // Nothing is left after the two skipped characters, so this is no password challenge
        // either.
        QTest::newRow("single character") << "*1##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("trailing stars") << "*1**##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("too short") << "##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("four standard fields")
                << "*1*2*3*4##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("no start") << "1*1*21##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("two standard fields") << "*1*1##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("only stars") << "****##" << 0 << -1 << "" << 0 << 0 << none << 0;
        // Mended: an empty dimension field is no frame (it used to index an empty list).
        QTest::newRow("empty dimension") << "*#1*21*##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("dimension only hash")
                << "*#1*21*#*5##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("dimension only hashes")
                << "*#1*21*###*1##" << 0 << -1 << "" << 0 << 0 << none << 0;
        // Mended: WHO, WHAT and DIM must be digits and their codes must fit.
        QTest::newRow("letter what") << "*1*x*21##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("empty what") << "*1*#5*21##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("letter who") << "*abc*5*21##" << 0 << -1 << "" << 0 << 0 << none << 0;
        // QString::toInt() accepts a sign, so a successful conversion is not enough here: the
        // field has to consist of digits.
        QTest::newRow("signed who") << "*+1*5*21##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("empty who") << "**5*21##" << 0 << -1 << "" << 0 << 0 << none << 0;
        // 99999 * 100000 is 9999900000, far beyond the 2147483647 that an int holds, so the code
        // could not be formed.
        QTest::newRow("huge who") << "*99999*1*1##" << 0 << -1 << "" << 0 << 0 << none << 0;
        // A status request forms no code, yet the same limit on WHO applies to it.
        QTest::newRow("huge who status") << "*#99999*1##" << 0 << -1 << "" << 0 << 0 << none << 0;
        // The number must stay below the factor. WHO 1 with WHAT 100001 would give 200001, which
        // is also the code of WHO 2 with WHAT 1.
        QTest::newRow("what beyond factor")
                << "*1*100001*21##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("letter dimension") << "*#1*21*x##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("letter dimension value")
                << "*#1*21*#x*3##" << 0 << -1 << "" << 0 << 0 << none << 0;
        QTest::newRow("letter who dimension")
                << "*#x*21*1##" << 0 << -1 << "" << 0 << 0 << none << 0;
        // The upper edge: 21473 * 100000 + 99999 is 2147399999 and fits an int. WHO 21474 with the
        // same WHAT would give 2147499999 and overflow.
        QTest::newRow("largest who")
                << "*21473*99999*1##" << 3 << 21473 << "1" << 2147399999 << 0 << none << 0;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(int, who);
        QFETCH(QString, where);
        QFETCH(int, command);
        QFETCH(int, dimension);
        QFETCH(QStringList, parameters);
        QFETCH(int, count);
        const Message m(text);
        QCOMPARE(int(m.messageType()), type);
        QCOMPARE(int(m.who()), who);
        QCOMPARE(m.where(), where);
        QCOMPARE(int(m.command()), command);
        QCOMPARE(int(m.dimension()), dimension);
        QCOMPARE(m.parameterTexts(), parameters);
        QCOMPARE(m.dimensionParameterCount(), count);
        QVERIFY(m.isValid()); // even a text that is no frame
        QVERIFY(!m.isNull());
    }

    // The shape steps read the same fields from the "*"-fields of a frame body.
    void parseFromFields_data() { parse_data(); }

    // The constructor's result serves as the reference, so this slot stays right when rows are
    // added to parse_data(). What it checks is that a step fills in the type and all fields by
    // itself, without help from the constructor.
    void parseFromFields()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        const Message parsed(text);
        using Step = bool (Message::*)(const QStringList &);
        // The step is chosen by the expected type of the row. A new frame kind with its own step
        // needs a case here, or its rows pass through the default branch untested.
        Step step = nullptr;
        switch (type) {
        case QuorinEnums::MessageStandard:
            step = &Message::parseStandardMessage;
            break;
        case QuorinEnums::MessageStatusRequest:
            step = &Message::parseStatusRequestMessage;
            break;
        case QuorinEnums::MessageDimensionRequest:
            step = &Message::parseDimensionRequestMessage;
            break;
        case QuorinEnums::MessageDimensionValue:
            step = &Message::parseDimensionValueMessage;
            break;
        default:
            return; // acknowledgements, challenges and errors have no fields to hand over
        }
        // Drops the leading star and the closing "##", three characters in all: "*#1*21##" becomes
        // "#1*21" and splits into "#1" and "21". The '#' stays on the WHO field, as the steps
        // expect it.
        const QString body = parsed.text().mid(1, parsed.text().size() - 3);
        Message m;
        // The message starts out null, so whatever matches below was set by this one call.
        QVERIFY((m.*step)(body.split(u'*')));
        QCOMPARE(m.messageType(), parsed.messageType());
        QCOMPARE(m.who(), parsed.who());
        QCOMPARE(m.where(), parsed.where());
        QCOMPARE(m.command(), parsed.command());
        QCOMPARE(m.dimension(), parsed.dimension());
        QCOMPARE(m.parameterTexts(), parsed.parameterTexts());
        QCOMPARE(m.dimensionParameterCount(), parsed.dimensionParameterCount());
    }

    // The steps are called one after another on a message that already holds good fields. A
    // failing step must reset what was there before, or the old WHO and WHERE would appear to
    // belong to the rejected fields.
    void parseFromFieldsRejects()
    {
        Message m(QStringLiteral("*1*1*21##"));
        // Two fields are one short of WHO, WHAT and WHERE.
        QVERIFY(!m.parseStandardMessage(QStringList{ QStringLiteral("1"), QStringLiteral("1") }));
        QCOMPARE(m.messageType(), QuorinEnums::MessageError);
        QCOMPARE(m.who(), QuorinEnums::SystemNone);
        QVERIFY(m.where().isEmpty());
        // The first field has its '#', but "x" is no number. The next call fails for a different
        // reason: WHO is there without WHERE or dimension.
        QVERIFY(!m.parseStatusRequestMessage(QStringList{ QStringLiteral("#x"), QString() }));
        QVERIFY(!m.parseDimensionValueMessage(QStringList{ QStringLiteral("#4") }));
        QVERIFY(m.parameterTexts().isEmpty());
    }

    void requestFactories_data()
    {
        // The fields each request factory gives, as the simulator rebuilds them.
        using E = QuorinEnums;
        using Energy = Kelvora::Utilities::Devices::DeviceEnums;
        QTest::addColumn<Message>("built");
        QTest::addColumn<Message>("expected");
        // Takes plain numbers so that the rows show the codes themselves. A changed enumerator
        // behind a factory then shows up as a difference instead of changing both sides alike.
        auto msg = [](int type, int who, const QString &where, int command, int dimension,
                      const QList<int> &values, int count) {
            return Message(E::MessageType(type), E::SystemType(who), where, E::CommandType(command),
                           E::DimensionType(dimension), values, count);
        };
        const QString w = "51";
        QTest::newRow("light status")
                << Message::createLightStatusMessage(w) << msg(100, 1, w, 0, 0, {}, 0);
        QTest::newRow("dimmer status")
                << Message::createDimmer100StatusMessage(w) << msg(101, 1, w, 0, 100001, {}, 0);
        // The level is part of the command code, not a parameter: 1 * 100000 + 7.
        QTest::newRow("dimmer 10")
                << Message::createDimmer10Message(w, 7) << msg(3, 1, w, 100007, 0, {}, 0);
        QTest::newRow("shutter status")
                << Message::createShutterStatusMessage(w) << msg(100, 2, w, 0, 0, {}, 0);
        QTest::newRow("shutter up") << Message::createShutterMessage(w, Message::ShutterCommandUp)
                                    << msg(3, 2, w, 200001, 0, {}, 0);
        QTest::newRow("shutter down")
                << Message::createShutterMessage(w, Message::ShutterCommandDown)
                << msg(3, 2, w, 200002, 0, {}, 0);
        QTest::newRow("lux old") << Message::createLightSensorStatusMessage(w, false)
                                 << msg(101, 1, w, 0, 100006, {}, 0);
        // A four-digit WHO follows the same rule: 1013 * 100000 + 13 is 101300013.
        QTest::newRow("recognition") << Message::createLightSensorsGatewayTypeRecognitionMessage()
                                     << msg(3, 1013, "0", 101300013, 0, {1, 127}, 0);
        QTest::newRow("granularity") << Message::createPresenceSensorGranularityStatusMessage(w)
                                     << msg(101, 1, w, 0, 100007, {}, 0);
        QTest::newRow("temperature")
                << Message::createTemperatureStatusMessage(w) << msg(101, 4, w, 0, 400000, {}, 0);
        QTest::newRow("zone") << Message::createTemperatureZoneStatusMessage(w)
                              << msg(100, 4, w, 0, 0, {}, 0);
        QTest::newRow("fancoil") << Message::createFancoilSetupStatusMessage(w)
                                 << msg(101, 4, w, 0, 400011, {}, 0);
        QTest::newRow("air conditioner") << Message::createAirConditionerStatusMessage(w)
                                         << msg(101, 4, w, 0, 400022, {}, 0);
        // Count 1 joins the value to the dimension by '#', giving "*#4*51*15#1##"; with count 0 it
        // would follow a star and read as a different frame.
        QTest::newRow("external probe") << Message::createExternalTemperatureProbeStatusMessage(w)
                                        << msg(101, 4, w, 0, 400015, {1}, 1);
        QTest::newRow("instant energy")
                << Message::createInstantEnergyMessage(w) << msg(101, 18, w, 0, 1800113, {}, 0);
        QTest::newRow("instant gas")
                << Message::createInstantGasMessage(w) << msg(101, 18, w, 0, 1801130, {}, 0);
        QTest::newRow("instant heat")
                << Message::createInstantHeatMessage(w) << msg(101, 18, w, 0, 1801132, {}, 0);
        QTest::newRow("instant water")
                << Message::createInstantWaterMessage(w) << msg(101, 18, w, 0, 1801134, {}, 0);
        // The energy type becomes the first value, joined by '#', and 255 the second, after a
        // star: "*#18*51*#1200#3*255##".
        QTest::newRow("start auto update")
                << Message::createStartAutoUpdateMessage(w, Energy::EnergyTypeHeat, 255)
                << msg(4, 18, w, 0, 1801200, {3, 255}, 1);
        // Stopping uses the same dimension as starting, with 0 as the second value.
        QTest::newRow("stop auto update")
                << Message::createStopAutoUpdateMessage(w, Energy::EnergyTypeWater)
                << msg(4, 18, w, 0, 1801200, {4, 0}, 1);
        QTest::newRow("day total")
                << Message::createCurrentDayTotalMessage(w) << msg(101, 18, w, 0, 1800054, {}, 0);
        QTest::newRow("month total current")
                << Message::createCurrentMonthTotalMessage(w) << msg(101, 18, w, 0, 1800053, {}, 0);
        // The field constructor takes no widths, so the two-digit month is set afterwards. The
        // expected text is "*#18*51*52#05#3##"; without the width it would hold "#5" and the
        // comparison would fail.
        Message monthTotal = msg(101, 18, w, 0, 1800052, {5, 3}, 2);
        monthTotal.setParameterMinWidth(0, 2);
        QTest::newRow("month total") << Message::createMonthTotalMessage(w, 5, 3) << monthTotal;
        // The last argument selects the command number and leaves the parameters alone: 57 when
        // false, 52 when true. The month rows below work in the same way.
        QTest::newRow("day per hour") << Message::createDayPerHourMessage(w, 3, 14, false)
                                      << msg(3, 18, w, 1800057, 0, {3, 14}, 0);
        QTest::newRow("day per hour old") << Message::createDayPerHourMessage(w, 3, 14, true)
                                          << msg(3, 18, w, 1800052, 0, {3, 14}, 0);
        QTest::newRow("month per day") << Message::createMonthPerDayMessage(w, 3, false)
                                       << msg(3, 18, w, 1800059, 0, {3}, 0);
        QTest::newRow("month per day old") << Message::createMonthPerDayMessage(w, 3, true)
                                           << msg(3, 18, w, 1800056, 0, {3}, 0);
        QTest::newRow("month per hour") << Message::createMonthPerHourMessage(w, 3, false)
                                        << msg(3, 18, w, 1800058, 0, {3}, 0);
        QTest::newRow("month per hour old") << Message::createMonthPerHourMessage(w, 3, true)
                                            << msg(3, 18, w, 1800053, 0, {3}, 0);
        QTest::newRow("month per day prev")
                << Message::createMonthPerDayPrevMessage(w, 2) << msg(3, 18, w, 1800510, 0, {2}, 0);
        QTest::newRow("actuator") << Message::createLoadActuatorStatusMessage(w)
                                  << msg(101, 18, w, 0, 1800071, {}, 0);
        QTest::newRow("force") << Message::createForceActuatorMessage(w, true)
                               << msg(3, 18, w, 1800073, 0, {}, 0);
        QTest::newRow("end force") << Message::createForceActuatorMessage(w, false)
                                   << msg(3, 18, w, 1800074, 0, {}, 0);
        // Asking is a dimension request and resetting, in the next row, a standard command, so the
        // number lands in a different place: "*#18*51*72#2##" against "*18*75#1*51##".
        QTest::newRow("ask counters")
                << Message::createAskCountersMessage(w, 2) << msg(101, 18, w, 0, 1800072, {2}, 1);
        QTest::newRow("reset counters")
                << Message::createResetCountersMessage(w, 1) << msg(3, 18, w, 1800075, 0, {1}, 0);
        QTest::newRow("scenario") << Message::createScenarioMessage(w, 5)
                                  << msg(3, 0, w, 5, 0, {}, 0);
        // This request has no WHERE, but its field must stay as an empty one: "*#13**15##".
        QTest::newRow("server status")
                << Message::createServerStatusMessage(Message::ServerSettingsModel)
                << msg(101, 13, "", 0, 1300015, {}, 0);
    }

    void requestFactories()
    {
        QFETCH(Message, built);
        QFETCH(Message, expected);
        // The texts are compared first because a failing QCOMPARE prints both frames, while the
        // QVERIFY below just reports false.
        QCOMPARE(built.text(), expected.text());
        QVERIFY(built == expected);
        QCOMPARE(int(built.priority()), 0);
    }

    void priorityFromText()
    {
        const Message m("*1*1*21##", Message::PriorityLow);
        QCOMPARE(int(m.priority()), 2);
    }

    // The reverse of parse_data(): fields go in and one exact text comes out. Count decides how
    // many leading values of a dimension frame follow a '#'; the others follow a star.
    void write_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("who");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("dimension");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("month total") << 101 << 18 << "51" << 0 << 1800052 << QList<int> {5, 2013}
                                     << 2 << "*#18*51*52#5#2013##";
        // Same fields as the row above but for count: 5 is still joined by '#', while 2013 moves
        // behind a star.
        QTest::newRow("month total count 1") << 101 << 18 << "51" << 0 << 1800052
                                             << QList<int> {5, 2013} << 1 << "*#18*51*52#5*2013##";
        QTest::newRow("track station")
                << 101 << 22 << "W" << 0 << 2200006 << QList<int> {3} << 0 << "*#22*W*6*3##";
        QTest::newRow("auto update") << 4 << 18 << "W" << 0 << 1801200 << QList<int> {1, 255} << 1
                                     << "*#18*W*#1200#1*255##";
        // Values of a command are joined by '#' even though count is 0, since count has a meaning
        // just for dimension frames.
        QTest::newRow("command with values") << 3 << 1013 << "0" << 101300013 << 0
                                             << QList<int> {1, 127} << 0 << "*1013*13#1#127*0##";
        // A value of -1 stands for a parameter left out: it writes nothing but keeps its '#', so 2
        // remains the third. The hashes in WHERE are passed through as they are.
        QTest::newRow("negative value is empty")
                << 3 << 22 << "3#1#2" << 2200035 << 0 << QList<int> {4, -1, 2} << 0
                << "*22*35#4##2*3#1#2##";
        QTest::newRow("status request")
                << 100 << 1 << "21" << 0 << 0 << QList<int>() << 0 << "*#1*21##";
        QTest::newRow("scenario") << 3 << 0 << "21" << 5 << 0 << QList<int>() << 0 << "*0*5*21##";
        // The type alone determines this text; WHO, WHERE and command are given but not written.
        QTest::newRow("ack") << 1 << 1 << "21" << 100001 << 0 << QList<int>() << 0 << "*#*1##";
        QTest::newRow("nack") << 2 << -1 << "" << 0 << 0 << QList<int>() << 0 << "*#*0##";
        // Mended: a WHO 0 frame with a dimension used to divide by zero when written.
        QTest::newRow("who 0 dimension")
                << 4 << 0 << "1" << 0 << 5 << QList<int> {2} << 0 << "*#0*1*#5*2##";
        // Mended: a WHO 0 code 0 is written, or the text would be no frame.
        QTest::newRow("scenario 0") << 3 << 0 << "21" << 0 << 0 << QList<int>() << 0 << "*0*0*21##";
        QTest::newRow("who 0 dimension 0")
                << 101 << 0 << "1" << 0 << 0 << QList<int>() << 0 << "*#0*1*0##";
        // These fields equal those of the row above; the type alone decides whether a dimension 0
        // is written.
        QTest::newRow("who 0 status")
                << 100 << 0 << "1" << 0 << 0 << QList<int>() << 0 << "*#0*1##";
        QTest::newRow("who 0 dimension request")
                << 101 << 0 << "1" << 0 << 7 << QList<int>() << 0 << "*#0*1*7##";
    }

    void write()
    {
        QFETCH(int, type);
        QFETCH(int, who);
        QFETCH(QString, where);
        QFETCH(int, command);
        QFETCH(int, dimension);
        QFETCH(QList<int>, values);
        QFETCH(int, count);
        QFETCH(QString, text);
        const Message m(QuorinEnums::MessageType(type), QuorinEnums::SystemType(who), where,
                        QuorinEnums::CommandType(command), QuorinEnums::DimensionType(dimension),
                        values, count);
        QCOMPARE(m.text(), text);
        // text() returns what the message holds and commandText() writes it anew from the fields.
        // For a message built from fields both must agree.
        QCOMPARE(m.commandText(), text);
        QVERIFY(m.isValid());
        QVERIFY(!m.isNull());
        QCOMPARE(int(m.priority()), 0);
    }

    // Parsing and writing are not exact opposites: commandText() writes parameters as numbers, so
    // leading zeros are lost unless a width restores them.
    void rewriteParsedDimensionValue()
    {
        Message m("*#4*1*#14*0225*3##");
        QCOMPARE(m.commandText(), QStringLiteral("*#4*1*#14*225*3##"));
        // Width 4 pads 225 to "0225", so the text again matches the received frame.
        m.setParameterMinWidth(0, 4);
        QCOMPARE(m.text(), QStringLiteral("*#4*1*#14*0225*3##"));
        // The sub-fields of a parsed dimension value are written back as value fields.
        QCOMPARE(Message("*#18*51*#1200#1*255##").commandText(),
                 QStringLiteral("*#18*51*#1200*1*255##"));
    }

    // Covers how parameter texts are read as numbers, including texts that are not numbers and
    // those too large for an int.
    void parameterValues()
    {
        Message m(QuorinEnums::MessageStandard, QuorinEnums::SystemLighting, "21",
                  QuorinEnums::CommandLightingTurnOn, QuorinEnums::DimensionNone, {}, 0);
        // Set directly, so that texts which the field constructor could not produce from its int
        // values reach parameters().
        m.m_parameters = QStringList {"", "12", "x", "99999999999", "-4", "2147483647"};
        const QList<IntValue> values = m.parameters();
        // One value per text: unreadable texts keep their place as unset values, so indexes fit
        // both lists.
        QCOMPARE(values.size(), 6);
        QVERIFY(!values[0].isSet());
        QVERIFY(values[1].isSet());
        QCOMPARE(values[1].value(), 12);
        QVERIFY(!values[2].isSet());
        // Digits beyond the int range count as set but read as 0. "x", which has no digits at all,
        // is unset.
        QVERIFY(values[3].isSet());
        QCOMPARE(values[3].value(), 0);
        // A minus sign in the text is read as a number, whereas a negative int given to the
        // constructor leaves the parameter empty.
        QCOMPARE(values[4].value(), -4);
        QCOMPARE(values[5].value(), 2147483647);
        // Parameters are written from their values: no value writes nothing.
        QCOMPARE(m.commandText(), QStringLiteral("*1*1##12##0#-4#2147483647*21##"));
        // With six parameters the valid indexes run from 0 to 5.
        QVERIFY(m.isValidParameterIndex(5));
        QVERIFY(!m.isValidParameterIndex(6));
        QVERIFY(!m.isValidParameterIndex(-1));
        // One value at a time reads the same, and nothing outside the list.
        for (int i = 0; i < values.size(); ++i) {
            QCOMPARE(m.parameter(i).isSet(), values[i].isSet());
            QCOMPARE(m.parameter(i).value(), values[i].value());
        }
        // An index outside the list gives an unset value, so a caller can ask for an optional
        // parameter without checking the size first.
        QVERIFY(!m.parameter(6).isSet());
        QVERIFY(!m.parameter(-1).isSet());
    }

    void minWidths()
    {
        Message m(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLoadManagement, "51",
                  QuorinEnums::CommandNone, QuorinEnums::DimensionLoadMonthTotal, {5, 2013}, 2);
        // The width changes the stored parameter as well as the frame, so parameterTexts() gives
        // "05" too.
        m.setParameterMinWidth(0, 2);
        QCOMPARE(m.text(), QStringLiteral("*#18*51*52#05#2013##"));
        QCOMPARE(m.parameterTexts().at(0), QStringLiteral("05"));
        // Longer texts are cut from the left down to the width.
        m.setParameterMinWidth(1, 2);
        QCOMPARE(m.parameterTexts().at(1), QStringLiteral("13"));
        QCOMPARE(m.text(), QStringLiteral("*#18*51*52#05#13##"));
        // Invalid index or width: nothing.
        const QString before = m.text();
        // Index 2 is one past the two parameters, and -1 is no width; both calls must leave the
        // text as it was.
        m.setParameterMinWidth(2, 3);
        m.setParameterMinWidth(0, -1);
        QCOMPARE(m.text(), before);

        Message cen(QuorinEnums::MessageStandard, QuorinEnums::SystemCen, "21",
                    QuorinEnums::CommandType(1500005), QuorinEnums::DimensionNone, {}, 0);
        // The width applies to the number after the system has been taken out: 1500005 leaves 5,
        // written as "05".
        cen.setCommandMinWidth(2);
        QCOMPARE(cen.text(), QStringLiteral("*15*05*21##"));
        cen.setCommandMinWidth(-1);
        QCOMPARE(cen.commandMinWidth(), 2);
        QCOMPARE(cen.text(), QStringLiteral("*15*05*21##"));
    }

    void equality()
    {
        const Message a("*1*1*21##");
        Message b("*1*1*21##");
        QVERIFY(a == b);
        // Inserted behind the setter's back: setParameterMinWidth() would rewrite the text, and
        // then the two messages would differ.
        b.m_parameterMinWidths.insert(0, 3); // widths only count through the text
        QVERIFY(a == b);
        // Equal text is not enough: priority counts, and so does the valid flag tested below.
        b.setPriority(Message::PriorityNormal);
        QVERIFY(a != b);
        // Both operators are checked, since a class can define them separately and they must not
        // contradict each other.
        QVERIFY(!(a == b));
        Message c("*1*1*21##");
        c.setValid(false);
        QVERIFY(a != c);
        QVERIFY(a != Message("*1*1*22##"));
        const Message copy = a;
        QVERIFY(copy == a);
        Message assigned;
        // Declared first and assigned afterwards, so that the assignment operator runs and not the
        // copy constructor.
        assigned = a;
        QVERIFY(assigned == a);
    }
};

// Runs the slots without a window system. Because the Q_OBJECT class is defined in this source
// file, its generated moc file has to be included below it.
QTEST_GUILESS_MAIN(tst_Message)
#include "tst_Message.moc"
