/*
 * Feeds argument lists to UpdaterArguments::parse and compares the automatic flag, the ini file
 * path and the locale it returns. Qt Test runs parse once for each row that parse_data adds, and
 * the rows give only the arguments after the program path. Expected values must stay in the order
 * of the columns.
 */
#include "updater/UpdaterArguments.h"
#include "utilities/Globals.h"

#include <QTest>

using Kelvora::Updater::UpdaterArguments;
using Kelvora::Utilities::Globals;

class tst_UpdaterArguments : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        const QString A = Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH;
        const QString I = Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH;
        const QString L = Globals::UPDATER_LOCALE_ARGUMENT_SWITCH;
        const QString utf8 = QString::fromUtf8("/home/zoë/.config/Kelvora/Sentrel.ini");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("iniFilePath");
        QTest::addColumn<QString>("locale");
        QTest::newRow("nothing") << QStringList() << false << "" << "";
        // The automatic switch stops the scan, so the ini path and locale after it stay empty; the
        // next row puts it last and keeps both.
        QTest::newRow("automatic first ends the scan")
                << QStringList {A, I, "p", L, "it"} << true << "" << "";
        QTest::newRow("automatic last") << QStringList {I, "p", L, "it", A} << true << "p" << "it";
        QTest::newRow("ini switch last") << QStringList {I} << false << "" << "";
        // The first value wins: "p1" stays.
        QTest::newRow("ini switch twice") << QStringList {I, "p1", I, "p2"} << false << "p1" << "";
        QTest::newRow("empty locale") << QStringList {L, "", I, "p"} << false << "p" << "";
        QTest::newRow("other arguments ignored")
                << QStringList {"x", I, "p", "y"} << false << "p" << "";
        QTest::newRow("UTF-8 path") << QStringList {I, utf8, A} << true << utf8 << "";
        // The word after the ini switch is taken as its value even when it is itself a switch, so
        // automatic stays false.
        QTest::newRow("switch as value") << QStringList {I, A} << false << A << "";
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, automatic);
        QFETCH(QString, iniFilePath);
        QFETCH(QString, locale);
        // Element 0 stands for the program path, as in a real command line.
        arguments.prepend(QStringLiteral("/usr/bin/SentrelUpdater"));
        const UpdaterArguments parsed = UpdaterArguments::parse(arguments);
        QCOMPARE(parsed.automatic(), automatic);
        QCOMPARE(parsed.iniFilePath(), iniFilePath);
        QCOMPARE(parsed.locale(), locale);
    }
};

QTEST_GUILESS_MAIN(tst_UpdaterArguments)
#include "tst_UpdaterArguments.moc"
