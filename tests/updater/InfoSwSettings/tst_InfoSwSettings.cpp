/*
 * Feeds variants of one sample identity file to the InfoSwSettings singleton and checks what it
 * takes over and what it refuses. Each variant is written to a single path under SENTREL_ROOT and
 * read back with readSettings(). Qt Test runs the slots in declaration order, and the order
 * matters: the singleton keeps its values between slots, so the checks on defaults and refusals
 * must run before accepted() loads a full identity. The last two slots exercise the static
 * helpers, and platform() also uses the file that accepted() leaves on disk.
 */
#include "../InfoSwSample.h"

#include "updater/InfoSwSettings.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Kelvora::Updater;
using namespace Kelvora::VersionProbe;

namespace {

// QByteArray::replace() edits in place, so the data rows copy this constant before they change it.
const QByteArray GOOD = InfoSwSample::text();

} // namespace

class tst_InfoSwSettings : public QObject
{
    Q_OBJECT

private:
    // Set once in initTestCase() and rewritten by the slots; whatever was written last is still
    // there for platform().
    QString m_file;

    // A short write counts as a failure. The QFile closes when the function returns, so the data
    // is flushed before readSettings() opens the path.
    bool write(const QByteArray &text)
    {
        QFile file(m_file);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    }

private slots:
    void initTestCase()
    {
        // Deletes everything below SENTREL_ROOT, so the variable must name a scratch directory.
        QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
        m_file = qEnvironmentVariable("SENTREL_ROOT") + QLatin1String("/infosw.xml");
        QVERIFY(QDir().mkpath(qEnvironmentVariable("SENTREL_ROOT")));
    }

    // The singleton reads the installed file once; without one it keeps its defaults.
    void defaultsWithoutFile()
    {
        QVERIFY(!QFile::exists(Kelvora::Utilities::PathProvider::configInfoSwFullName()));
        InfoSwSettings *settings = InfoSwSettings::instance();
        QCOMPARE(settings, InfoSwSettings::instance());
        QCOMPARE(settings->softwareFriendlyName(), QString());
        QCOMPARE(settings->stage(), ProductStageRelease);
        // -1 stands for a version part that has not been set.
        QCOMPARE(settings->fullVersionString(), QStringLiteral("-1.-1.-1"));
        QVERIFY(!settings->isIdentityKnown());
    }

    // Rejected files run first, while the defaults still stand.
    void rejected_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("brand case") << QByteArray(GOOD).replace(">Kelvora<", ">kelvora<");
        QTest::newRow("brand code case") << QByteArray(GOOD).replace(">KV<", ">kv<");
        // A missing STAGE element rejects the file, whereas an unusable value inside it does not,
        // as the stage rows of accepted_data() show.
        QTest::newRow("no stage") << QByteArray(GOOD).replace("<STAGE>0</STAGE>", "");
        QTest::newRow("empty version") << QByteArray(GOOD).replace("<V>2</V>", "<V></V>");
        QTest::newRow("version x") << QByteArray(GOOD).replace("<V>2</V>", "<V>x</V>");
        // -1 is also what integerValueFromString() returns for empty or non-numeric text, so this
        // row ends like the two before it.
        QTest::newRow("version -1") << QByteArray(GOOD).replace("<V>2</V>", "<V>-1</V>");
        QTest::newRow("no build") << QByteArray(GOOD).replace("<B>93</B>", "");
        QTest::newRow("empty name") << QByteArray(GOOD).replace(">Sentrel<", "><");
        QTest::newRow("empty splash") << QByteArray(GOOD).replace(">Welcome<", "><");
        // The pattern matches the opening and the closing tag alike, so the XML stays well formed
        // and only the name of the root is wrong.
        QTest::newRow("other top element") << QByteArray(GOOD).replace("INFOSW>", "INFO>");
        // The first 60 bytes end inside the closing tag of the friendly name, at "</SOFTWARE_F".
        QTest::newRow("malformed") << GOOD.left(60);
        // An empty array tells rejected() to write no file at all.
        QTest::newRow("missing file") << QByteArray();
    }

    void rejected()
    {
        QFETCH(QByteArray, text);
        // Without this the last row would find the file of the row before it.
        QFile::remove(m_file);
        if (!text.isEmpty())
            QVERIFY(write(text));
        InfoSwSettings *settings = InfoSwSettings::instance();
        QVERIFY(!settings->readSettings(m_file));
        // A refused file must leave no partial values: in the "no build" row the name is valid and
        // precedes the version, yet it must not be stored.
        QCOMPARE(settings->softwareFriendlyName(), QString());
        QCOMPARE(settings->fullVersionString(), QStringLiteral("-1.-1.-1"));
        QVERIFY(!settings->isIdentityKnown());
    }

    void negativeVersionIsIgnoredAndIdentityStaysUnknown()
    {
        // Unlike -1, the value -2 does not reject the file. The major part still shows the -1 it
        // had before, while 0 and 93 are taken over, so this slot has to run before accepted()
        // loads a major version of 2.
        QVERIFY(write(QByteArray(GOOD).replace("<V>2</V>", "<V>-2</V>")));
        InfoSwSettings *settings = InfoSwSettings::instance();
        QVERIFY(settings->readSettings(m_file));
        QCOMPARE(settings->fullVersionString(), QStringLiteral("-1.0.93"));
        QCOMPARE(settings->softwareFriendlyName(), QStringLiteral("Sentrel"));
        QVERIFY(!settings->isIdentityKnown()); // not sent to the repository
    }

    void accepted_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("stage");
        QTest::newRow("plain") << GOOD << 0;
        QTest::newRow("stage 3") << QByteArray(GOOD).replace("<STAGE>0<", "<STAGE>3<") << 3;
        // Stages that are out of range or not numeric fall back to 0 and the file is still
        // accepted.
        QTest::newRow("stage 7") << QByteArray(GOOD).replace("<STAGE>0<", "<STAGE>7<") << 0;
        QTest::newRow("stage -1") << QByteArray(GOOD).replace("<STAGE>0<", "<STAGE>-1<") << 0;
        QTest::newRow("stage abc") << QByteArray(GOOD).replace("<STAGE>0<", "<STAGE>abc<") << 0;
        // The order of the elements is free, unknown elements are skipped, and the second brand
        // with its code is accepted too.
        QTest::newRow("reordered with extras")
                << QByteArray("<INFOSW><X/><SW_INIT><VERSION><B>93</B><Q>1</Q><R>0</R><V>2</V>"
                              "</VERSION><STAGE>2</STAGE><SPLASH_MESSAGE>Hi</SPLASH_MESSAGE>"
                              "<EXTRA>e</EXTRA><BRANDCODE>OZ</BRANDCODE><BRAND>Ostrana</BRAND>"
                              "<SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME>"
                              "</SW_INIT></INFOSW>")
                << 2;
    }

    void accepted()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, stage);
        QVERIFY(write(text));
        InfoSwSettings *settings = InfoSwSettings::instance();
        // The "stage 3" row leaves 3 in the singleton. Resetting it keeps the result of each row
        // independent of the row before.
        settings->setStage(ProductStageRelease);
        QVERIFY(settings->readSettings(m_file));
        QCOMPARE(settings->softwareFriendlyName(), QStringLiteral("Sentrel"));
        QCOMPARE(settings->fullVersionString(), QStringLiteral("2.0.93"));
        QCOMPARE(int(settings->stage()), stage);
        QVERIFY(settings->isIdentityKnown());
    }

    void conversions()
    {
        QCOMPARE(InfoSwSettings::integerValueFromString(QString()), -1);
        QCOMPARE(InfoSwSettings::integerValueFromString(QStringLiteral("x")), -1);
        QCOMPARE(InfoSwSettings::integerValueFromString(QStringLiteral("42")), 42);
        // The number is above 2147483647, the largest 32-bit int, and overflow gives the same -1
        // as text that is no number.
        QCOMPARE(InfoSwSettings::integerValueFromString(QStringLiteral("99999999999")), -1);
        QCOMPARE(InfoSwSettings::brandFromString(QStringLiteral("Ostrana")), BrandOstrana);
        // The trailing space makes the brand unknown: the text is compared without trimming.
        QCOMPARE(InfoSwSettings::brandFromString(QStringLiteral("Kelvora ")), BrandUnknown);
        QCOMPARE(InfoSwSettings::brandCodeFromString(QStringLiteral("OZ")), BrandCodeOstrana);
        QCOMPARE(InfoSwSettings::brandCodeFromString(QStringLiteral("oz")), BrandCodeUnknown);
        // 4 is still a stage of its own; 5 is past the range and reads as release.
        QCOMPARE(InfoSwSettings::stageFromString(QStringLiteral("4")), ProductStageDevelopment);
        QCOMPARE(InfoSwSettings::stageFromString(QStringLiteral("5")), ProductStageRelease);
    }

    void platform()
    {
        QCOMPARE(InfoSwSettings::os(), OSTypeLinux);
        // The expected value comes from Qt's name for the build CPU: "x86_64" contains "64",
        // "i386" does not.
        QCOMPARE(InfoSwSettings::architecture(),
                QSysInfo::buildCpuArchitecture().contains(QLatin1String("64")) ? ArchitectureType64Bit
                                                                              : ArchitectureType32Bit);
        QCOMPARE(InfoSwSettings::packageToolPath(), QStringLiteral("/usr/bin/dpkg"));
        // Only the existence of the path decides, so an XML file serves as the tool. It must
        // exist, which relies on an earlier slot having written it.
        InfoSwSettings::setPackageToolPath(m_file); // exists
        QCOMPARE(InfoSwSettings::installationPackageType(), PackageTypeDeb);
        InfoSwSettings::setPackageToolPath(m_file + QLatin1String(".missing"));
        QCOMPARE(InfoSwSettings::installationPackageType(), PackageTypeRpm);
        // The path is static state; a null string brings the default back, so the answer depends
        // on the machine again.
        InfoSwSettings::setPackageToolPath(QString());
        QCOMPARE(InfoSwSettings::installationPackageType(),
                QFile::exists(QStringLiteral("/usr/bin/dpkg")) ? PackageTypeDeb : PackageTypeRpm);
    }
};

QTEST_GUILESS_MAIN(tst_InfoSwSettings)
#include "tst_InfoSwSettings.moc"
