/*
 * Checks the two texts that Error gives for a kind, and the mapping from Qt's socket errors to
 * kinds. The rows of texts_data() feed texts() one at a time, while the other two tests bring
 * their own values. Kinds are handled as plain integers, so numbers such as -3 and 99 can be tried
 * too.
 */
#include "driver/Error.h"

#include <QTest>

using Kelvora::QuorinDriver::Error;

class tst_Error : public QObject
{
    Q_OBJECT

private slots:
    // The texts are compared whole, so a change of wording in Error for one of these kinds has to
    // be made here as well.
    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("description");
        const QString unknown = "Unknown error!";
        const QString unknownDescription = "An unidentified error occurred.";
        QTest::newRow("0") << 0 << unknown << unknownDescription;
        QTest::newRow("1") << 1 << "Connection was refused!"
                           << "The connection was refused by the peer (or timed out).";
        QTest::newRow("4")
                << 4 << "Access error!"
                << "The operation failed because the application lacked the required privileges.";
        QTest::newRow("5") << 5 << "Not enough system resources!"
                           << "The local system ran out of resources";
        QTest::newRow("14") << 14 << "The previous operation is not finished!"
                            << "The last operation attempted has not finished yet (still in "
                               "progress in the background).";
        QTest::newRow("16") << 16 << "The connection to the proxy was closed!"
                            << "The connection to the proxy server was closed unexpectedly (before "
                               "the connection to the final peer was established).";
        QTest::newRow("19") << 19 << "Protocol error!"
                            << "The connection negotiation with the proxy server because the "
                               "response from the proxy server could not be understood.";
        // 20, the kind fromSocketError() falls back to, has to read the same as 0 and as numbers
        // out of range.
        QTest::newRow("20") << 20 << unknown << unknownDescription;
        QTest::newRow("-3") << -3 << unknown << unknownDescription;
        QTest::newRow("99") << 99 << unknown << unknownDescription;
    }

    void texts()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, description);
        const Error error(static_cast<Error::ErrorType>(kind));
        QCOMPARE(error.errorMessage(), message);
        QCOMPARE(error.errorDescription(), description);
        // A copy has to carry the kind; its texts are not compared again.
        const Error copy(error);
        QCOMPARE(copy.errorType(), error.errorType());
    }

    // A default-constructed Error holds 0, not the 20 of an unmapped socket error, though both
    // show the same texts.
    void defaultIsUnknown()
    {
        const Error error;
        QCOMPARE(int(error.errorType()), 0);
        QCOMPARE(error.errorMessage(), QStringLiteral("Unknown error!"));
    }

    void fromSocketError()
    {
        // Qt's values -1 to 18 map to these kinds in order; note 11 -> 14 and 14 -> 15.
        const int expected[] = {20, 1,  2,  3,  4,  5,  6,  7,  8,  9,
                                10, 11, 14, 12, 13, 15, 16, 17, 18, 19};
        // The table starts at -1, hence the shift by one: value 3 reads expected[4], which is 4,
        // the kind with the message "Access error!" above.
        for (int value = -1; value <= 18; ++value) {
            const Error error = Error::fromSocketError(QAbstractSocket::SocketError(value));
            QVERIFY2(int(error.errorType()) == expected[value + 1],
                     qPrintable(QString::number(value)));
        }
        // Values outside the table, two that Qt defines after 18 and two it does not define, have
        // to fall back to 20 just as -1 does.
        QCOMPARE(int(Error::fromSocketError(QAbstractSocket::OperationError).errorType()), 20);
        QCOMPARE(int(Error::fromSocketError(QAbstractSocket::TemporaryError).errorType()), 20);
        QCOMPARE(int(Error::fromSocketError(QAbstractSocket::SocketError(-7)).errorType()), 20);
        QCOMPARE(int(Error::fromSocketError(QAbstractSocket::SocketError(400)).errorType()), 20);
    }
};

QTEST_GUILESS_MAIN(tst_Error)
#include "tst_Error.moc"
