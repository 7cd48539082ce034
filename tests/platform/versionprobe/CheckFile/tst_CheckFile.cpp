/*
 * Checks CheckFile in three table-driven tests: which names pass as plain file names, which texts
 * become a version, and how a whole document is parsed. Most parse rows are made from one good kit
 * by changing a piece of the text, so a row differs from the good case in just that piece. They
 * separate two outcomes: a faulty kit is dropped while the parse succeeds, but a faulty document
 * fails the parse.
 */
#include "versionprobe/CheckFile.h"

#include <QTest>

using namespace Kelvora::VersionProbe;

namespace {

// The digest is in capitals here while parse() expects small letters, so the rows also cover the
// change of case. The rows edit copies, as replace() changes the array it is called on.
const QByteArray GOOD_KIT = "<KIT><VERSION><V>2</V><R>0</R><B>94</B></VERSION><STAGE>0</STAGE>"
                            "<OS>3</OS><ARCHITECTURE>2</ARCHITECTURE><PACKAGE_TYPE>3</PACKAGE_TYPE>"
                            "<FILE_NAME>kit.deb</FILE_NAME><SIZE>10</SIZE><SHA256>"
        + QByteArray(64, 'A') + "</SHA256></KIT>";

QByteArray document(const QByteArray &kits)
{
    return "<CHECK FORMAT=\"1\"><SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME>" + kits
            + "</CHECK>";
}

} // namespace

class tst_CheckFile : public QObject
{
    Q_OBJECT

private slots:
    void plainFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("kit") << "sentrel-2.0.94-amd64.deb" << true;
        QTest::newRow("spaces and UTF-8") << "Sentrel zoë (1).deb" << true;
        // a hidden file the user does not see, or one a shell runs at its start
        QTest::newRow("hidden") << ".kit" << false;
        QTest::newRow("shell start file") << ".bashrc" << false;
        QTest::newRow("dot dot first") << "..kit.deb" << false;
        QTest::newRow("dots inside and last") << "kit.tar.gz." << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("folder part") << "sub/kit.deb" << false;
        QTest::newRow("going up") << "../kit.deb" << false;
        QTest::newRow("absolute") << "/tmp/kit.deb" << false;
        QTest::newRow("backslash") << "..\\kit.deb" << false;
        QTest::newRow("new line") << "kit\n.deb" << false;
        QTest::newRow("line separator") << QString::fromUtf8("kit\u2028.deb") << false;
        QTest::newRow("too long") << QString(256, QLatin1Char('k')) << false;
        // 255 characters pass and 256 do not. Each k is one byte in UTF-8, so these two rows do
        // not tell a limit in characters from one in bytes.
        QTest::newRow("longest") << QString(255, QLatin1Char('k')) << true;
    }

    void plainFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(CheckFile::isPlainFileName(name), plain);
    }

    void version_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "2.0.93" << "2.0.93";
        QTest::newRow("zeros") << "0.0.0" << "0.0.0";
        // An empty expected text means refused: a null QVersionNumber turns into an empty string.
        QTest::newRow("unread identity") << "-1.-1.-1" << "";
        QTest::newRow("partly unread") << "-1.0.93" << "";
        QTest::newRow("two parts") << "2.0" << "";
        QTest::newRow("letters") << "2.x.93" << "";
        QTest::newRow("empty part") << "2..93" << "";
        QTest::newRow("spaces") << "2. 0.93" << "";
    }

    void version()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CheckFile::versionFromString(text).toString(), expected);
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kits");

        QTest::newRow("one kit") << document(GOOD_KIT) << true << 1;
        // The OS number stands between white space and must still read as 3, and the unknown
        // element must not cost the kit its place.
        QTest::newRow("white space and unknown elements")
                << document(QByteArray(GOOD_KIT).replace("<OS>3</OS>", "<OS> 3\n</OS><NEW>x</NEW>"))
                << true << 1;
        QTest::newRow("kit without size left out")
                << document(GOOD_KIT + QByteArray(GOOD_KIT).replace("<SIZE>10</SIZE>", ""))
                << true << 1;
        // The only kit is dropped, yet the parse succeeds: a list without kits is a result, not an
        // error.
        QTest::newRow("kit with negative size left out")
                << document(QByteArray(GOOD_KIT).replace("<SIZE>10</SIZE>", "<SIZE>-1</SIZE>"))
                << true << 0;
        QTest::newRow("kit with bad version left out")
                << document(QByteArray(GOOD_KIT).replace("<B>94</B>", "<B>x</B>")) << true << 0;
        QTest::newRow("kit with hidden name left out")
                << document(GOOD_KIT + QByteArray(GOOD_KIT).replace("kit.deb", ".bashrc"))
                << true << 1;
        // White space before the name must not hide its leading dot from the check for hidden
        // names.
        QTest::newRow("kit with hidden name after white space left out")
                << document(QByteArray(GOOD_KIT).replace("kit.deb", " \n.profile")) << true << 0;
        QTest::newRow("kit without build left out")
                << document(QByteArray(GOOD_KIT).replace("<B>94</B>", "")) << true << 0;
        QTest::newRow("no format") << QByteArray(document(GOOD_KIT)).replace(" FORMAT=\"1\"", "")
                                   << false << 0;
        QTest::newRow("other root") << QByteArray("<INFOSW/>") << false << 0;
        // The text before the kit takes 74 bytes, so 120 cuts 46 bytes into the kit, inside the
        // closing VERSION tag.
        QTest::newRow("cut short") << document(GOOD_KIT).left(120) << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, kits);
        CheckFile checkFile;
        QString error;
        QCOMPARE(checkFile.parse(text, &error), ok);
        // A dropped kit must leave no error text; a failed parse must set one.
        QCOMPARE(error.isEmpty(), ok);
        QCOMPARE(checkFile.kits().size(), kits);
        // first() needs a list that is not empty. In the rows with a kit left, the good one comes
        // first, so the same values hold for them all.
        if (kits) {
            const KitEntry kit = checkFile.kits().first();
            QCOMPARE(checkFile.softwareName(), QStringLiteral("Sentrel"));
            QCOMPARE(kit.version, QVersionNumber(2, 0, 94));
            QCOMPARE(kit.os, 3);
            QCOMPARE(kit.size, qint64(10));
            QCOMPARE(kit.sha256, QByteArray(64, 'a'));
            QCOMPARE(kit.fileName, QStringLiteral("kit.deb"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_CheckFile)
#include "tst_CheckFile.moc"
