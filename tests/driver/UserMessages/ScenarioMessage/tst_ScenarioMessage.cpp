/*
 * Checks that scenario numbers are limited to 1 through 32, both when a frame is built and when
 * one is read. The two _data slots supply the rows, and Qt Test calls the slot of the same base
 * name once per row. The rows sit on both edges of the range and just outside them.
 */
#include "driver/UserMessages/ScenarioMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::ScenarioMessage;

class tst_ScenarioMessage : public QObject
{
    Q_OBJECT

private slots:
    void factory_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QString>("text");
        QTest::newRow("5") << 5 << "*0*5*21##";
        QTest::newRow("1") << 1 << "*0*1*21##";
        QTest::newRow("32") << 32 << "*0*32*21##";
        // An empty text marks a refused number: factory then expects a message that is null,
        // invalid and without text.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("33") << 33 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void factory()
    {
        QFETCH(int, scenario);
        QFETCH(QString, text);
        const Message m = Message::createScenarioMessage("21", scenario);
        QCOMPARE(m.isValid(), !text.isEmpty());
        QCOMPARE(m.isNull(), text.isEmpty());
        QCOMPARE(m.text(), text);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("scenario");
        QTest::newRow("12") << "*0*12*21##" << true << 12;
        // 40 is out of range but readable, so the message is invalid while m_scenario still holds
        // 40.
        QTest::newRow("start recording") << "*0*40*21##" << false << 40;
        QTest::newRow("0") << "*0*0*21##" << false << 0;
        QTest::newRow("other who") << "*1*12*21##" << false << 0;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, scenario);
        const ScenarioMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(int(m.m_scenario), scenario);
        // A nonzero scenario means the frame was decoded, so the address is checked even for the
        // invalid 40 row.
        if (scenario)
            QCOMPARE(m.m_where, QStringLiteral("21"));
    }
};

QTEST_GUILESS_MAIN(tst_ScenarioMessage)
#include "tst_ScenarioMessage.moc"
