/*
 * Checks system 25 frames in both directions, from button and action to text and from text to the
 * fields of CenPlusMessage. Unlike a CEN frame, the command here carries the action and the
 * parameter carries the button. The invalid rows also pin down which fields a rejected frame still
 * fills.
 */
#include "driver/UserMessages/CenPlusMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::CenPlusMessage;

class tst_CenPlusMessage : public QObject
{
    Q_OBJECT

private slots:
    void factory_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        // The action is added to 21 and the button follows as the parameter: action 2 with button
        // 3 gives 23#3.
        QTest::newRow("3 action 2") << 3 << 2 << "*25*23#3*W##";
        QTest::newRow("0 action 0") << 0 << 0 << "*25*21#0*W##";
        QTest::newRow("31 action 3") << 31 << 3 << "*25*24#31*W##";
        QTest::newRow("1 action 1") << 1 << 1 << "*25*22#1*W##";
        // Buttons run from 0 to 31 and actions from 0 to 3; one step outside either range gives an
        // invalid message with empty text.
        QTest::newRow("button 32") << 32 << 0 << "";
        QTest::newRow("button -1") << -1 << 0 << "";
        QTest::newRow("action 4") << 3 << 4 << "";
        QTest::newRow("action -1") << 3 << -1 << "";
    }

    void factory()
    {
        QFETCH(int, button);
        QFETCH(int, action);
        QFETCH(QString, text);
        const Message m =
                Message::createCenPlusMessage("W", button, Message::CenPlusAction(action));
        QCOMPARE(m.isValid(), !text.isEmpty());
        QCOMPARE(m.text(), text);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("where");
        QTest::newRow("short") << "*25*21#7*2055##" << true << 0 << 7 << "2055";
        QTest::newRow("release") << "*25*24#31*2055##" << true << 3 << 31 << "2055";
        // Button 40 is above the limit of 31, yet the decoded action, button and address can still
        // be read from the invalid message.
        QTest::newRow("button 40") << "*25*24#40*2055##" << false << 3 << 40 << "2055";
        // Without the button parameter even the address stays empty, whereas the next row, with an
        // unsupported command, keeps it.
        QTest::newRow("no value") << "*25*21*2055##" << false << 0 << 0 << "";
        QTest::newRow("scenario plus start") << "*25*11#7*2055##" << false << 0 << 0 << "2055";
        QTest::newRow("not standard") << "*#25*2055*21##" << false << 0 << 0 << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, action);
        QFETCH(int, button);
        QFETCH(QString, where);
        const CenPlusMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(m.m_action, action);
        QCOMPARE(m.m_button, button);
        QCOMPARE(m.m_where, where);
    }
};

QTEST_GUILESS_MAIN(tst_CenPlusMessage)
#include "tst_CenPlusMessage.moc"
