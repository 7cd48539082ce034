/*
 * Runs the updater's UpdateManager through its text, URL and progress helpers, then its dialogs
 * one by one, and then whole courses from check to saved kit. A course goes through runManager():
 * check() starts the work, the event loop carries it on, and a DialogAnswerer set up beforehand
 * plays the user at each window. The kits come from one repository folder, read directly or
 * through a loopback HTTP server that can be told to cut or stall a file. The functions share that
 * server, the update link, the identity singleton and process-wide settings such as the transfer
 * timeout, so a function that changes one puts it back. Declaration order matters, because the
 * identity has to be unknown first and read afterwards.
 */
#include "ButtonIconsStyle.h"
#include "ClosedPort.h"
#include "DialogAnswerer.h"
#include "DrawnText.h"
#include "InfoSwSample.h"
#include "LoopbackRepository.h"

#include "log/Logger.h"

#include "updater/InfoSwSettings.h"
#include "updater/NetworkWorkerObject.h"
#include "updater/UpdateManager.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterIniSettings.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/RightToLeftStyle.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"
#include "versionprobe/VersionUpdater.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>

#include <memory>

using namespace Kelvora;
using namespace Kelvora::Updater;
using namespace Kelvora::VersionProbe;
using namespace TestSupport;

namespace {

// Both the software's name in the check file and the folder below the repository root that holds
// its files, as in /Sentrel/check.xml.
const QString NAME = QStringLiteral("Sentrel");
const QString KIT = QStringLiteral("sentrel-2.0.94-amd64.deb");

// Describes an installed version 2.0.93, as readIdentity() confirms. The kit versions below are
// chosen around it: 2.0.94 is news, 2.0.93 and 2.0.9 are not.
const QByteArray INFOSW = InfoSwSample::text();

// A transfer that stops sending fails after this silence. Only the course that tests it
// uses so short a wait: on a busy machine every other transfer keeps the default one.
const int STALLED_TRANSFER_TIMEOUT = 400;

// The 150000 bytes of contents are a deliberate size: the courses that cut or stall a transfer
// send 50000 or 60000 bytes, so the kit must stay larger than that for them to end short. The
// checksum is left unset here; a test that wants a wrong one fills in sha256 before it writes the
// check file.
TestKit testKit(const QString &version = QStringLiteral("2.0.94"), const QString &fileName = KIT)
{
    TestKit kit;
    kit.version = version;
    kit.fileName = fileName;
    kit.contents = kitContents(150000, 'm');
    return kit;
}

} // namespace

// Qt Test runs the private slots in the order they are declared.
// unknownIdentityIsAnErrorTheUserSees() therefore has to stay ahead of readIdentity(), and the
// courses that compare versions have to stay behind it.
class tst_UpdateManager : public QObject
{
    Q_OBJECT

private:
    // Scratch folder of the whole run, named by the environment. initTestCase() deletes it with
    // its contents, and the home, repository and download folders all lie below it.
    QString m_root;
    QString m_home;
    // The folder that m_server serves, so a test writes its files once and either transport finds
    // them.
    QString m_repository;
    // Emptied before each test function and each data row by init(), which is why tests can
    // compare its full listing with what they expect.
    QString m_downloads;
    // Lives from initTestCase() to the end of the run, so its list of requests grows from test to
    // test. Tests that count requests take the number beforehand and look at the difference.
    std::unique_ptr<LoopbackHttpServer> m_server;

    // Goes the way an installation does: the link is stored in the settings file and read back
    // through InitSettings, which is where later code in this process finds it. The closing
    // comparison catches a link that was changed on the way through the file.
    void setUpdateLink(const QString &link)
    {
        QSettings settings(Utilities::PathProvider::initSettingsFullName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Installation/softwareUpdateLink"), link);
        // Writes the value out now. Otherwise it could wait until the settings object goes out of
        // scope, which is after readSettings() below.
        settings.sync();
        QVERIFY(Utilities::InitSettings::readSettings());
        QCOMPARE(Utilities::InitSettings::softwareUpdateLink(), link);
    }

    void useTransport(const QString &transport)
    {
        // Any text other than "http" selects the folder, which is passed as a plain path and not
        // as a file URL, so the manager has to turn it into one itself.
        setUpdateLink(transport == QLatin1String("http") ? m_server->baseUrl() : m_repository);
    }

    // Runs one course of the manager to its end; the exit code, or -99 when it hung.
    int runManager(bool automatic, const QString &iniFilePath, DialogAnswerer &answerer,
            const std::function<void(UpdateManager &)> &afterCheck = {})
    {
        // The answerer works by itself on the windows that appear. Taking it by reference makes
        // each caller have one alive while the loop runs, since a modal box that nobody answers
        // would wait until the watchdog fires.
        Q_UNUSED(answerer);
        bool hung = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // After 20 seconds exit() ends the thread's event loops, nested ones of open dialogs
        // included, so a stuck course fails its own test and lets the next one run. The flag, not
        // the 99, marks the hang: the caller gets -99 whatever code exec() returns.
        connect(&watchdog, &QTimer::timeout, &watchdog, [&hung]() {
            hung = true;
            QCoreApplication::exit(99);
        });
        watchdog.start(20000);
        UpdateManager manager;
        manager.check(automatic, iniFilePath);
        // Called between check() and the event loop, so afterCheck meets the manager with its
        // request under way and no answer handled yet. cancelDuringCheck() and savingLabel()
        // depend on that moment.
        if (afterCheck)
            afterCheck(manager);
        // Returns when the manager itself ends the application. Closing a dialog does not end it,
        // because initTestCase() switches off quitting with the last window.
        const int code = QCoreApplication::exec();
        return hung ? -99 : code;
    }

    QString downloaded(const QString &name = KIT) const
    {
        return QDir(m_downloads).absoluteFilePath(name);
    }

    // Clicks the dialog's first button of that role, whatever its text says.
    static void clickRole(QWidget *widget, QDialogButtonBox::ButtonRole role)
    {
        // Goes by role because the labels are translated: the same call finds "No" in English and
        // its counterpart in Arabic. It stops at the first match and fails the test when there is
        // none.
        for (QDialogButtonBox *box : widget->findChildren<QDialogButtonBox *>()) {
            for (QAbstractButton *button : box->buttons()) {
                // click() works on a hidden button too, so the visibility check keeps the test
                // from giving an answer that the user could not give.
                if (box->buttonRole(button) == role && button->isVisible()) {
                    button->click();
                    return;
                }
            }
        }
        QFAIL("no button of that role");
    }

    // Rows shared by cancelDuringDownload() and cancelDuringCheck(). The text serves both as row
    // name and as the argument that says how to cancel.
    static void cancelWays()
    {
        QTest::addColumn<QString>("how"); // as DialogAnswerer::cancelProgress() takes it
        for (const char *how : {"Cancel", "close", "Escape", "Escape elsewhere"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }

private slots:
    void initTestCase()
    {
        m_root = qEnvironmentVariable("SENTREL_ROOT");
        // Has to come before the removal: an empty path makes QDir stand for the current
        // directory, and removeRecursively() would then delete the working folder.
        QVERIFY(!m_root.isEmpty());
        QDir(m_root).removeRecursively();
        m_home = m_root + QLatin1String("/home");
        QVERIFY(QDir().mkpath(m_home));
        // The folder chooser's start folder and its sidebar follow the home folder, so this keeps
        // the user's real home out of the tests and gives folderChooser() a home it can predict.
        qputenv("HOME", QFile::encodeName(m_home));
        clearProxyEnvironment(); // only loopback, whatever proxy the machine has
        m_repository = m_root + QLatin1String("/repository");
        m_downloads = m_root + QLatin1String("/kits");
        QVERIFY(QDir().mkpath(m_repository));
        m_server = std::make_unique<LoopbackHttpServer>(m_repository);
        QVERIFY(m_server->listen());
        // With Qt's default, closing the last window would end exec() with code 0. A course would
        // then seem finished while the manager still had work to do, for example between the
        // question and the download.
        QApplication::setQuitOnLastWindowClosed(false);
        // Qt's dialogs' buttons carry icons, as on an X11 desktop; the program's style over it.
        ButtonIconsStyle::install();
        Utilities::Localization::RightToLeftStyle::install();
        // Replaces the look at the machine's network, so that the courses also run where loopback
        // is the only interface and do not end in the "network is not available" message.
        VersionUpdater::setNetworkAvailabilityProbe([]() { return true; });
        setUpdateLink(m_server->baseUrl());
    }

    // Runs first: no INFOSW file has been written yet. The user who asked sees why nothing
    // is looked for; a start by a program at its own start opens no window and tells the log.
    void unknownIdentityIsAnErrorTheUserSees_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("logged");
        QTest::newRow("manual") << false << QStringList {QStringLiteral("Critical")}
                                << "no update check";
        QTest::newRow("automatic") << true << QStringList() << "no automatic update check";
    }

    void unknownIdentityIsAnErrorTheUserSees()
    {
        QFETCH(bool, automatic);
        QFETCH(QStringList, boxes);
        QFETCH(QString, logged);
        // The precondition of this test, and the reason it runs first: once readIdentity() has
        // filled the singleton, the case can no longer be reached in this process.
        QVERIFY(!InfoSwSettings::instance()->isIdentityKnown());
        // Unknown parts of a version read as -1, so the text cannot be mistaken for a real version
        // such as 0.0.0.
        QCOMPARE(InfoSwSettings::instance()->fullVersionString(), QStringLiteral("-1.-1.-1"));
        QStringList errors;
        // The sink writes into the local list. The guard below is declared after that list and so
        // runs before the list is destroyed, even when a check fails and returns early, which
        // keeps the logger from calling into a dead variable.
        Log::Logger::setSink([&errors](int severity, const QString &text, const QString &) {
            if (severity == Log::Logger::SeverityError)
                errors.append(text);
        });
        const auto restoreSink = qScopeGuard([]() { Log::Logger::setSink(nullptr); });
        DialogAnswerer answerer;
        // Prepared for the automatic row as well, where it has to go unused: kinds() lists the
        // windows that were met, and that row expects an empty list.
        answerer.add(QStringLiteral("Critical"), DialogAnswerer::click(QStringLiteral("OK")));
        QCOMPARE(runManager(automatic, QString(), answerer), 0);
        QCOMPARE(answerer.kinds(), boxes);
        // The automatic row has seen no window, and first() must not be called on an empty list.
        if (!automatic)
            QCOMPARE(answerer.seen().first().text, UpdateManager::identityUnknownMessage());
        QCOMPARE(errors.size(), 1);
        // The text is searched with its surrounding punctuation, ": no update check:" or ": no
        // automatic update check:". Neither contains the other, so each row proves that its own
        // wording was logged. The path of the identity file has to be in the message too.
        QVERIFY2(errors.first().contains(QLatin1String("identity of the installed software is "
                                                       "unknown"))
                        && errors.first().contains(QLatin1String(": ") + logged + QLatin1Char(':'))
                        && errors.first().contains(
                                Utilities::PathProvider::configInfoSwFullName()),
                qPrintable(errors.first()));
        // Looks at the whole list and not at a difference, which works because no earlier function
        // has sent the server a request.
        QVERIFY(m_server->requests().isEmpty()); // the repository was not asked
    }

    // A test and a preparation in one: it creates the identity file that was absent until now and
    // loads it into the singleton, where the later courses find the installed version. A function
    // that compares kits with 2.0.93 relies on this one having run.
    void readIdentity()
    {
        const QString path = Utilities::PathProvider::configInfoSwFullName();
        QVERIFY(writeFile(path, INFOSW));
        QVERIFY(InfoSwSettings::instance()->readSettings(path));
        QVERIFY(InfoSwSettings::instance()->isIdentityKnown());
        QCOMPARE(InfoSwSettings::instance()->fullVersionString(), QStringLiteral("2.0.93"));
    }

    // Qt Test calls this before each test function and again before each data row, so a kit saved
    // by one row cannot change the name or the listing that the next row expects. It also brings
    // the folder back after folderChooser() has removed it.
    void init()
    {
        QDir(m_downloads).removeRecursively();
        QVERIFY(QDir().mkpath(m_downloads));
    }

    // ---- pure functions -----------------------------------------------------------------

    void url_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("remote folder") << "http://h/updates" << "Sentrel" << "check.xml"
                                       << "http://h/updates/Sentrel/check.xml";
        QTest::newRow("remote host") << "http://h" << "Sentrel" << "check.xml"
                                     << "http://h/Sentrel/check.xml";
        QTest::newRow("trailing slash") << "https://h/u/" << "Sentrel" << "check.xml"
                                        << "https://h/u/Sentrel/check.xml";
        // A bare # would start the URL's fragment and cut the request off at "kit ". The name
        // therefore has to be encoded as a path segment, with the space as %20 and the hash as
        // %23.
        QTest::newRow("kit with space and hash") << "http://h/u" << "Sentrel" << "kit #1.deb"
                                                 << "http://h/u/Sentrel/kit%20%231.deb";
        // A base that is neither a remote address nor an existing folder is kept as it stands,
        // with the two names joined on by slashes.
        QTest::newRow("missing relative text") << "no/such/folder" << "Sentrel" << "check.xml"
                                               << "no/such/folder/Sentrel/check.xml";
    }

    void url()
    {
        QFETCH(QString, base);
        QFETCH(QString, dir);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        // Both sides are parsed first, so the test compares addresses and not their spelling. An
        // unencoded hash still shows, because it would move part of the name into the fragment.
        QCOMPARE(QUrl(UpdateManager::url(base, dir, file)), QUrl(expected));
    }

    void urlOfLocalFolder()
    {
        const QString folder = m_root + QString::fromUtf8("/dépôt");
        // The folder has to exist before its URL is asked for: the last row of url_data() shows
        // that a path to nothing stays plain text. The accented letters check that the conversion
        // to a URL and back loses nothing.
        QVERIFY(QDir().mkpath(folder));
        const QUrl result(UpdateManager::checkXmlUrl(folder, NAME));
        QVERIFY(result.isLocalFile());
        QCOMPARE(result.toLocalFile(), folder + QLatin1String("/Sentrel/check.xml"));
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("expected");
        QTest::newRow("quarter") << qint64(50) << qint64(200) << 25;
        QTest::newRow("third") << qint64(1) << qint64(3) << 33;
        // Together with the row before, this pins rounding to the nearest value: 33.3 becomes 33,
        // while 66.7 becomes 67 where cutting off would give 66.
        QTest::newRow("two thirds") << qint64(2) << qint64(3) << 67;
        // 201 of 200 bytes would be 100.5 percent. The result is held at 100, the end of the
        // progress bar's range.
        QTest::newRow("over") << qint64(201) << qint64(200) << 100;
        QTest::newRow("tiny") << qint64(1) << qint64(400) << 0;
        // A total of zero or less gives 0 and is not divided by. Qt's network replies report -1
        // while the size of the answer is unknown, so the second of these rows is an ordinary
        // case.
        QTest::newRow("zero total") << qint64(5) << qint64(0) << 0;
        QTest::newRow("unknown total") << qint64(5) << qint64(-1) << 0;
        QTest::newRow("huge") << qint64(1) << qint64(1) << 100;
    }

    void progress()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, total);
        QFETCH(int, expected);
        QCOMPARE(UpdateManager::toProgress(bytes, total), expected);
    }

    void combinedProgress()
    {
        // Two parts weighted nine to one: 0.9 * 100 + 0.1 * 50 is 90 + 5 = 95, and with the second
        // part still at zero 0.9 * 50 gives 45.
        QCOMPARE(UpdateManager::toIntegerProgress(0.9 * 100 + (1.0 - 0.9) * 50), 95);
        QCOMPARE(UpdateManager::toIntegerProgress(0.9 * 50 + (1.0 - 0.9) * 0), 45);
        QCOMPARE(UpdateManager::toIntegerProgress(-3), 0);
        // Far outside the range of int, where converting a floating-point value is undefined in
        // C++. The limit has to be applied while the value is still a double.
        QCOMPARE(UpdateManager::toIntegerProgress(1e300), 100);
    }

    void resultMessageTexts_data()
    {
        // The results are given as bare numbers, so the table also pins the values of the
        // enumeration: a reordering fails here. Result 4, the saved kit, needs a path and is
        // checked in savedKitPathReadsLeftToRight().
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0
                           << "A new update of the software is available for download. Do you "
                              "want to download it?";
        QTest::newRow("1") << 1
                           << QStringLiteral("A new version of the software is available for "
                                             "download. This version has new functions available "
                                             "with last version of firmware of devices installed "
                                             "in the systems.")
                        + QChar(0x2028) + QStringLiteral("Do you want to download it?");
        // Results 3 and 5 have nothing to tell the user and give an empty text, as does a number
        // such as 42 that the last row makes up.
        QTest::newRow("3") << 3 << QString();
        QTest::newRow("5") << 5 << QString();
        QTest::newRow("6") << 6 << "The software Sentrel is up to date. No updates available.";
        QTest::newRow("7") << 7
                           << "There are no installation kits of the Sentrel software on the "
                              "remote server for automatic update.";
        QTest::newRow("8") << 8
                           << "The network is not available. Please check your internet "
                              "connection";
        QTest::newRow("9") << 9 << "Unable to contact the remote server for automatic update.";
        QTest::newRow("10") << 10
                            << "Error downloading file from the remote server for automatic "
                               "update.";
        QTest::newRow("11") << 11 << "Error saving update file.";
        QTest::newRow("other") << 42 << QString();
    }

    void resultMessageTexts()
    {
        QFETCH(int, result);
        QFETCH(QString, expected);
        QCOMPARE(UpdateManager::resultMessage(UpdaterResult(result), NAME, QString()), expected);
    }

    void resultMessages()
    {
        using M = UpdateManager;
        QCOMPARE(M::resultMessage(UpdaterResultDownloaded, NAME, QStringLiteral("/k/a.deb")),
                M::resultMessage(UpdaterResultSaved, NAME, QStringLiteral("/k/a.deb")));

        // A repository's file name cannot inject markup, and the link is a real file URL.
        const QString saved = M::resultMessage(UpdaterResultSaved, NAME,
                QString::fromUtf8("/home/zoë/kit <b>#1</b>.deb"));
        // The same path is written twice under different rules. In the address the characters are
        // percent-encoded, so < becomes %3C and # becomes %23, while the visible text uses HTML
        // entities, so < becomes &lt;. The slash inside </b> stays a path separator in both.
        QCOMPARE(saved,
                QString::fromUtf8("The download of the new update of the software has been "
                                  "completed.<br />Your new installation kit is in:<br />"
                                  "<a href=\"file:///home/zo%C3%AB/kit%20%3Cb%3E%231%3C/b%3E.deb\">"
                                  "/home/zoë/kit &lt;b&gt;#1&lt;/b&gt;.deb</a>"));
    }

    void questionsFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<int>("direction");
        QTest::newRow("German") << "de"
                                << "Eine neue Aktualisierung der Software steht zum Herunterladen "
                                   "bereit. Möchten Sie sie herunterladen?"
                                << "Ja" << int(Qt::LeftToRight);
        QTest::newRow("Arabic") << "ar"
                                << QString::fromUtf8("يتوفر تحديث جديد للبرنامج للتنزيل. هل "
                                                     "تريد تنزيله؟")
                                << QString::fromUtf8("نعم") << int(Qt::RightToLeft);
    }

    // The locale switch of the command line installs the program's catalogs as main does:
    // the question, its buttons and, for Arabic, the direction of the box follow.
    void questionsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        QFETCH(int, direction);
        using Utilities::Localization::TranslatorsManager;
        const QString program = QCoreApplication::applicationName();
        // The guard takes the name by value and undoes both changes however the function ends. The
        // translators and the application name are process-wide, and later tests compare English
        // texts.
        const auto restore = qScopeGuard([program] {
            TranslatorsManager::instance()->updateTranslators(QString());
            QCoreApplication::setApplicationName(program);
        });
        QCoreApplication::setApplicationName(QStringLiteral("SentrelUpdater"));
        // Fetched before the language changes. The check further down that the question differs
        // from it fails a row whose expected text is still the English one.
        const QString english = UpdateManager::resultMessage(UpdaterResult(0), NAME, QString());
        const UpdaterArguments arguments = UpdaterArguments::parse(
                {QStringLiteral("SentrelUpdater"),
                 Utilities::Globals::UPDATER_LOCALE_ARGUMENT_SWITCH, locale});
        QCOMPARE(arguments.locale(), locale);
        TranslatorsManager::instance()->updateTranslators(arguments.locale());

        QCOMPARE(UpdateManager::resultMessage(UpdaterResult(0), NAME, QString()), question);
        QVERIFY(question != english);
        DialogAnswerer answerer;
        // Neither of Qt's two directions is -1, so the comparison at the end fails if the handler
        // below was never called.
        int shownDirection = -1;
        // The direction is read before the click, since the click closes the box. click() hands
        // back a handler, which is called at once here; it looks for the translated label, so it
        // also proves that the button speaks the language.
        answerer.add(QStringLiteral("Question"), [&shownDirection, yes](QWidget *box) {
            shownDirection = int(box->layoutDirection());
            DialogAnswerer::click(yes)(box);
        });
        QCOMPARE(UpdateManager::showMessageBox(QMessageBox::Question, question),
                 QMessageBox::Yes);
        QCOMPARE(answerer.kinds(), QStringList {QStringLiteral("Question")});
        QCOMPARE(shownDirection, direction);
    }

    // ---- dialogs ------------------------------------------------------------------------

    void messageBoxAnswers_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action"); // button text, "Escape", "Return" or "close"
        QTest::addColumn<int>("expected");
        // These three kinds have a single OK button, so Escape and closing the window count as OK
        // too. The question has two: Return takes Yes, the default, while Escape and closing mean
        // No, so getting rid of the box never starts a download.
        for (int icon : {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical}) {
            const QString kind = icon == QMessageBox::Information ? QStringLiteral("Information")
                    : icon == QMessageBox::Warning                ? QStringLiteral("Warning")
                                                                  : QStringLiteral("Critical");
            for (const char *action : {"OK", "Escape", "close"})
                QTest::addRow("%s %s", qPrintable(kind), action)
                        << icon << kind << action << int(QMessageBox::Ok);
        }
        QTest::newRow("question Yes") << int(QMessageBox::Question) << "Question" << "Yes"
                                      << int(QMessageBox::Yes);
        QTest::newRow("question Return") << int(QMessageBox::Question) << "Question" << "Return"
                                         << int(QMessageBox::Yes);
        QTest::newRow("question No") << int(QMessageBox::Question) << "Question" << "No"
                                     << int(QMessageBox::No);
        QTest::newRow("question Escape") << int(QMessageBox::Question) << "Question" << "Escape"
                                         << int(QMessageBox::No);
        QTest::newRow("question close") << int(QMessageBox::Question) << "Question" << "close"
                                        << int(QMessageBox::No);
    }

    void messageBoxAnswers()
    {
        QFETCH(int, icon);
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(int, expected);
        DialogAnswerer answerer;
        answerer.add(kind,
                action == QLatin1String("Escape")   ? DialogAnswerer::key(Qt::Key_Escape)
                        : action == QLatin1String("Return") ? DialogAnswerer::key(Qt::Key_Return)
                        : action == QLatin1String("close")  ? DialogAnswerer::closeWindow()
                                                            : DialogAnswerer::click(action));
        // The box is made inside showMessageBox(), so the test catches it with a zero timer that
        // fires once the box runs its own event loop. The guarded pointer turns null when the box
        // is deleted, and that is what the last check waits for.
        QPointer<QMessageBox> box;
        QTimer::singleShot(0, [&box]() { box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); });
        const QMessageBox::StandardButton answer
                = UpdateManager::showMessageBox(QMessageBox::Icon(icon), QStringLiteral("text"));
        QCOMPARE(int(answer), expected);
        QCOMPARE(answerer.kinds(), QStringList {kind});
        QCOMPARE(answerer.seen().first().text, QStringLiteral("text"));
        QVERIFY(!answerer.seen().first().hasParent);
        // Waits with the event loop running, because the deletion may be put off until control is
        // back there.
        QTRY_VERIFY(box.isNull()); // released after use
    }

    void questionDialogAnswers_data()
    {
        // Passing a pointer to a bool brings up the question with a check box in place of the
        // plain one. Here Escape and closing give NoButton and not No, so the caller can tell a
        // refusal from a window that was merely dismissed.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("expected");
        QTest::newRow("Yes") << "Yes" << false << int(QMessageBox::Yes);
        QTest::newRow("No ticked") << "No" << true << int(QMessageBox::No);
        QTest::newRow("Escape ticked") << "Escape" << true << int(QMessageBox::NoButton);
        QTest::newRow("close") << "close" << false << int(QMessageBox::NoButton);
    }

    void questionDialogAnswers()
    {
        QFETCH(QString, action);
        QFETCH(bool, tick);
        QFETCH(int, expected);
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("QuestionDialog"), [action, tick](QWidget *widget) {
            QCheckBox *box = widget->findChild<QCheckBox *>();
            QCOMPARE(box->text(), QStringLiteral("Don't show this message again"));
            // The box starts out clear even though the variable holds true in the rows that do not
            // tick it: the caller's value is not used as the starting state.
            QVERIFY(!box->isChecked());
            box->setChecked(tick);
            if (action == QLatin1String("Escape"))
                DialogAnswerer::key(Qt::Key_Escape)(widget);
            else if (action == QLatin1String("close"))
                DialogAnswerer::closeWindow()(widget);
            else
                DialogAnswerer::click(action)(widget);
        });
        // Starts as the opposite of what is expected, so the later comparison proves that the
        // state was written back. This includes the Escape row, where the tick is reported
        // although no button was pressed.
        bool answer = !tick;
        QCOMPARE(int(UpdateManager::showMessageBox(QMessageBox::Question, QStringLiteral("q?"), &answer)),
                expected);
        QCOMPARE(answer, tick);
        QCOMPARE(answerer.seen().first().text, QStringLiteral("q?"));
    }

    void boxWithActiveWindowBecomesItsChild()
    {
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        // Activation is confirmed by the window system some time after the request, and the box
        // takes its parent from the window that is active when it opens.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("Warning"), DialogAnswerer::click(QStringLiteral("OK")));
        UpdateManager::showMessageBox(QMessageBox::Warning, QStringLiteral("w"));
        QVERIFY(answerer.seen().first().hasParent);
        // The box can still be counted among the window's children once the call has returned. The
        // earlier checks of messageBoxAnswers() cover the opposite case, where no window is active
        // and the box has no parent.
        QCOMPARE(window.findChildren<QMessageBox *>().size(), 1);
    }

    void iconsAndTitleBar()
    {
        QCOMPARE(UpdateManager::iconPath(QMessageBox::Information), QStringLiteral(":/Images/information2.png"));
        QCOMPARE(UpdateManager::iconPath(QMessageBox::Question), QStringLiteral(":/Images/information2.png"));
        QCOMPARE(UpdateManager::iconPath(QMessageBox::Warning), QStringLiteral(":/Images/sign_warning.png"));
        QCOMPARE(UpdateManager::iconPath(QMessageBox::Critical), QStringLiteral(":/Images/error.png"));
        // Without an icon the path is empty and the icon null, so such a box has no picture. A
        // question shares the picture of an information box.
        QCOMPARE(UpdateManager::iconPath(QMessageBox::NoIcon), QString());
        QVERIFY(UpdateManager::icon(QMessageBox::NoIcon).isNull());
        const int extent = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        // The size comes from the style and is not the size of the image file, so this asks the
        // same style for the number it expects.
        QCOMPARE(UpdateManager::icon(QMessageBox::Critical).size(), QSize(extent, extent));
        // The dialog flag is set along with the hint to show that the removal clears the one bit
        // and leaves the window's other flags alone.
        QWidget widget(nullptr, Qt::Dialog | Qt::WindowContextHelpButtonHint);
        UpdateManager::removeQuestionMarkFromTitleBar(&widget);
        QVERIFY(!(widget.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(widget.windowFlags() & Qt::Dialog);
    }

    // One story in four steps on the same settings file: no memory and no Downloads folder, then
    // Downloads, then the remembered folder, then a remembered folder that is gone. Each step
    // needs what the step before it left behind, so they cannot be reordered.
    void folderChooser()
    {
        const QString downloadsFolder = m_home + QLatin1String("/Downloads");
        const QString other = m_root + QLatin1String("/other");
        QVERIFY(QDir().mkpath(other));
        const QString iniPath = Utilities::PathProvider::iniFilePath();
        QFile::remove(iniPath);

        // no Downloads folder: starts at home; accepting the start folder stores nothing
        QString shown;
        QList<QUrl> sidebar;
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("FileDialog"), [&](QWidget *widget) {
            QFileDialog *dialog = qobject_cast<QFileDialog *>(widget);
            shown = dialog->directory().absolutePath();
            sidebar = dialog->sidebarUrls();
            // QFileDialog declares accept() protected, while in QDialog it is public. The function
            // is virtual, so the call through the base class still runs the file dialog's own
            // version.
            static_cast<QDialog *>(dialog)->accept();
        });
        // Compared in canonical form, since the scratch folder may be reached through a symbolic
        // link.
        QCOMPARE(UpdateManager::existingDirectory(nullptr, QStringLiteral("Select a folder")),
                QFileInfo(m_home).canonicalFilePath());
        QCOMPARE(shown, QFileInfo(m_home).canonicalFilePath());
        // Counted and not just looked up: the home folder must appear in the sidebar once, not a
        // second time next to an entry that is already there.
        QCOMPARE(sidebar.count(QUrl::fromLocalFile(QStandardPaths::writableLocation(
                         QStandardPaths::HomeLocation))),
                1);
        QVERIFY(sidebar.contains(QUrl::fromLocalFile(
                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))));
        // The user accepted the folder that was offered, so there is nothing new to remember and
        // the settings file is not even created.
        QVERIFY(!QFile::exists(iniPath));

        // with Downloads: starts there; cancelling after moving elsewhere remembers that folder
        QVERIFY(QDir().mkpath(downloadsFolder));
        answerer.add(QStringLiteral("FileDialog"), [&](QWidget *widget) {
            shown = qobject_cast<QFileDialog *>(widget)->directory().absolutePath();
            DialogAnswerer::cancelFolder(other)(widget);
        });
        QCOMPARE(UpdateManager::existingDirectory(nullptr, QStringLiteral("Select a folder")),
                QString());
        QCOMPARE(shown, QFileInfo(downloadsFolder).canonicalFilePath());
        // Opened after the chooser has closed, so it reads what the chooser stored. Cancelling
        // gives the caller an empty path, and yet the folder the user had moved to is kept for the
        // next time.
        QSettings written(iniPath, QSettings::IniFormat);
        QCOMPARE(written.value(UpdaterIniSettings::LAST_OPENED_PATH).toString(),
                QFileInfo(other).canonicalFilePath());

        // the remembered folder is the next start; once gone, Downloads again
        answerer.add(QStringLiteral("FileDialog"), [&](QWidget *widget) {
            shown = qobject_cast<QFileDialog *>(widget)->directory().absolutePath();
            DialogAnswerer::chooseFolder(m_downloads)(widget);
        });
        QCOMPARE(UpdateManager::existingDirectory(nullptr, QStringLiteral("Select a folder")),
                QFileInfo(m_downloads).canonicalFilePath());
        // Has to stand before the removal below, because canonicalFilePath() gives an empty text
        // for a folder that no longer exists.
        QCOMPARE(shown, QFileInfo(other).canonicalFilePath());
        // This is the folder chosen last, and so the one remembered now. Removing it forces the
        // chooser back to Downloads, and the other folder goes as well so that an older memory
        // cannot serve instead.
        QVERIFY(QDir(m_downloads).removeRecursively());
        QVERIFY(QDir(other).removeRecursively());
        answerer.add(QStringLiteral("FileDialog"), [&](QWidget *widget) {
            shown = qobject_cast<QFileDialog *>(widget)->directory().absolutePath();
            DialogAnswerer::cancelFolder()(widget);
        });
        UpdateManager::existingDirectory(nullptr, QStringLiteral("Select a folder"));
        QCOMPARE(shown, QFileInfo(downloadsFolder).canonicalFilePath());
        QVERIFY(QDir(downloadsFolder).removeRecursively());
    }

    // ---- whole courses ----------------------------------------------------------------

    void checkOutcome_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QByteArray>("checkFile");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");

        TestKit otherArchitecture = testKit(QStringLiteral("2.0.99"), QStringLiteral("i386.deb"));
        // Both foreign kits have version 2.0.99, newer than the installed one. Only the mismatch
        // in architecture or package type can keep them from being offered, and the user is told
        // that there are no kits, not that the software is up to date.
        otherArchitecture.architecture = 1;
        TestKit otherPackage = testKit(QStringLiteral("2.0.99"), QStringLiteral("k.rpm"));
        otherPackage.packageType = 4;
        const QString upToDate = QStringLiteral("The software Sentrel is up to date. No updates available.");
        const QString noKits = QStringLiteral("There are no installation kits of the Sentrel software "
                                              "on the remote server for automatic update.");
        for (const char *t : {"http", "file"}) {
            const QString transport = QString::fromLatin1(t);
            QTest::addRow("%s same version", t) << transport
                    << checkFileText(NAME, {testKit(QStringLiteral("2.0.93"))}) << "Information"
                    << upToDate;
            // Build 9 is below build 93, so an older kit in the repository counts as up to date
            // and is not offered as a way back.
            QTest::addRow("%s older", t) << transport
                    << checkFileText(NAME, {testKit(QStringLiteral("2.0.9"))}) << "Information"
                    << upToDate;
            QTest::addRow("%s other architecture", t)
                    << transport << checkFileText(NAME, {otherArchitecture}) << "Warning" << noKits;
            QTest::addRow("%s other package type", t)
                    << transport << checkFileText(NAME, {otherPackage}) << "Warning" << noKits;
            QTest::addRow("%s missing check file", t)
                    << transport << QByteArray() << "Warning" << noKits;
            QTest::addRow("%s malformed check file", t)
                    << transport << QByteArray("<CHECK FORMAT=\"1\"><KIT><VERSION>") << "Warning"
                    << noKits;
            // The kit is newer and would otherwise be offered. A name with ../ would lead out of
            // the folder the user chose, and one with a leading dot would be saved out of sight,
            // so such an entry is treated as if the repository did not list it.
            QTest::addRow("%s kit name with a folder part", t)
                    << transport << checkFileText(NAME, {testKit("2.0.94", "../" + KIT)})
                    << "Warning" << noKits;
            QTest::addRow("%s hidden kit name", t)
                    << transport << checkFileText(NAME, {testKit("2.0.94", ".bashrc")})
                    << "Warning" << noKits;
        }
    }

    void checkOutcome()
    {
        QFETCH(QString, transport);
        QFETCH(QByteArray, checkFile);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        useTransport(transport);
        // The list of kits is empty because no course here gets as far as a download; the outcome
        // follows from the check file alone.
        QVERIFY(writeRepository(m_repository, NAME, {}, checkFile));

        DialogAnswerer manual;
        manual.add(kind, DialogAnswerer::click(QStringLiteral("OK")));
        QCOMPARE(runManager(false, QString(), manual), 0);
        QCOMPARE(manual.kinds(), QStringList {kind});
        QCOMPARE(manual.seen().first().text, text);

        // The same repository once more, as if started by another program. Even the outcomes that
        // give a manual check a warning stay silent here.
        DialogAnswerer automatic; // nothing new: not a single window
        QCOMPARE(runManager(true, QString(), automatic), 0);
        QCOMPARE(automatic.kinds(), QStringList());
        // Looks at windows that exist, shown or not, so a progress dialog that was hidden but not
        // deleted fails the test.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void savingLabel()
    {
        useTransport(QStringLiteral("http"));
        QVERIFY(writeRepository(m_repository, NAME, {},
                checkFileText(NAME, {testKit(QStringLiteral("2.0.93"))})));
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("Information"), DialogAnswerer::click(QStringLiteral("OK")));
        QString label;
        // The slot is called by name while the check is still under way, which is when a progress
        // dialog exists. String-based calls compare type names as text, so the enumeration is
        // spelled with its full namespace. The direct connection means the label has changed by
        // the time the call returns, and the check then carries on to its usual box.
        QCOMPARE(runManager(false, QString(), answerer, [&label](UpdateManager &manager) {
            // A finished transfer turns the label of the dialog on screen into the saving one.
            QVERIFY(QMetaObject::invokeMethod(&manager, "onUpdateDownloadFinished",
                    Qt::DirectConnection,
                    Q_ARG(Kelvora::VersionProbe::UpdaterResult, UpdaterResultDownloaded),
                    Q_ARG(QString, QString()), Q_ARG(QString, QString())));
            const QList<QWidget *> windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                if (QProgressDialog *progress = qobject_cast<QProgressDialog *>(window))
                    label = progress->labelText();
            }
        }), 0);
        QCOMPARE(label, QStringLiteral("Saving in progress..."));
        QCOMPARE(answerer.kinds(), QStringList {QStringLiteral("Information")});
    }

    void unreachableServer()
    {
        // Has to outlive both runs, since the update link refers to its port throughout.
        const ClosedPort closed;
        QVERIFY(closed.isValid());
        setUpdateLink(QStringLiteral("http://127.0.0.1:%1").arg(closed.port()));
        DialogAnswerer manual;
        manual.add(QStringLiteral("Critical"), DialogAnswerer::click(QStringLiteral("OK")));
        QCOMPARE(runManager(false, QString(), manual), 0);
        // value(0) gives an empty entry when no window was seen, so a missing box fails the
        // comparison and does not read past the end of the list.
        QCOMPARE(manual.seen().value(0).text,
                QStringLiteral("Unable to contact the remote server for automatic update."));
        DialogAnswerer automatic;
        QCOMPARE(runManager(true, QString(), automatic), 0);
        QCOMPARE(automatic.kinds(), QStringList());
    }

    void download_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QByteArray>("describedSha"); // empty: the real one
        QTest::addColumn<qint64>("sendOnly");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("existing"); // a file of the kit's name is there already
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("savedName"); // empty: nothing saved
        QTest::addColumn<QString>("kitName");

        // As long as a SHA-256 in hexadecimal, so the entry is well formed and the download itself
        // runs. The mismatch shows only once the kit's contents are hashed.
        const QByteArray wrong(64, 'b');
        // the longest kit names: their temporary names would be longer than a name may be
        const QString longName = QString(246, QLatin1Char('s')) + QLatin1String(".deb");
        // 251 + 4 makes 255 bytes, the longest file name that common Linux file systems take. When
        // the name is taken, the addition " (1)" needs four more, so the stem has to shrink: 247 +
        // 8 for " (1).deb" is 255 again.
        const QString longestName = QString(251, QLatin1Char('s')) + QLatin1String(".deb");
        for (const char *t : {"http", "file"}) {
            const QString transport = QString::fromLatin1(t);
            QTest::addRow("%s newer kit", t) << transport << QByteArray() << qint64(-1) << false
                                             << false << "Information" << KIT << KIT;
            QTest::addRow("%s never overwrites", t)
                    << transport << QByteArray() << qint64(-1) << false << true << "Information"
                    << QStringLiteral("sentrel-2.0.94-amd64 (1).deb") << KIT;
            QTest::addRow("%s wrong checksum", t) << transport << wrong << qint64(-1) << false
                                                  << false << "Critical" << QString() << KIT;
            QTest::addRow("%s kit name of 250 bytes", t)
                    << transport << QByteArray() << qint64(-1) << false << false << "Information"
                    << longName << longName;
            QTest::addRow("%s kit name of 255 bytes, taken", t)
                    << transport << QByteArray() << qint64(-1) << false << true << "Information"
                    << QString(247, QLatin1Char('s')) + QLatin1String(" (1).deb") << longestName;
        }
        // In both rows the server sends 50000 of 150000 bytes. In the first the transfer is cut
        // there, in the second the server falls silent and the transfer timeout has to end it. The
        // user sees the same error for both.
        QTest::newRow("http truncated transfer") << "http" << QByteArray() << qint64(50000)
                                                 << false << false << "Critical" << QString() << KIT;
        QTest::newRow("http stalled transfer") << "http" << QByteArray() << qint64(50000) << true
                                               << false << "Critical" << QString() << KIT;
    }

    void download()
    {
        QFETCH(QString, transport);
        QFETCH(QByteArray, describedSha);
        QFETCH(qint64, sendOnly);
        QFETCH(bool, stall);
        QFETCH(bool, existing);
        QFETCH(QString, kind);
        QFETCH(QString, savedName);
        QFETCH(QString, kitName);

        useTransport(transport);
        TestKit kit = testKit(QStringLiteral("2.0.94"), kitName);
        // Set before the check file is written from the kit. An empty value stands for the real
        // checksum.
        kit.sha256 = describedSha;
        QVERIFY(writeRepository(m_repository, NAME, {kit}, checkFileText(NAME, {kit})));
        const QString path = QLatin1Char('/') + NAME + QLatin1Char('/') + kitName;
        LoopbackHttpServer::Behaviour behaviour;
        behaviour.sendOnly = sendOnly;
        behaviour.stall = stall;
        m_server->setBehaviour(path, behaviour);
        if (stall)
            NetworkWorkerObject::setTransferTimeout(STALLED_TRANSFER_TIMEOUT);
        // The file stands under the kit's own name but with other contents, so an overwrite would
        // show in the comparison at the end.
        if (existing)
            QVERIFY(writeFile(downloaded(kitName), "the user's own file"));

        DialogAnswerer answerer;
        answerer.add(QStringLiteral("Question"), DialogAnswerer::click(QStringLiteral("Yes")));
        answerer.add(QStringLiteral("FileDialog"), DialogAnswerer::chooseFolder(m_downloads));
        answerer.add(kind, DialogAnswerer::click(QStringLiteral("OK")));
        const int code = runManager(false, QString(), answerer);
        // Both settings go back before the first comparison. A comparison that fails leaves the
        // function at once, and the short timeout and the crippled path would then spoil the tests
        // that follow.
        NetworkWorkerObject::setTransferTimeout(0);
        m_server->setBehaviour(path, {});
        QCOMPARE(code, 0);
        QCOMPARE(answerer.kinds(),
                (QStringList {QStringLiteral("Question"), QStringLiteral("FileDialog"), kind}));
        QCOMPARE(answerer.seen().first().text,
                QStringLiteral("A new update of the software is available for download. Do you "
                               "want to download it?"));
        QCOMPARE(answerer.seen().at(0).title, QCoreApplication::applicationName());
        QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Select a folder"));
        QCOMPARE(answerer.seen().at(2).title, QCoreApplication::applicationName());
        const QString last = answerer.seen().last().text;
        // Built up as the complete listing of the folder: the user's earlier file, if any, and the
        // saved kit, if any. A temporary file left by a failed transfer would be one entry too
        // many.
        QStringList expectedEntries;
        if (existing)
            expectedEntries.append(kitName);
        if (savedName.isEmpty()) {
            QCOMPARE(last, QStringLiteral("Error downloading file from the remote server for "
                                          "automatic update."));
        } else {
            QCOMPARE(last, UpdateManager::resultMessage(UpdaterResultSaved, NAME,
                                   QDir::toNativeSeparators(downloaded(savedName))));
            QFile file(downloaded(savedName));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), kit.contents);
            expectedEntries.append(savedName);
        }
        // The entries were appended in the wrong order for the row that saves beside an existing
        // file: "sentrel-2.0.94-amd64 (1).deb" sorts before "sentrel-2.0.94-amd64.deb", because a
        // space comes before a dot.
        expectedEntries.sort();
        QCOMPARE(folderEntries(m_downloads), expectedEntries); // no partial file, ever
        if (existing) {
            QFile mine(downloaded(kitName));
            QVERIFY(mine.open(QIODevice::ReadOnly));
            QCOMPARE(mine.readAll(), QByteArray("the user's own file"));
        }
    }

    // The progress dialog leaves the screen when the check or the download ends, and stays
    // away while the box that follows waits for the user: held open longer than a progress
    // dialog takes to show itself (its minimum duration), the box is the only window.
    void progressDialogStaysAwayFromTheOutcome_data()
    {
        QTest::addColumn<QString>("version"); // of the kit in the repository
        QTest::addColumn<QByteArray>("describedSha"); // empty: the real one
        QTest::addColumn<QStringList>("dialogs"); // what the user meets, the outcome last

        const QString question = QStringLiteral("Question");
        const QString chooser = QStringLiteral("FileDialog");
        QTest::newRow("up to date") << "2.0.93" << QByteArray() << QStringList {"Information"};
        QTest::newRow("new update, question") << "2.0.94" << QByteArray() << QStringList {question};
        QTest::newRow("kit saved") << "2.0.94" << QByteArray()
                                   << QStringList {question, chooser, "Information"};
        QTest::newRow("download error") << "2.0.94" << QByteArray(64, 'b')
                                        << QStringList {question, chooser, "Critical"};
    }

    void progressDialogStaysAwayFromTheOutcome()
    {
        QFETCH(QString, version);
        QFETCH(QByteArray, describedSha);
        QFETCH(QStringList, dialogs);
        useTransport(QStringLiteral("http"));
        TestKit kit = testKit(version);
        kit.sha256 = describedSha;
        QVERIFY(writeRepository(m_repository, NAME, {kit}, checkFileText(NAME, {kit})));
        const auto cleanUp = qScopeGuard([this]() { QFile::remove(downloaded()); });

        // Asked of a throwaway dialog, so the time the outcome is held open follows Qt's own
        // default and not a number copied here.
        const int showsItselfAfter = QProgressDialog().minimumDuration();
        const auto progressShown = []() {
            const QList<QWidget *> windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                // The dialog may still exist at this point; what counts is whether it is visible.
                if (qobject_cast<QProgressDialog *>(window) && window->isVisible())
                    return true;
            }
            return false;
        };
        // Starts as a failure and is cleared by the outcome's handler. If that handler never runs,
        // the test cannot pass by default.
        bool shownWithTheOutcome = true;
        bool cameBack = false;
        DialogAnswerer answerer;
        for (int i = 0; i < dialogs.size(); ++i) {
            const QString &kind = dialogs.at(i);
            if (i + 1 < dialogs.size()) {
                answerer.add(kind, kind == QLatin1String("FileDialog")
                                ? DialogAnswerer::chooseFolder(m_downloads)
                                : DialogAnswerer::click(QStringLiteral("Yes")));
                continue;
            }
            // Takes the kind by value because the handler runs long after this turn of the loop.
            // The other captures are variables of the whole function and are still alive while the
            // course runs.
            answerer.add(kind, [&, kind](QWidget *outcome) {
                shownWithTheOutcome = progressShown();
                QElapsedTimer held;
                held.start();
                // Waits with events running, so a late timer of the progress dialog has its chance
                // to fire. The wait ends early if that dialog appears or the outcome closes, and
                // the second condition tells the two apart. The whole hold has to fit into the 20
                // seconds that runManager() allows.
                cameBack = QTest::qWaitFor(
                        [&]() { return progressShown() || !outcome->isVisible(); },
                        showsItselfAfter + 2000)
                        && outcome->isVisible();
                if (cameBack)
                    qInfo("the progress dialog came back %lld ms after the outcome showed",
                            held.elapsed());
                // When the question is itself the outcome it is answered with No, so the course
                // ends there and no download follows.
                DialogAnswerer::click(kind == QLatin1String("Question") ? QStringLiteral("No")
                                                                        : QStringLiteral("OK"))(outcome);
            });
        }
        QCOMPARE(runManager(false, QString(), answerer), 0);
        QCOMPARE(answerer.kinds(), dialogs);
        QVERIFY2(!shownWithTheOutcome, "the progress dialog was on the screen with the outcome");
        QVERIFY2(!cameBack, "the progress dialog came back beside the outcome");
    }

    void answerIsWrittenIntoTheCallersSettings_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("showUpdates");
        // The check box says "don't show", the stored key says "show", so the value is the reverse
        // of the tick: ticked gives false, clear gives true. It is written although the update
        // itself was refused.
        QTest::newRow("ticked, No") << true << "No" << "false";
        QTest::newRow("clear, No") << false << "No" << "true";
    }

    void answerIsWrittenIntoTheCallersSettings()
    {
        QFETCH(bool, tick);
        QFETCH(QString, button);
        QFETCH(QString, showUpdates);
        useTransport(QStringLiteral("http"));
        QVERIFY(writeRepository(m_repository, NAME, {}, checkFileText(NAME, {testKit()})));
        const QString callerIni = m_root + QString::fromUtf8("/zoë/Sentrel.ini");
        QFile::remove(callerIni);
        // The file belongs to the calling program. The two foreign entries, one of them in another
        // section, are there to show that writing the answer leaves the rest as it was.
        QVERIFY(writeFile(callerIni, "[General]\nlast=one\n[Window]\ngeometry=1 2 3 4\n"));

        DialogAnswerer answerer;
        answerer.add(QStringLiteral("QuestionDialog"),
                tick ? DialogAnswerer::tickAndClick(button) : DialogAnswerer::click(button));
        QCOMPARE(runManager(true, callerIni, answerer), 0);
        QCOMPARE(answerer.kinds(), QStringList {QStringLiteral("QuestionDialog")});
        QSettings caller(callerIni, QSettings::IniFormat);
        QCOMPARE(caller.value(QStringLiteral("show_updates_on_startup")).toString(), showUpdates);
        QCOMPARE(caller.value(QStringLiteral("last")).toString(), QStringLiteral("one"));
        QCOMPARE(caller.value(QStringLiteral("Window/geometry")).toString(), QStringLiteral("1 2 3 4"));
        QCOMPARE(folderEntries(m_downloads), QStringList());
    }

    void automaticWithoutSettingsAsksPlainly()
    {
        useTransport(QStringLiteral("file"));
        QVERIFY(writeRepository(m_repository, NAME, {}, checkFileText(NAME, {testKit()})));
        DialogAnswerer answerer;
        // With no settings file to write to there is nowhere to keep a "don't show again", so the
        // plain question without a check box appears. Escape then counts as No and ends the
        // course.
        answerer.add(QStringLiteral("Question"), DialogAnswerer::key(Qt::Key_Escape));
        QCOMPARE(runManager(true, QString(), answerer), 0);
        QCOMPARE(answerer.kinds(), QStringList {QStringLiteral("Question")});
    }

    // In a right-to-left language the saved kit's path is embedded left to right, so it
    // does not read "tmp/kits/k.deb/"; in a left-to-right one the text is as it stands.
    void savedKitPathReadsLeftToRight()
    {
        using Utilities::Localization::TranslatorsManager;
        const QString program = QCoreApplication::applicationName();
        const auto restore = qScopeGuard([program] {
            TranslatorsManager::instance()->updateTranslators(QString());
            QCoreApplication::setApplicationName(program);
        });
        QCoreApplication::setApplicationName(QStringLiteral("SentrelUpdater"));
        const QString path = QStringLiteral("/tmp/kits/k.deb");
        QVERIFY(UpdateManager::resultMessage(UpdaterResult(4), NAME, path)
                        .endsWith(QStringLiteral(">/tmp/kits/k.deb</a>")));
        TranslatorsManager::instance()->updateTranslators(QStringLiteral("ar"));
        QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        const QString text = UpdateManager::resultMessage(UpdaterResult(4), NAME, path);
        // The visible path is wrapped in U+2066 and U+2069, the left-to-right isolate and its end.
        // The check of the address below shows that they stay out of the link, where they would
        // become part of the file name.
        QVERIFY2(text.endsWith(QChar(0x2066) + path + QChar(0x2069) + QStringLiteral("</a>")),
                qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("href=\"file:///tmp/kits/k.deb\"")));
        // As the box's label draws it: the path reads left to right on its line.
        QLabel label(text);
        // Gives the label its size and layout without showing it, so that there are lines to draw
        // and read back.
        label.adjustSize();
        QVERIFY2(DrawnText(&label).lines().contains(path),
                qPrintable(DrawnText(&label).lines().join(QLatin1Char('|'))));
    }

    // The folder chooser is one of Qt's own dialogs: with the locale of the command line it
    // speaks that language (Qt's catalogs beside ours), and the folder it shows reads left
    // to right in Arabic too.
    void folderChooserSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<int>("direction");
        QTest::newRow("English") << "en" << "Look in:" << "Directory:" << int(Qt::LeftToRight);
        QTest::newRow("German") << "de" << "Suchen in:" << "Verzeichnis:" << int(Qt::LeftToRight);
        QTest::newRow("Arabic") << "ar" << QString::fromUtf8("اعثر في:")
                                << QString::fromUtf8("الدّليل:") << int(Qt::RightToLeft);
    }

    void folderChooserSpeaksTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, lookIn);
        QFETCH(QString, folderName);
        QFETCH(int, direction);
        using Utilities::Localization::TranslatorsManager;
        const QString program = QCoreApplication::applicationName();
        const auto restore = qScopeGuard([program] {
            TranslatorsManager::instance()->updateTranslators(QString());
            QCoreApplication::setApplicationName(program);
        });
        QCoreApplication::setApplicationName(QStringLiteral("SentrelUpdater"));
        TranslatorsManager::instance()->updateTranslators(locale);

        QString shownLookIn;
        QString shownFolderName;
        int dialogDirection = -1;
        QList<int> pathDirections;
        QString shownPath;
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("FileDialog"), [&](QWidget *widget) {
            // The names are those Qt gives to the parts of its own dialog. A label that is not
            // found yields an empty text, which fails the comparison later without a crash. The
            // ampersand marks the keyboard shortcut and is not part of what the user reads.
            const auto label = [widget](const char *name) {
                QLabel *found = widget->findChild<QLabel *>(QLatin1String(name));
                return found ? found->text().remove(QLatin1Char('&')) : QString();
            };
            shownLookIn = label("lookInLabel");
            shownFolderName = label("fileNameLabel");
            dialogDirection = int(widget->layoutDirection());
            for (const char *name : {"lookInCombo", "fileNameEdit"}) {
                QWidget *field = widget->findChild<QWidget *>(QLatin1String(name));
                // A field that is missing adds -1, so the list has two entries in any case and
                // cannot match by being too short.
                pathDirections.append(field ? int(field->layoutDirection()) : -1);
            }
            if (auto *combo = widget->findChild<QComboBox *>(QStringLiteral("lookInCombo")))
                shownPath = combo->currentText();
            // Comes last because it closes the dialog; the values above have to be read while its
            // parts still exist.
            DialogAnswerer::cancelFolder()(widget);
        });
        UpdateManager::existingDirectory(nullptr, QStringLiteral("Select a folder"));
        QCOMPARE(shownLookIn, lookIn);
        QCOMPARE(shownFolderName, folderName);
        QCOMPARE(dialogDirection, direction);
        // The dialog as a whole is mirrored in Arabic, but both fields that hold a path stay left
        // to right, so the expected list is the same for each language.
        QCOMPARE(pathDirections, (QList<int> {int(Qt::LeftToRight), int(Qt::LeftToRight)}));
        QVERIFY2(shownPath.startsWith(QLatin1Char('/')), qPrintable(shownPath));
    }

    void dialogsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"en", "de", "fr", "it", "ar"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }

    // Every dialog of the updater in every language, right to left too: the question, the
    // question with its check box, the folder chooser (Qt's own), the progress dialog and the
    // box that follows draw every button's label whole, beside its icon, centred; the folder
    // chooser's folder reads left to right.
    void dialogsInEveryLanguage()
    {
        QFETCH(QString, locale);
        using Utilities::Localization::TranslatorsManager;
        const QString program = QCoreApplication::applicationName();
        const auto restore = qScopeGuard([program] {
            TranslatorsManager::instance()->updateTranslators(QString());
            QCoreApplication::setApplicationName(program);
            NetworkWorkerObject::setTransferTimeout(0);
        });
        QCoreApplication::setApplicationName(QStringLiteral("SentrelUpdater"));
        TranslatorsManager::instance()->updateTranslators(locale);
        const Qt::LayoutDirection direction
                = locale == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
        QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);

        QStringList faults;
        QStringList directions;
        // Collects what it finds and does not fail on the spot. A failing check would leave the
        // handler before it answered the dialog, and the course would hang until the watchdog;
        // this way one run also reports the faults of several dialogs.
        const auto look = [&faults, &directions, direction](QWidget *widget) {
            if (widget->layoutDirection() != direction)
                directions.append(DialogAnswerer::kindOf(widget));
            faults += DrawnText::buttonLabelFaults(widget);
        };
        useTransport(QStringLiteral("http"));
        TestKit kit = testKit();
        QVERIFY(writeRepository(m_repository, NAME, {kit}, checkFileText(NAME, {kit})));
        // At a program's start: the question with its check box.
        const QString callerIni = m_root + QStringLiteral("/languages.ini");
        QFile::remove(callerIni);
        QVERIFY(writeFile(callerIni, "[General]\nlast=one\n"));
        {
            DialogAnswerer started;
            started.add(QStringLiteral("QuestionDialog"), [&look](QWidget *widget) {
                look(widget);
                // Ends the automatic course without a download. The role is used because the
                // button's text changes with the language.
                clickRole(widget, QDialogButtonBox::NoRole);
            });
            QCOMPARE(runManager(true, callerIni, started), 0);
            QCOMPARE(started.kinds(), QStringList {QStringLiteral("QuestionDialog")});
        }

        // Asked by the user: the question, the folder, the download cancelled, its box.
        const QString path = QLatin1Char('/') + NAME + QLatin1Char('/') + KIT;
        LoopbackHttpServer::Behaviour stall;
        // 60000 of 150000 bytes, then silence: the download cannot finish, so the progress dialog
        // stays up long enough to be looked at and cancelled.
        stall.sendOnly = 60000;
        stall.stall = true;
        m_server->setBehaviour(path, stall);
        NetworkWorkerObject::setTransferTimeout(20000); // only Cancel ends it
        QString lookIn;
        QStringList lookInDrawn;
        DialogAnswerer asked;
        asked.add(QStringLiteral("Question"), [&look](QWidget *widget) {
            look(widget);
            clickRole(widget, QDialogButtonBox::YesRole);
        });
        asked.add(QStringLiteral("FileDialog"), [&](QWidget *widget) {
            look(widget);
            if (auto *combo = widget->findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
                lookIn = combo->currentText();
                lookInDrawn = DrawnText(combo).lines();
            }
            DialogAnswerer::chooseFolder(m_downloads)(widget);
        });
        // The handler is found by the dialog's text, and that text is translated, so it is put
        // together with tr() after the language has been switched.
        asked.add(QStringLiteral("Progress ") + UpdateManager::tr("Downloading..."),
                [this, path, &look](QWidget *widget) {
                    QTRY_VERIFY(m_server->requests().contains(path));
                    look(widget);
                    widget->findChild<QPushButton *>()->click();
                });
        asked.add(QStringLiteral("Information"), [&look](QWidget *widget) {
            look(widget);
            clickRole(widget, QDialogButtonBox::AcceptRole);
        });
        QCOMPARE(runManager(false, QString(), asked), 0);
        m_server->setBehaviour(path, {});
        QCOMPARE(asked.kinds(),
                (QStringList {QStringLiteral("Question"), QStringLiteral("FileDialog"),
                        QStringLiteral("Progress ") + UpdateManager::tr("Downloading..."),
                        QStringLiteral("Information")}));
        // Compares the path the field holds with the one it draws. Mixed-up direction would leave
        // the stored text correct and only the drawn line wrong, and a second line would mean that
        // the path was broken.
        QVERIFY2(!lookIn.isEmpty() && lookInDrawn.size() == 1
                        && DrawnText::readsAs(lookInDrawn.first(), lookIn),
                qPrintable(lookIn + QStringLiteral(" drawn as ") + lookInDrawn.join(QLatin1Char('|'))));

        QVERIFY2(directions.isEmpty(), qPrintable(directions.join(QLatin1Char(' '))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void cancelledFolderChoiceDownloadsNothing()
    {
        useTransport(QStringLiteral("http"));
        QVERIFY(writeRepository(m_repository, NAME, {testKit()}, checkFileText(NAME, {testKit()})));
        const int before = m_server->requests().size();
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("Question"), DialogAnswerer::click(QStringLiteral("Yes")));
        answerer.add(QStringLiteral("FileDialog"), DialogAnswerer::cancelFolder());
        QCOMPARE(runManager(false, QString(), answerer), 0);
        QCOMPARE(answerer.kinds(), (QStringList {QStringLiteral("Question"), QStringLiteral("FileDialog")}));
        QCOMPARE(m_server->requests().size(), before + 1); // the check file only
    }

    // Each way the user ends the progress dialog cancels what it shows.
    void cancelDuringDownload_data() { cancelWays(); }
    void cancelDuringDownload()
    {
        QFETCH(QString, how);
        useTransport(QStringLiteral("http"));
        TestKit kit = testKit();
        QVERIFY(writeRepository(m_repository, NAME, {kit}, checkFileText(NAME, {kit})));
        const QString path = QLatin1Char('/') + NAME + QLatin1Char('/') + KIT;
        LoopbackHttpServer::Behaviour stall;
        stall.sendOnly = 60000;
        stall.stall = true;
        m_server->setBehaviour(path, stall);
        NetworkWorkerObject::setTransferTimeout(20000); // only Cancel can end it
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("Question"), DialogAnswerer::click(QStringLiteral("Yes")));
        answerer.add(QStringLiteral("FileDialog"), DialogAnswerer::chooseFolder(m_downloads));
        // The English label is enough here, since this test runs without a translation.
        answerer.add(QStringLiteral("Progress Downloading..."), [this, path, how](QWidget *widget) {
            QTRY_VERIFY(m_server->requests().contains(path));
            DialogAnswerer::cancelProgress(how)(widget);
        });
        // A cancelled download is confirmed with a box of its own, unlike a cancelled check, which
        // ends without a word.
        answerer.add(QStringLiteral("Information"), DialogAnswerer::click(QStringLiteral("OK")));
        const int code = runManager(false, QString(), answerer);
        NetworkWorkerObject::setTransferTimeout(0);
        m_server->setBehaviour(path, {});
        QCOMPARE(code, 0);
        QCOMPARE(answerer.seen().last().text, UpdateManager::downloadCanceledMessage());
        // The 60000 bytes that had arrived must not stay behind as a partial file.
        QCOMPARE(folderEntries(m_downloads), QStringList());
    }

    void cancelDuringCheck_data() { cancelWays(); }
    void cancelDuringCheck()
    {
        QFETCH(QString, how);
        useTransport(QStringLiteral("http"));
        const QString path = QLatin1Char('/') + NAME + QLatin1String("/check.xml");
        LoopbackHttpServer::Behaviour stall;
        // Not a single byte of the check file is sent, so the check stays open until it is
        // cancelled; the timeout below is long enough not to get in first.
        stall.sendOnly = 0;
        stall.stall = true;
        m_server->setBehaviour(path, stall);
        NetworkWorkerObject::setTransferTimeout(20000);
        // Earlier courses have asked for the same file, so the handler waits for one request more
        // than this number before it cancels. Without that wait the cancel could come before the
        // transfer had begun.
        const int before = m_server->requests().count(path);
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("Progress Check for update..."), [&](QWidget *widget) {
            QTRY_COMPARE(m_server->requests().count(path), before + 1);
            DialogAnswerer::cancelProgress(how)(widget);
        });
        const int code = runManager(false, QString(), answerer, [](UpdateManager &manager) {
            QVERIFY(manager.hasActionInProgress());
            manager.check(false, QString()); // ignored: one request at a time
        });
        NetworkWorkerObject::setTransferTimeout(0);
        m_server->setBehaviour(path, {});
        // The second check() in the callback left no trace: had it been queued or started, the
        // server would have been asked twice.
        QCOMPARE(m_server->requests().count(path), before + 1);
        QCOMPARE(answerer.kinds(), QStringList {QStringLiteral("Progress Check for update...")});
        QCOMPARE(code, 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void secondStartRaisesTheWindows()
    {
        UpdateManager manager;
        // Two windows in different states: the minimised one has to come back, while the one that
        // was never shown has to stay hidden. A second start thus brings up what the user had open
        // and nothing else.
        QWidget shown;
        shown.showMinimized();
        QWidget hidden;
        QTRY_VERIFY(shown.isVisible());
        manager.onAppStartRequested({QStringLiteral("SentrelUpdater")});
        QVERIFY(!shown.isMinimized());
        QVERIFY(!hidden.isVisible());
        // The request to come forward does not start a check of its own.
        QVERIFY(!manager.hasActionInProgress());
    }

    void refusedWorkerIsNotStarted()
    {
        UpdateManager manager;
        useTransport(QStringLiteral("http"));
        QVERIFY(writeRepository(m_repository, NAME, {}, checkFileText(NAME, {testKit("2.0.93")})));
        DialogAnswerer answerer;
        answerer.add(QStringLiteral("Information"), DialogAnswerer::click(QStringLiteral("OK")));
        manager.check(false, QString());
        // The manager is busy with its check, so it turns this worker down. A refused worker is
        // not taken over, which is why the test deletes it. The first check must still run to its
        // normal end and show its box.
        NetworkWorkerObject *second = new NetworkWorkerObject();
        QVERIFY(!manager.performRequestedAction(second));
        delete second;
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(answerer.kinds(), QStringList {QStringLiteral("Information")});
    }
};

// This variant of the macro creates a QApplication, which the widgets and dialogs in these tests
// need.
QTEST_MAIN(tst_UpdateManager)
#include "tst_UpdateManager.moc"
