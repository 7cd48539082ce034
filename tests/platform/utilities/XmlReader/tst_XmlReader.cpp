/*
 * Writes a small file for each data row, loads it with XmlReader::loadDocument and checks the
 * returned flag and the document's root. Rows share one path under SENTREL_ROOT, so each starts by
 * removing what the last one left. Empty contents write nothing.
 */
#include "utilities/XmlReader.h"
#include "log/Logger.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTest>

using Kelvora::Utilities::XmlReader;

class tst_XmlReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Kelvora::Log::Logger::setStandardErrorEnabled(false); }

    void loadDocument_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<bool>("loaded");
        QTest::newRow("valid") << QByteArray("<?xml version=\"1.0\"?><INFOSW><SW_INIT/></INFOSW>") << true;
        QTest::newRow("unclosed") << QByteArray("<INFOSW><SW_INIT></INFOSW>") << false;
        // Nine bytes are counted out because the first is zero: read as a C string this would be
        // empty, the same as the missing row.
        QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9) << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void loadDocument()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, loaded);
        const QString folder = qEnvironmentVariable("SENTREL_ROOT");
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/document.xml");
        QFile::remove(path);
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        QDomDocument document;
        // An old root shows whether a refused load empties the document.
        document.setContent(QStringLiteral("<OLD/>"));
        QCOMPARE(XmlReader::loadDocument(document, path), loaded);
        if (loaded)
            QCOMPARE(document.documentElement().tagName(), QStringLiteral("INFOSW"));
        else
            QVERIFY(document.documentElement().isNull());
    }
};

QTEST_APPLESS_MAIN(tst_XmlReader)
#include "tst_XmlReader.moc"
