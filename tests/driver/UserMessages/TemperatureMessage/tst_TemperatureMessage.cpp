/*
 * Checks heating and air conditioning frames: the texts written by the factories, the conversion
 * between degrees and the number in a frame, and the fields filled from received frames. A
 * temperature travels as tenths of a degree, with 1000 added for negative values, and the
 * building, conversion and parsing tables all depend on that form. Parsed fields are optional
 * values, so parseValues lists only those that are set and compares the joined list with the row.
 */
#include "driver/UserMessages/TemperatureMessage.h"

#include <QTest>

#include <cmath>

using namespace Kelvora::QuorinDriver;
using Kelvora::Utilities::Value;
using Kelvora::Utilities::Devices::DeviceEnums;
using UserMessages::TemperatureMessage;

class tst_TemperatureMessage : public QObject
{
    Q_OBJECT

private slots:
    void factories_data()
    {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("status") << Message::createTemperatureStatusMessage("1") << "*#4*1*0##";
        // Two differently named factories must give the same request as the row before, so a
        // change to one has to keep both rows equal.
        QTest::newRow("not controlled")
                << Message::createNotControlledZoneStatusMessage("1") << "*#4*1*0##";
        QTest::newRow("zone status")
                << Message::createTemperatureZoneStatusMessage("1") << "*#4*1##";
        QTest::newRow("setpoint") << TemperatureMessage::createRequestSetpointTemperatureMessage(
                                             "1")
                                  << "*#4*1*14##";
        QTest::newRow("fancoil status")
                << Message::createFancoilSetupStatusMessage("1") << "*#4*1*11##";
        QTest::newRow("ac status")
                << Message::createAirConditionerStatusMessage("3#12#5") << "*#4*3#12#5*22##";
        // The request puts a parameter on the dimension itself, giving 15#1 rather than a separate
        // value.
        QTest::newRow("external") << Message::createExternalTemperatureProbeStatusMessage("200")
                                  << "*#4*200*15#1##";
        QTest::newRow("unlock") << Message::createUnlockTemperatureUnitMessage("#1")
                                << "*4*40*#1##";
        QTest::newRow("auto") << Message::createSetTemperatureUnitAutoModeMessage("#1")
                              << "*4*311*#1##";
        QTest::newRow("off") << Message::createSwitchOffTemperatureUnitMessage("#1")
                             << "*4*303*#1##";
        QTest::newRow("protection")
                << Message::createSetGenericProtectionModeMessage("#1") << "*4*302*#1##";
        // Manual setpoints are padded to four digits and followed by a fixed 3: 21.5 is 215
        // tenths, written 0215.
        QTest::newRow("manual 21.5")
                << Message::createSetTemperatureManuallyMessage("W", 21.5f) << "*#4*W*#14*0215*3##";
        // The leading digit is the sign: -2.0 is 20 tenths plus 1000, written 1020.
        QTest::newRow("manual -2")
                << Message::createSetTemperatureManuallyMessage("W", -2.0f) << "*#4*W*#14*1020*3##";
        // The size is capped at 99.9 degrees, because 1500 tenths would run into the digit that
        // holds the sign.
        QTest::newRow("manual 150") << Message::createSetTemperatureManuallyMessage("W", 150.0f)
                                    << "*#4*W*#14*0999*3##";
        // Extra decimals are cut and not rounded: 23.57 is 235.7 tenths and becomes 0235. The cut
        // has to allow for float error, which the nextafter row below tests.
        QTest::newRow("manual 23.57") << Message::createSetTemperatureManuallyMessage("W", 23.57f)
                                      << "*#4*W*#14*0235*3##";
        QTest::newRow("manual 5") << Message::createSetTemperatureManuallyMessage("W", 5.0f)
                                  << "*#4*W*#14*0050*3##";
        // A value a hair below 21.5 (a converted one) keeps its last tenth.
        QTest::newRow("manual just below")
                << Message::createSetTemperatureManuallyMessage("W", std::nextafter(21.5f, 0.0f))
                << "*#4*W*#14*0215*3##";
        QTest::newRow("fancoil") << Message::createSetFancoilSpeedMessage(
                                            "W", DeviceEnums::FancoilSetupHigh)
                                 << "*#4*W*#11*3##";
        // Unset values still keep their place. Mode 1 and speed 2 without temperature or swing
        // give 1**2*, since dropping the empty fields would shift the speed into the temperature's
        // position.
        QTest::newRow("ac partial") << Message::createSetAirConditionerProperties(
                                               "W",
                                               Value<DeviceEnums::AirConditionerMode>(
                                                       DeviceEnums::AirConditionerModeHeating),
                                               Value<float>(),
                                               Value<DeviceEnums::AirConditionerSpeed>(
                                                       DeviceEnums::AirConditionerSpeedMedium),
                                               Value<DeviceEnums::AirConditionerSwing>())
                                    << "*#4*W*#22*1**2*##";
        // With all four set, the order is mode, temperature, speed, swing. The temperature is in
        // tenths but not padded here: 5.0 is written 50, where a manual setpoint would give 0050.
        QTest::newRow("ac full") << Message::createSetAirConditionerProperties(
                                            "W",
                                            Value<DeviceEnums::AirConditionerMode>(
                                                    DeviceEnums::AirConditionerModeCooling),
                                            Value<float>(5.0f),
                                            Value<DeviceEnums::AirConditionerSpeed>(
                                                    DeviceEnums::AirConditionerSpeedAutomatic),
                                            Value<DeviceEnums::AirConditionerSwing>(
                                                    DeviceEnums::AirConditionerSwingOn))
                                 << "*#4*W*#22*2*50*0*1##";
    }

    void factories()
    {
        QFETCH(Message, message);
        QFETCH(QString, text);
        QCOMPARE(message.text(), text);
        QVERIFY(message.isValid());
    }

    // The expected numbers are plain integers, so padding to four digits is not part of this
    // conversion.
    void conversions_data()
    {
        QTest::addColumn<float>("degrees");
        QTest::addColumn<int>("field");
        QTest::newRow("23.5") << 23.5f << 235;
        // 0.5 degrees is 5 tenths, and the negative sign adds 1000, giving 1005.
        QTest::newRow("-0.5") << -0.5f << 1005;
        QTest::newRow("99.9") << 99.9f << 999;
        QTest::newRow("120") << 120.0f << 999;
        // The cap comes before the sign: 150 is limited to 999 tenths, then 1000 is added, giving
        // 1999.
        QTest::newRow("-150") << -150.0f << 1999;
        QTest::newRow("0") << 0.0f << 0;
        QTest::newRow("23.57") << 23.57f << 235;
    }

    void conversions()
    {
        QFETCH(float, degrees);
        QFETCH(int, field);
        QCOMPARE(TemperatureMessage::composeTemperatureParameter(degrees), field);
        // The way back does not depend on the row, so the same three numbers are simply rechecked
        // for each one.
        QCOMPARE(TemperatureMessage::composeTemperatureValue(235), 23.5f);
        QCOMPARE(TemperatureMessage::composeTemperatureValue(1005), -0.5f);
        // A sign digit with no tenths behind it must read as zero, not as 100 degrees.
        QCOMPARE(TemperatureMessage::composeTemperatureValue(1000), 0.0f);
    }

    void parseValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("temperature") << "*#4*1*0*0235##" << true << "t=23.5";
        QTest::newRow("negative") << "*#4*1*0*1005##" << true << "t=-0.5";
        QTest::newRow("99.9") << "*#4*1*0*0999##" << true << "t=99.9";
        QTest::newRow("1000") << "*#4*1*0*1000##" << true << "t=0";
        // A measured temperature must be the only value; a second one makes the frame invalid.
        QTest::newRow("temperature two values") << "*#4*1*0*0235*1##" << false << "";
        // The setpoint needs its second value too: 0215 followed by 3 gives 21.5, while 0215 alone
        // is rejected below.
        QTest::newRow("setpoint") << "*#4*1*14*0215*3##" << true << "s=21.5";
        QTest::newRow("setpoint echo") << "*#4*1*#14*0215*3##" << true << "s=21.5";
        QTest::newRow("setpoint one value") << "*#4*1*14*0215##" << false << "";
        // The external probe puts its temperature second of three values, so 1*0190*0 gives 19 and
        // a frame with only two is rejected.
        QTest::newRow("external") << "*#4*500*15*1*0190*0##" << true << "t=19";
        QTest::newRow("external two values") << "*#4*500*15*1*0190##" << false << "";
        // The offset is kept as the number received, without a conversion from tenths: 12 stays
        // 12.
        QTest::newRow("offset") << "*#4*1*13*12##" << true << "o=12";
        QTest::newRow("fancoil") << "*#4*1*11*2##" << true << "f=2";
        // One to four values are accepted here, read by position as mode, temperature, speed and
        // swing. Missing or empty ones stay unset, so 2**1 gives mode 2 and speed 1 with no
        // setpoint. None at all, or five, is rejected.
        QTest::newRow("ac") << "*#4*5*22*2*0230*1*0##" << true << "m=2 s=23 sp=1 sw=0";
        QTest::newRow("ac mode") << "*#4*5*22*2##" << true << "m=2";
        QTest::newRow("ac empty setpoint") << "*#4*5*22*2**1##" << true << "m=2 sp=1";
        QTest::newRow("ac five values") << "*#4*5*22*2*0230*1*0*1##" << false << "";
        QTest::newRow("ac none") << "*#4*5*22##" << false << "";
        QTest::newRow("unknown dimension") << "*#4*5*30*1##" << false << "";
        // Several commands map onto one zone status: 102 gives 1, 203 gives 0, 310 gives 2 and 311
        // gives 3.
        QTest::newRow("protection") << "*4*102*5##" << true << "z=1";
        QTest::newRow("off summer") << "*4*203*5##" << true << "z=0";
        QTest::newRow("manual") << "*4*310*5##" << true << "z=2";
        QTest::newRow("automatic") << "*4*311*5##" << true << "z=3";
        QTest::newRow("locked") << "*4*20*5##" << true << "l=1";
        QTest::newRow("not locked") << "*4*21*5##" << true << "l=0";
        QTest::newRow("unknown command") << "*4*1*5##" << false << "";
        // The unlock command can be built, but reading it back gives an invalid message, as does a
        // bare status request.
        QTest::newRow("unlock echo") << "*4*40*5##" << false << "";
        QTest::newRow("status request") << "*#4*5##" << false << "";
        QTest::newRow("other who") << "*#1*1*0*0235##" << false << "";
    }

    void parseValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, expected);
        const TemperatureMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        // A set field may well hold 0, as for the swing, the zone status or an unlocked unit.
        // Testing isSet() instead of the value keeps those in the list.
        QStringList set;
        if (m.m_temperature.isSet())
            set << "t=" + QString::number(m.m_temperature.value());
        if (m.m_airConditionerMode.isSet())
            set << "m=" + QString::number(m.m_airConditionerMode.value());
        if (m.m_setpointTemperature.isSet())
            set << "s=" + QString::number(m.m_setpointTemperature.value());
        // The order of these blocks fixes the order of the expected text: mode, setpoint, speed,
        // swing, as in the row with m=2 s=23 sp=1 sw=0.
        if (m.m_airConditionerSpeed.isSet())
            set << "sp=" + QString::number(m.m_airConditionerSpeed.value());
        if (m.m_airConditionerSwing.isSet())
            set << "sw=" + QString::number(m.m_airConditionerSwing.value());
        if (m.m_offset.isSet())
            set << "o=" + QString::number(m.m_offset.value());
        if (m.m_fancoil.isSet())
            set << "f=" + QString::number(m.m_fancoil.value());
        if (m.m_zoneStatus.isSet())
            set << "z=" + QString::number(m.m_zoneStatus.value());
        if (m.m_isLocked.isSet())
            set << "l=" + QString::number(int(m.m_isLocked.value()));
        // Rows expected to be invalid check only the validity flag, whatever fields were filled
        // before the rejection.
        if (valid)
            QCOMPARE(set.join(' '), expected);
    }
};

QTEST_GUILESS_MAIN(tst_TemperatureMessage)
#include "tst_TemperatureMessage.moc"
