#include "driver/Encrypter.h"

#include <QtTest>

using Kelvora::QuorinDriver::Encrypter;

class tst_Encrypter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encrypt_data()
    {
        QTest::addColumn<QString>("challenge");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("answer");

        QTest::newRow("worked example") << "603356072" << "12345" << "25280520";
        // Zeros before the first other digit leave the value at 0 and do not load the
        // password yet.
        QTest::newRow("leading zeros") << "000603356072" << "12345" << "25280520";
        QTest::newRow("only zeros") << "000" << "12345" << "0";
        QTest::newRow("empty challenge") << "" << "12345" << "0";
        QTest::newRow("non-digits ignored") << "6a0x3356072#" << "12345" << "25280520";
        // One digit each, on values where the effect is easy to see.
        QTest::newRow("1 rotates right by 7") << "1" << "128" << "1";
        QTest::newRow("2 rotates right by 4") << "2" << "16" << "1";
        QTest::newRow("3 rotates right by 3") << "3" << "8" << "1";
        QTest::newRow("3 wraps around") << "3" << "1" << "536870912";
        QTest::newRow("4 rotates left by 1") << "4" << "2147483648" << "1";
        QTest::newRow("5 rotates left by 5") << "5" << "1" << "32";
        QTest::newRow("6 rotates left by 12") << "6" << "1" << "4096";
        // 0x01020304: "7" gives 0x04010302, "8" gives 0x03040201.
        QTest::newRow("7 reorders bytes") << "7" << "16909060" << "67175170";
        QTest::newRow("8 reorders bytes") << "8" << "16909060" << "50594305";
        QTest::newRow("9 inverts") << "9" << "0" << "4294967295";
        QTest::newRow("0 after start keeps") << "10" << "128" << "1";
        // The password is read modulo 2^32.
        QTest::newRow("password wraps") << "5" << "4294967297" << "32";
    }

    void encrypt()
    {
        QFETCH(QString, challenge);
        QFETCH(QString, password);
        QFETCH(QString, answer);
        QCOMPARE(Encrypter::Encrypt(challenge, password), answer);
    }
};

QTEST_GUILESS_MAIN(tst_Encrypter)
#include "tst_Encrypter.moc"
