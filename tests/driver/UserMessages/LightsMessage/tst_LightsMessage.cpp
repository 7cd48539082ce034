/*
 * Checks the lighting frames of system 1 and the lamp diagnostics of system 1001. The factory
 * tests cover switching, stepping and dimming, including how levels and speeds outside the range
 * are limited. The parse tests send frame text through LightsMessage and compare state, level,
 * speed, duration, blinking and error type. Diagnostics have a test of their own, because there a
 * frame can be valid and still give no verdict on the lamp. Conversions between the two dimmer
 * scales and the default state complete the set.
 */
#include "driver/UserMessages/LightsMessage.h"

#include <QTest>

#include <climits>

using namespace Kelvora::QuorinDriver;
using UserMessages::LightsMessage;

class tst_LightsMessage : public QObject
{
    Q_OBJECT

private slots:
    void factories_data()
    {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("on") << Message::createLightMessage("21", true) << "*1*1*21##";
        QTest::newRow("off") << Message::createLightMessage("21", false) << "*1*0*21##";
        QTest::newRow("dimmer 10") << Message::createDimmer10Message("21", 10) << "*1*10*21##";
        QTest::newRow("dimmer 2") << Message::createDimmer10Message("21", 2) << "*1*2*21##";
        // The steps run from 2 to 10, so 1 is raised to 2. Sent unchanged it would be the plain on
        // command of the first row.
        QTest::newRow("dimmer 1") << Message::createDimmer10Message("21", 1) << "*1*2*21##";
        // Mended: above the top the light goes to full level, not to the lowest.
        QTest::newRow("dimmer 11") << Message::createDimmer10Message("21", 11) << "*1*10*21##";
        // The level is passed with 100 already added, so 150 means 50 % and goes into the frame as
        // it is.
        QTest::newRow("dimmer 100 150")
                << Message::createDimmer100Message("21", 150, 0) << "*#1*21*#1*150*0##";
        // Mended: 250 used to be sent as 100, which switches the light off.
        QTest::newRow("dimmer 100 250")
                << Message::createDimmer100Message("21", 250, 300) << "*#1*21*#1*200*0##";
        // The level is limited to 100 to 200, so 50 is raised to 100, which means 0 %. Speed 7 is
        // in range and kept, while 300 above and -1 below are both replaced by 0.
        QTest::newRow("dimmer 100 low")
                << Message::createDimmer100Message("21", 50, 7) << "*#1*21*#1*100*7##";
        QTest::newRow("negative speed")
                << Message::createDimmer100Message("21", 120, -1) << "*#1*21*#1*120*0##";
        QTest::newRow("up") << Message::createLightUpMessage("21", true) << "*1*30*21##";
        QTest::newRow("down") << Message::createLightUpMessage("21", false) << "*1*31*21##";
        QTest::newRow("status") << Message::createLightStatusMessage("#5") << "*#1*#5##";
        QTest::newRow("dimmer status") << Message::createDimmer100StatusMessage("0") << "*#1*0*1##";
    }

    void factories()
    {
        QFETCH(Message, message);
        QFETCH(QString, text);
        QCOMPARE(message.text(), text);
        QVERIFY(message.isValid());
        QCOMPARE(int(message.priority()), 0);
    }

    // Comparing whole messages checks the decoded fields as well as the text: step 5 must map to
    // the 50 % command, and the status request must carry a dimension but no command.
    void factoryFields()
    {
        const Message m = LightsMessage::createDimmer10Message("21", 5);
        QCOMPARE(m,
                 Message(QuorinEnums::MessageStandard, QuorinEnums::SystemLighting, "21",
                         QuorinEnums::CommandLighting50Perc, QuorinEnums::DimensionNone, {}, 0));
        QCOMPARE(Message::createDimmer100StatusMessage("21"),
                 Message(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLighting, "21",
                         QuorinEnums::CommandNone, QuorinEnums::DimensionLightingSetLevelAtSpeed,
                         {}, 0));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("blinking");
        QTest::addColumn<int>("errorType");
        QTest::addColumn<bool>("dimmer100");
        // Plain on does not say how bright the light is, so the level is -1. That is also the
        // value of LEVEL_UP, and m_isOn tells the two apart: it is true here and false for the up
        // command.
        QTest::newRow("on") << "*1*1*12##" << true << true << -1 << 0 << 0 << false << -1 << false;
        // The parameter after the command is the speed, so 0#3 means off at speed 3.
        QTest::newRow("off speed")
                << "*1*0#3*12##" << true << false << 0 << 3 << 0 << false << -1 << false;
        QTest::newRow("30 %") << "*1*3*12##" << true << true << 30 << 0 << 0 << false << -1
                              << false;
        // Durations are in tenths of a second: 15 minutes are 15 * 60 * 10 = 9000 and half a
        // second is 5. Switching on for a time counts as level 100.
        QTest::newRow("15 min") << "*1*16*12##" << true << true << 100 << 0 << 9000 << false << -1
                                << false;
        QTest::newRow("1 min") << "*1*11*12##" << true << true << 100 << 0 << 600 << false << -1
                               << false;
        QTest::newRow("0.5 s") << "*1*18*12##" << true << true << 100 << 0 << 5 << false << -1
                               << false;
        // For blinking, the duration holds the blink period in the same tenths, so 3 seconds give
        // 30.
        QTest::newRow("blink 3 s")
                << "*1*25*12##" << true << true << 100 << 0 << 30 << true << -1 << false;
        QTest::newRow("blink 0.5 s")
                << "*1*20*12##" << true << true << 100 << 0 << 5 << true << -1 << false;
        // The frame is valid but reports a fault: error type 1 makes hasError() true, and the
        // light counts as off.
        QTest::newRow("no load") << "*1*19*12##" << true << false << 0 << 0 << 0 << false << 1
                                 << false;
        // Up and down are relative, so the level holds the markers -1 and -2 instead of a
        // percentage. With these markers, a false m_isOn does not mean that the light is off.
        QTest::newRow("up") << "*1*30*12##" << true << false << -1 << 0 << 0 << false << -1
                            << false;
        QTest::newRow("down") << "*1*31*12##" << true << false << -2 << 0 << 0 << false << -1
                              << false;
        // Parsing takes the offset away again: 150 - 100 = 50. A level of 100 in the frame
        // therefore becomes 0, and the light is off.
        QTest::newRow("level") << "*#1*12*1*150*5##" << true << true << 50 << 5 << 0 << false << -1
                               << true;
        QTest::newRow("level 0") << "*#1*12*1*100*5##" << true << false << 0 << 5 << 0 << false
                                 << -1 << true;
        QTest::newRow("level echo")
                << "*#1*12*#1*160*0##" << true << true << 60 << 0 << 0 << false << -1 << true;
        // A hostile level is held at the int limit instead of overflowing.
        QTest::newRow("level overflow") << "*#1*12*1*-2147483648##" << true << false << INT_MIN << 0
                                        << 0 << false << -1 << true;
        // Dimension 6 uses the same system number but carries a lux reading, which
        // LightSensorMessage parses, so it must be rejected here.
        QTest::newRow("lux") << "*#1*12*6*300##" << false << false << 0 << 0 << 0 << false << -1
                             << false;
        QTest::newRow("presence") << "*1*34*12##" << false << false << 0 << 0 << 0 << false << -1
                                  << false;
        QTest::newRow("status request")
                << "*#1*12##" << false << false << 0 << 0 << 0 << false << -1 << false;
        QTest::newRow("other who")
                << "*2*1*12##" << false << false << 0 << 0 << 0 << false << -1 << false;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, on);
        QFETCH(int, level);
        QFETCH(int, speed);
        QFETCH(int, duration);
        QFETCH(bool, blinking);
        QFETCH(int, errorType);
        QFETCH(bool, dimmer100);
        const LightsMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(m.m_isOn, on);
        QCOMPARE(m.m_level, level);
        QCOMPARE(m.m_speed, speed);
        QCOMPARE(m.m_duration, duration);
        QCOMPARE(m.m_isBlinking, blinking);
        QCOMPARE(int(m.errorType()), errorType);
        QCOMPARE(m.m_isDimmer100Level, dimmer100);
        // Types 1 and 2 are faults. Type 0 means checked without error and -1 means nothing is
        // known, so neither of them counts as an error.
        QCOMPARE(m.hasError(), errorType == 1 || errorType == 2);
        // The address is compared for valid frames alone; these rows do not settle what a rejected
        // frame leaves in it.
        if (valid)
            QCOMPARE(m.m_where, QStringLiteral("12"));
    }

    void diagnostic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("errorType");
        // The value is a string of 24 characters, each 0 or 1. In the error row the sixth
        // character is the single 0, and in the next row it is the single 1.
        QTest::newRow("error") << "*#1001*12*7*111110111111111111111111##" << true << 2;
        QTest::newRow("no error") << "*#1001*12*11*000001000000000000000000##" << true << 0;
        // A malformed bit string does not make the frame invalid. The error type stays -1 and
        // hasError() is false, so no error here must not be read as a working lamp.
        QTest::newRow("23 characters") << "*#1001*12*7*11111011111111111111111##" << true << -1;
        QTest::newRow("two values") << "*#1001*12*7*111110111111111111111111*1##" << true << -1;
        QTest::newRow("other character") << "*#1001*12*7*11111x111111111111111111##" << true << -1;
        // Frames of the diagnostic system that are no diagnostic are rejected.
        QTest::newRow("other dimension") << "*#1001*12*8*111110111111111111111111##" << false << -1;
        QTest::newRow("command") << "*1001*1*12##" << false << -1;
    }

    void diagnostic()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, errorType);
        const LightsMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(int(m.m_errorType), errorType);
        if (valid) {
            QVERIFY(m.m_isDiagnostic);
            QCOMPARE(m.hasError(), errorType == 2);
        }
    }

    void conversions()
    {
        // Steps 2 to 10 convert to a percentage, from 1 for step 2 to 100 for step 10. One step
        // outside gives -1.
        QCOMPARE(LightsMessage::convertDimmer10Value(9), 75);
        QCOMPARE(LightsMessage::convertDimmer10Value(2), 1);
        QCOMPARE(LightsMessage::convertDimmer10Value(10), 100);
        QCOMPARE(LightsMessage::convertDimmer10Value(1), -1);
        QCOMPARE(LightsMessage::convertDimmer10Value(11), -1);
        // Each pair is a percentage and the step expected for it, chosen at the edges of the
        // bands: 5 and 15 both give 3, while 16 already gives 4. The bands are uneven, so dividing
        // by 10 would not do. 0 and 101 are out of range and give -1.
        const int bands[][2] = {{1, 2},  {4, 2},  {5, 3},   {15, 3},   {16, 4}, {25, 4},
                                {26, 5}, {45, 6}, {46, 7},  {53, 7},   {54, 8}, {67, 8},
                                {68, 9}, {85, 9}, {86, 10}, {100, 10}, {0, -1}, {101, -1}};
        for (const auto &band : bands)
            QCOMPARE(LightsMessage::convertDimmer100Value(band[0]), band[1]);
        // The parse rows spell these constants out as -1 and -2, so changing one here means
        // changing those rows too.
        QCOMPARE(LightsMessage::LEVEL_UP, -1);
        QCOMPARE(LightsMessage::LEVEL_DOWN, -2);
    }

    void defaults()
    {
        // A default message must say error type -1, not 0, because 0 would claim that the lamp had
        // been checked.
        const LightsMessage m;
        QVERIFY(!m.m_isValid);
        QCOMPARE(int(m.m_errorType), -1);
        QCOMPARE(m.m_level, 0);
        LightsMessage copy = LightsMessage(Message("*1*25*12##"));
        LightsMessage &self = copy;
        // The self-assignment must keep both a flag and the address text.
        copy = self;
        QVERIFY(copy.m_isBlinking);
        QCOMPARE(copy.m_where, QStringLiteral("12"));
    }
};

QTEST_GUILESS_MAIN(tst_LightsMessage)
#include "tst_LightsMessage.moc"
