/*
 * Checks both directions of automation frames: shutter calls are turned into frame text, and frame
 * text is parsed into the public fields of AutomationMessage. The factory results are compared
 * with literal frames, and once with a Message built field by field. Qt Test calls parse() once
 * for each row of parse_data(), so a row cannot leave state behind for the next.
 */
#include "driver/UserMessages/AutomationMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::AutomationMessage;

class tst_AutomationMessage : public QObject
{
    Q_OBJECT

private slots:
    void factories()
    {
        QCOMPARE(Message::createShutterMessage("31", Message::ShutterCommandUp).text(),
                 QStringLiteral("*2*1*31##"));
        QCOMPARE(Message::createShutterMessage("31", Message::ShutterCommandDown).text(),
                 QStringLiteral("*2*2*31##"));
        QCOMPARE(Message::createShutterMessage("31", Message::ShutterCommandStop).text(),
                 QStringLiteral("*2*0*31##"));
        // The value 7 matches none of the three commands above, and the factory falls back to
        // stop, so a bad value halts a shutter instead of moving it.
        QCOMPARE(Message::createShutterMessage("31", Message::ShutterCommandType(7)).text(),
                 QStringLiteral("*2*0*31##"));
        QCOMPARE(Message::createShutterStatusMessage("#4").text(), QStringLiteral("*#2*#4##"));
        QCOMPARE(AutomationMessage::createShutterMessage("31", Message::ShutterCommandUp),
                 Message(QuorinEnums::MessageStandard, QuorinEnums::SystemAutomation, "31",
                         QuorinEnums::CommandAutomationUp, QuorinEnums::DimensionNone, {}, 0));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("where");
        // The expected command is the system number times 100000 plus the command in the frame: 2
        // * 100000 + 1 = 200001.
        QTest::newRow("up") << "*2*1*31##" << true << 200001 << "31";
        QTest::newRow("stop") << "*2*0*31##" << true << 200000 << "31";
        QTest::newRow("down group") << "*2*2*#3##" << true << 200002 << "#3";
        // A rejected frame of system 2 still fills m_where while the command stays 0. With another
        // system number the address stays empty too.
        QTest::newRow("unknown") << "*2*3*31##" << false << 0 << "31";
        QTest::newRow("status") << "*#2*31##" << false << 0 << "31";
        QTest::newRow("other who") << "*1*1*31##" << false << 0 << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, command);
        QFETCH(QString, where);
        const AutomationMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(int(m.m_command), command);
        QCOMPARE(m.m_where, where);
    }
};

QTEST_GUILESS_MAIN(tst_AutomationMessage)
#include "tst_AutomationMessage.moc"
