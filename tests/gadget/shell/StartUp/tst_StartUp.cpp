/*
 * Tests the decisions made before the application proper starts: which Qt platform to use in a
 * given environment, how a question reaches a replaceable handler, and how command-line arguments
 * are rewritten. The functions take their environment, handler or folder as arguments, so the
 * tests need no display and run without a GUI application object.
 */
#include "gadget/shell/StartUp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Kelvora::DeviceControl::StartUp;

class tst_StartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosePlatform_data();
    void choosePlatform();
    void questionSeam();
    void argumentVector();
};

// QT_QPA_PLATFORM set by the user leaves the platform as it is, whatever else is set. Otherwise a
// sign of Wayland together with DISPLAY gives xcb, DISPLAY alone changes nothing, and no DISPLAY
// gives PlatformNoX.
void tst_StartUp::choosePlatform_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("choice");

    QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << int(StartUp::PlatformAsIs);
    QTest::newRow("Wayland with XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
                                           << int(StartUp::PlatformXcb);
    QTest::newRow("Wayland session type") << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"}
                                          << int(StartUp::PlatformXcb);
    QTest::newRow("Wayland without X") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << int(StartUp::PlatformNoX);
    QTest::newRow("user's platform wins") << QStringList{"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}
                                          << int(StartUp::PlatformAsIs);
    QTest::newRow("offscreen asked") << QStringList{"QT_QPA_PLATFORM=offscreen"} << int(StartUp::PlatformAsIs);
    QTest::newRow("nothing") << QStringList() << int(StartUp::PlatformNoX);
}

void tst_StartUp::choosePlatform()
{
    QFETCH(QStringList, variables);
    QProcessEnvironment environment;
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    const StartUp::PlatformChoice choice = StartUp::choosePlatform(environment);
    QTEST(int(choice), "choice");
    // A message exists exactly when the choice differs from PlatformAsIs.
    QCOMPARE(StartUp::platformMessage(choice).isEmpty(), choice == StartUp::PlatformAsIs);
}

void tst_StartUp::questionSeam()
{
    QString seenTitle;
    QStringList seenButtons;
    // Starts at a value the call does not pass, so a handler that was not called cannot look
    // right.
    int seenDefault = -2;
    StartUp::setQuestionHandler([&](const QString &title, const QString &, const QStringList &buttons, int def) {
        seenTitle = title;
        seenButtons = buttons;
        seenDefault = def;
        return 2;
    });
    QCOMPARE(StartUp::askQuestion(QStringLiteral("T"), QStringLiteral("Q?"), {"Yes", "No", "Cancel"}, 0), 2);
    QCOMPARE(seenTitle, QStringLiteral("T"));
    QCOMPARE(seenButtons, (QStringList{"Yes", "No", "Cancel"}));
    QCOMPARE(seenDefault, 0);
    // The handler refers to local variables and must not outlive them.
    StartUp::setQuestionHandler(nullptr);
}

// An argument that names an existing file relative to the given folder becomes absolute; the
// program name, the option and the unknown name stay as they are. The accented folder checks the
// conversion through the local 8-bit encoding.
void tst_StartUp::argumentVector()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("été")));
    QFile file(dir.path() + QStringLiteral("/été/maison.sxprj"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QByteArray program("Sentrel");
    QByteArray noServer("/noserver");
    QByteArray project = QStringLiteral("été/maison.sxprj").toLocal8Bit();
    QByteArray missing("missing");
    char *argv[] = {program.data(), noServer.data(), project.data(), missing.data(), nullptr};
    StartUp::ArgumentVector vector(4, argv, dir.path());
    QCOMPARE(vector.argc(), 4);
    QCOMPARE(QByteArray(vector.argv()[0]), program);
    QCOMPARE(QByteArray(vector.argv()[1]), noServer);
    QCOMPARE(QString::fromLocal8Bit(vector.argv()[2]), dir.path() + QStringLiteral("/été/maison.sxprj"));
    QCOMPARE(QByteArray(vector.argv()[3]), missing);
    // The rebuilt vector ends with a null pointer after its four entries, as a C argument vector
    // must.
    QCOMPARE(vector.argv()[4], nullptr);
}

QTEST_GUILESS_MAIN(tst_StartUp)
#include "tst_StartUp.moc"
