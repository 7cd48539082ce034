/*
 * Checks presence sensor frames in both directions: two factories must write the expected
 * granularity request text, and a parsed frame must yield the expected presence and granularity.
 * Qt Test runs parse once for each row that parse_data registers, so a new parsing case needs just
 * a row.
 */
#include "driver/UserMessages/PresenceSensorMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::PresenceSensorMessage;

class tst_PresenceSensorMessage : public QObject
{
    Q_OBJECT

private slots:
    void factory()
    {
        QCOMPARE(Message::createPresenceSensorGranularityStatusMessage("25").text(),
                 QStringLiteral("*#1*25*7##"));
        QCOMPARE(PresenceSensorMessage::createGranularityMessage("#2").text(),
                 QStringLiteral("*#1*#2*7##"));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("presence");
        QTest::addColumn<int>("granularity");
        QTest::newRow("presence") << "*1*34*25##" << true << 1 << 0;
        QTest::newRow("no presence") << "*1*39*25##" << true << 2 << 0;
        // The last three values are hours, minutes and seconds, folded into seconds: 0, 1, 30
        // gives 60 + 30 = 90, and the next row gives 2 * 3600 + 5 = 7205.
        QTest::newRow("granularity") << "*#1*25*7*0*1*30##" << true << 0 << 90;
        QTest::newRow("granularity hours") << "*#1*25*7*2*0*5##" << true << 0 << 7205;
        QTest::newRow("granularity two values") << "*#1*25*7*0*90##" << false << 0 << 0;
        // The right leading number with another command is still rejected, and both numbers must
        // stay 0.
        QTest::newRow("light on") << "*1*1*25##" << false << 0 << 0;
        QTest::newRow("other who") << "*2*34*25##" << false << 0 << 0;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, presence);
        QFETCH(int, granularity);
        const PresenceSensorMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(m.m_presence, presence);
        QCOMPARE(m.m_granularity, granularity);
        if (valid)
            QCOMPARE(m.m_where, QStringLiteral("25"));
    }
};

QTEST_GUILESS_MAIN(tst_PresenceSensorMessage)
#include "tst_PresenceSensorMessage.moc"
