/*
 * Checks how light sensor readings are requested and parsed in two forms: the old one under system
 * 1 and the gateway one under system 24. It also covers the system 1013 exchange that tells which
 * type of gateway is present. Parsing must sort each frame into a kind and fill the lux value,
 * sensor address and gateway type that go with it.
 */
#include "driver/UserMessages/LightSensorMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::LightSensorMessage;

class tst_LightSensorMessage : public QObject
{
    Q_OBJECT

private slots:
    void factories_data()
    {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("old form") << Message::createLightSensorStatusMessage("25", false)
                                  << "*#1*25*6##";
        // The frame is addressed to 1000#4#00#0#8, and the sensor address follows dimension 18 as
        // its parameters: 21#4#01 becomes 21, 4 and 01.
        QTest::newRow("gateway form") << Message::createLightSensorStatusMessage("21#4#01", true)
                                      << "*#24*1000#4#00#0#8*18#21#4#01##";
        QTest::newRow("gateway form 00") << Message::createLightSensorStatusMessage("3#4#00", true)
                                         << "*#24*1000#4#00#0#8*18#3#4#00##";
        // An address without # is a single parameter. Its leading zero must survive, so the parts
        // are kept as text and not as numbers.
        QTest::newRow("gateway form 0115") << Message::createLightSensorStatusMessage("0115", true)
                                           << "*#24*1000#4#00#0#8*18#0115##";
        QTest::newRow("recognition") << Message::createLightSensorsGatewayTypeRecognitionMessage()
                                     << "*1013*13#1#127*0##";
    }

    void factories()
    {
        QFETCH(Message, message);
        QFETCH(QString, text);
        QCOMPARE(message.text(), text);
        QVERIFY(message.isValid());
    }

    void gatewayFormFields()
    {
        const Message m = LightSensorMessage::createStatusMessage("21#4#01", true);
        QCOMPARE(int(m.messageType()), 101);
        QCOMPARE(int(m.who()), 24);
        QCOMPARE(m.where(), QStringLiteral("1000#4#00#0#8"));
        // System and dimension are combined as 24 * 100000 + 18 = 2400018.
        QCOMPARE(int(m.dimension()), 2400018);
        QCOMPARE(m.dimensionParameterCount(), 3);
        QCOMPARE(m.parameterTexts(), QStringList({"21", "4", "01"}));
        QCOMPARE(LightSensorMessage::RECOGNIZE_GATEWAY_TYPE_COMMAND_PARAMETERS,
                 QList<int>({1, 127}));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lux");
        QTest::addColumn<int>("gatewayType");
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("where");
        // The kind is 2 for the old form, 1 for the gateway form, 0 for a gateway type answer and
        // -1 for a rejected frame.
        QTest::newRow("old form") << "*#1*25*6*350##" << true << 2 << 350 << 0 << "25"
                                  << "25";
        QTest::newRow("gateway form")
                << "*#24*1000#4#00#0#8*18#21#4#01*420##" << true << 1 << 420 << 0 << "21#4#01"
                << "1000#4#00#0#8";
        // A value that is present but empty is a valid answer without a reading, stored as -1. In
        // the next row the value is absent altogether and the frame is rejected.
        QTest::newRow("gateway form empty value")
                << "*#24*1000#4#00#0#8*18#21#4#01*##" << true << 1 << -1 << 0 << "21#4#01"
                << "1000#4#00#0#8";
        QTest::newRow("gateway form no value")
                << "*#24*1000#4#00#0#8*18#21#4#01##" << false << -1 << 0 << 0 << ""
                << "";
        // Marker and values must fit together: 30 with 1 and 127 gives gateway type 1, and 31 with
        // 127 and 1 gives type 2. Marker 30 with the swapped values is rejected.
        QTest::newRow("lighting gateway") << "*#1013*0*30*1*127*0##" << true << 0 << 0 << 1 << "0"
                                          << "0";
        QTest::newRow("not lighting gateway")
                << "*#1013*0*31*127*1*0##" << true << 0 << 0 << 2 << "0"
                << "0";
        QTest::newRow("wrong marker") << "*#1013*0*30*127*1*0##" << false << -1 << 0 << 0 << ""
                                      << "";
        QTest::newRow("recognition two values")
                << "*#1013*0*30*1*127##" << false << -1 << 0 << 0 << ""
                << "";
        QTest::newRow("old form two values") << "*#1*25*6*1*2##" << false << -1 << 0 << 0 << ""
                                             << "";
        QTest::newRow("light command") << "*1*1*25##" << false << -1 << 0 << 0 << ""
                                       << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, kind);
        QFETCH(int, lux);
        QFETCH(int, gatewayType);
        QFETCH(QString, sensor);
        QFETCH(QString, where);
        const LightSensorMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(m.m_kind, kind);
        QCOMPARE(m.m_luxValue, lux);
        // Zero counts as a valid lux value, and rejected frames leave the lux at 0. Code that
        // reads it therefore has to check m_isValid first.
        QCOMPARE(m.isLuxValueValid(), lux >= 0);
        QCOMPARE(m.m_gatewayType, gatewayType);
        QCOMPARE(m.m_sensorAddress, sensor);
        QCOMPARE(m.m_where, where);
    }
};

QTEST_GUILESS_MAIN(tst_LightSensorMessage)
#include "tst_LightSensorMessage.moc"
