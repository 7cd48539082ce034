/*
 * Checks the application key, the updater switches, some fixed names and the message filter of
 * Globals. The filter test places a recording handler beneath the filter and looks at which
 * message types get through to it.
 */
#include "utilities/Globals.h"

#include <QTest>

#include <unistd.h>

using Kelvora::Utilities::Globals;

namespace {
// Kept at file scope because a Qt message handler is a plain function and can't carry a pointer to
// the test object.
QList<QtMsgType> s_received;
void recordingHandler(QtMsgType type, const QMessageLogContext &, const QString &)
{
    s_received.append(type);
}
} // namespace

class tst_Globals : public QObject
{
    Q_OBJECT

private slots:
    void appKey()
    {
        const QString gadget = Globals::appKey(QStringLiteral("Sentrel"), QStringLiteral("Kelvora"));
        QCOMPARE(gadget, Globals::appKey(QStringLiteral("Sentrel"), QStringLiteral("Kelvora")));
        QVERIFY(gadget != Globals::appKey(QStringLiteral("SentrelAdmin"), QStringLiteral("Kelvora")));
        // The same two names in the other order must not share a key.
        QVERIFY(gadget != Globals::appKey(QStringLiteral("Kelvora"), QStringLiteral("Sentrel")));
        // The key ends with a dot and the numeric user id, which keeps the keys of two users on
        // one machine apart.
        QVERIFY(gadget.endsWith(QLatin1Char('.') + QString::number(::getuid())));
    }

    void updaterSwitchesAreDistinct()
    {
        const QStringList switches{Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH,
                                   Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH,
                                   Globals::UPDATER_LOCALE_ARGUMENT_SWITCH};
        // A set drops duplicates, so two equal switches would leave fewer than three.
        QCOMPARE(QSet<QString>(switches.begin(), switches.end()).size(), 3);
        for (const QString &s : switches) {
            QVERIFY(s.startsWith(QLatin1Char('/')));
            QCOMPARE(s, s.toLower());
        }
    }

    void names()
    {
        QCOMPARE(Globals::configuratorAppName(), QStringLiteral("SentrelAdmin"));
        QCOMPARE(Globals::deviceControlAppName(), QStringLiteral("Sentrel"));
        QVERIFY(Globals::gadgetsLibName() != Globals::devicesLibName());
    }

    // Last: the handler stays installed for the rest of the run.
    void debugOutputIsDropped()
    {
        // Cleared so that the outcome does not hang on the environment the test is started from.
        qunsetenv(Globals::DEBUG_OUTPUT_ENVIRONMENT_VARIABLE);
        // Must be installed before the filter, which hands what it keeps to the handler it finds
        // in place.
        QtMessageHandler previous = qInstallMessageHandler(recordingHandler);
        Globals::installNoDebugOutputMsgHandlerIfNeeded();
        Globals::installNoDebugOutputMsgHandlerIfNeeded(); // twice does no harm
        qDebug("dropped");
        qInfo("kept");
        qWarning("kept");
        qInstallMessageHandler(previous);
        QCOMPARE(s_received, (QList<QtMsgType>{QtInfoMsg, QtWarningMsg}));
    }
};

QTEST_APPLESS_MAIN(tst_Globals)
#include "tst_Globals.moc"
