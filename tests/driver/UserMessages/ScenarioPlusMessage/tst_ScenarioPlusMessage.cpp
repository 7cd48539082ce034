/*
 * Checks the frames that start and stop a numbered program, first as written by the factory and
 * then as read back. The program number rides behind the start command, as in 11#100, while the
 * stop command 12 carries none. Each slot is driven by the rows of its _data partner, which probe
 * the range 0 to 100 and malformed value counts.
 */
#include "driver/UserMessages/ScenarioPlusMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::ScenarioPlusMessage;

class tst_ScenarioPlusMessage : public QObject
{
    Q_OBJECT

private slots:
    void factory_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("text");
        QTest::newRow("start 100") << true << 100 << "*25*11#100*123##";
        QTest::newRow("start 0") << true << 0 << "*25*11#0*123##";
        QTest::newRow("start 101") << true << 101 << "";
        QTest::newRow("start -1") << true << -1 << "";
        QTest::newRow("stop") << false << 0 << "*25*12*123##";
        // The range check applies to starting alone: 500 would be refused there, but a stop drops
        // the number and stays valid.
        QTest::newRow("stop ignores the program") << false << 500 << "*25*12*123##";
    }

    void factory()
    {
        QFETCH(bool, start);
        QFETCH(int, program);
        QFETCH(QString, text);
        const Message m = Message::createScenarioPlusMessage("123", start, program);
        QCOMPARE(m.isValid(), !text.isEmpty());
        QCOMPARE(m.text(), text);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("started");
        QTest::newRow("start") << "*25*11#55*123##" << true << 55 << true;
        // A program out of range is still stored for the caller, yet it makes the message invalid
        // and must not count as started.
        QTest::newRow("start 150") << "*25*11#150*123##" << false << 150 << false;
        QTest::newRow("start no value") << "*25*11*123##" << false << 0 << false;
        // Start needs exactly one value. With two, neither is taken, so m_program stays 0.
        QTest::newRow("start two values") << "*25*11#5#6*123##" << false << 0 << false;
        QTest::newRow("stop") << "*25*12*123##" << true << 0 << false;
        QTest::newRow("cen plus") << "*25*21#3*123##" << false << 0 << false;
        // The same numbers in a dimension frame do not count, since only the standard form is
        // decoded.
        QTest::newRow("not standard") << "*#25*123*11##" << false << 0 << false;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, program);
        QFETCH(bool, started);
        const ScenarioPlusMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(m.m_program, program);
        QCOMPARE(m.m_isStarted, started);
    }
};

QTEST_GUILESS_MAIN(tst_ScenarioPlusMessage)
#include "tst_ScenarioPlusMessage.moc"
