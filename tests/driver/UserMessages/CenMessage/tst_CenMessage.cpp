/*
 * Checks that a button and an action are encoded into a system 15 frame, and that such a frame is
 * decoded into validity, command and action. Both tests are driven by rows, and the rows
 * concentrate on the button range and on the optional action parameter. The two directions are
 * tested apart: no factory result is fed to the parser.
 */
#include "driver/UserMessages/CenMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::CenMessage;

class tst_CenMessage : public QObject
{
    Q_OBJECT

private slots:
    void factory_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        // The button is padded to two digits and action 0 adds no parameter: 5 with 0 gives 05,
        // while 5 with 3 gives 05#3.
        QTest::newRow("5 none") << 5 << 0 << "*15*05*W##";
        QTest::newRow("5 action 3") << 5 << 3 << "*15*05#3*W##";
        QTest::newRow("0 action 1") << 0 << 1 << "*15*00#1*W##";
        QTest::newRow("12") << 12 << 2 << "*15*12#2*W##";
        QTest::newRow("255") << 255 << 0 << "*15*255*W##";
        // Buttons run from 0 to 255. Outside that range the message is invalid and its text empty,
        // and factory() derives the expected validity from this empty text.
        QTest::newRow("256") << 256 << 0 << "";
        QTest::newRow("-1") << -1 << 0 << "";
    }

    void factory()
    {
        QFETCH(int, button);
        QFETCH(int, action);
        QFETCH(QString, text);
        const Message m = Message::createCenMessage("W", button, Message::CenAction(action));
        QCOMPARE(m.isValid(), !text.isEmpty());
        QCOMPARE(m.text(), text);
        if (m.isValid())
            QCOMPARE(int(m.command()), 1500000 + button);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("action");
        QTest::newRow("action 3") << "*15*05#3*1021##" << true << 1500005 << 3;
        QTest::newRow("no action") << "*15*12*1021##" << true << 1500012 << 0;
        // The command is kept although the second parameter makes the frame invalid; the action
        // stays 0.
        QTest::newRow("two values") << "*15*05#1#2*1021##" << false << 1500005 << 0;
        QTest::newRow("button 256") << "*15*256*1021##" << false << 1500256 << 0;
        QTest::newRow("not standard") << "*#15*1021*1##" << false << 0 << 0;
        QTest::newRow("other who") << "*1*05*1021##" << false << 0 << 0;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, command);
        QFETCH(int, action);
        const CenMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(int(m.m_command), command);
        QCOMPARE(m.m_action, action);
    }
};

QTEST_GUILESS_MAIN(tst_CenMessage)
#include "tst_CenMessage.moc"
