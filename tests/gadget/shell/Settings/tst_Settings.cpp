/*
 * Tests how Settings loads, holds, replaces and saves the active project and the per-user file
 * that goes with it. A test puts files at the paths PathProvider names, using project(),
 * writeProject() and writeFile(), then calls the static Settings functions and checks what they
 * return and what is left on disk. Message boxes and log lines go to handlers that initTestCase()
 * installs once and that fill m_boxes and m_log. init() empties the root folder and resets
 * Settings before each test function and data row, so nothing loaded or recorded carries over.
 */
#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/GuiProperties.h"
#include "devices/Serialization/UserConfigurationXmlSerializer.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/UserConfigurationProperties.h"
#include "devices/UserDeviceSettings.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/Settings.h"
#include "log/Logger.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::MessageBoxes;
using Kelvora::DeviceControl::Settings;
using Kelvora::Devices::Configuration;
using Kelvora::Devices::Serialization::UserConfigurationXmlSerializer;
using Kelvora::Devices::Serialization::XmlSerializer;
using Kelvora::Utilities::PathProvider;

namespace {

// A project with one fixed gateway and one light; with a broken gateway address the
// validator reports errors.
std::unique_ptr<Configuration> project(int version, bool withErrors = false)
{
    using namespace Kelvora::Devices;
    auto configuration = std::make_unique<Configuration>(true);
    configuration->setVersion(version);
    const QString ip = withErrors ? QStringLiteral("0.0.0.0") : QStringLiteral("127.0.0.1");
    // The returned id attaches the light to this gateway in the next call. Gateway and light
    // together are the two devices projectSlotStates() counts after loading.
    const int gateway = configuration->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, ip, 20001, 0, 0, QStringLiteral("12345")), false,
            QStringLiteral("Ground floor")));
    configuration->addDevice(gateway, new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                                   DeviceAddress(1, 5, 3, -1, 0),
                                                                   QStringLiteral("Kitchen")));
    return configuration;
}

// Creates the parent folder first, because init() has just emptied the root. The result is that of
// the serializer, so callers wrap the call in QVERIFY to stop a test whose project was not
// written.
bool writeProject(const Configuration &configuration, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return XmlSerializer::write(&configuration, path);
}

// QFile::open() does not create missing folders, hence the mkpath(). A failing QVERIFY or QCOMPARE
// here marks the test as failed but returns from this helper only, so the calling test runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Gives an empty array for a missing file as well as for an empty one. A test that compares two
// reads has to check first that the content is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The tests share one process-wide Settings, so init() and cleanup() both reset it. The three
// members hold what the handlers recorded and the folder the tests may erase.
class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void projectSlotStates();
    void failedLoads_data();
    void failedLoads();
    void loadOutcomeToldBeforeTheBox_data();
    void loadOutcomeToldBeforeTheBox();
    void defaultProjectRecord();
    void currentConfigurationChanged();
    void demoModeNeedsNoServer();
    void saveWritesTheProjectsSettings();
    void noSaveDuringReload_data();
    void noSaveDuringReload();
    void perUserFiles_data();
    void perUserFiles();

private:
    // One entry per box that would have been shown, in order. Tests read its size to prove that a
    // box came, came once, or did not come.
    QList<MessageBoxes::Request> m_boxes;
    QStringList m_log;
    QString m_root;
};

void tst_Settings::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Sentrel"));
    // The folder comes from the environment and must be set. An empty QDir path means the current
    // directory, which init() would then delete with all its content; a failure here keeps init()
    // and the tests from running.
    m_root = QString::fromLocal8Bit(qgetenv("SENTREL_ROOT"));
    QVERIFY(!m_root.isEmpty());
    Log::Logger::setStandardErrorEnabled(false);
    Log::Logger::setSink([this](int, const QString &text, const QString &) { m_log.append(text); });
    // Answers 0 at once, so no box waits for a click. In failedLoads() the request has a single
    // button, OK, with 0 as its default.
    MessageBoxes::setHandler([this](const MessageBoxes::Request &request) {
        m_boxes.append(request);
        return 0;
    });
}

// The folder is emptied before Settings is reset, so a later load finds no file of the previous
// test. The records are cleared last, which also drops whatever the reset itself may have logged.
void tst_Settings::init()
{
    QDir(m_root).removeRecursively();
    QVERIFY(QDir().mkpath(m_root));
    Settings::resetForTests();
    Settings::instance()->setNoServer(false);
    m_boxes.clear();
    m_log.clear();
}

void tst_Settings::cleanup()
{
    Settings::resetForTests();
}

// Walks the project slot through its states: nothing loaded, loaded on first access,
// no-configuration mode, and cleared. The loaded pointer is not used after the mode is switched
// on, because the slot no longer holds that project.
void tst_Settings::projectSlotStates()
{
    const auto saved = project(3);
    QVERIFY(writeProject(*saved, PathProvider::configPrjFullName()));
    QVERIFY(!Settings::isConfigurationLoaded());

    Configuration *loaded = Settings::devicesConfiguration();
    QVERIFY(loaded);
    QCOMPARE(loaded->id(), saved->id());
    QCOMPARE(loaded->devicesCount(), 2);
    QCOMPARE(Settings::devicesConfiguration(), loaded); // loaded once
    QVERIFY(m_boxes.isEmpty());

    // Switching the mode on drops the loaded project. While it lasts, an access returns an empty
    // configuration that does not count as loaded, even though the project file is still on disk.
    Settings::setNoConfigurationModeOn();
    QVERIFY(!Settings::isConfigurationLoaded());
    Configuration *empty = Settings::devicesConfiguration();
    QVERIFY(empty);
    QCOMPARE(empty->devicesCount(), 0);
    QCOMPARE(Settings::devicesConfiguration(), empty); // the shared one, nothing loaded
    QVERIFY(!Settings::isConfigurationLoaded());

    Settings::setNoConfigurationModeOff();
    QVERIFY(!Settings::isConfigurationLoaded());
    // Leaving the mode loads nothing by itself; this access reads the file again, and the id shows
    // that it is the saved project.
    QCOMPARE(Settings::devicesConfiguration()->id(), saved->id());

    Settings::clearConfiguration();
    QVERIFY(!Settings::isConfigurationLoaded());
    Settings::clearConfiguration(); // nothing loaded: nothing happens
    QVERIFY(Settings::devicesConfiguration());
}

void tst_Settings::failedLoads_data()
{
    QTest::addColumn<int>("kind"); // 0 missing, 1 not a project, 2 project with errors
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("hasText");
    QTest::newRow("no project file") << 0 << int(MessageBoxes::Warning) << false;
    QTest::newRow("not a project") << 1 << int(MessageBoxes::Critical) << true;
    QTest::newRow("project with errors") << 2 << int(MessageBoxes::Critical) << true;
}

// A load that fails still gives a usable, empty configuration, and the slot counts as loaded. That
// differs from no-configuration mode, which also gives an empty one but leaves the slot unloaded.
void tst_Settings::failedLoads()
{
    QFETCH(int, kind);
    QFETCH(int, icon);
    const QString path = PathProvider::configPrjFullName();
    if (kind == 1)
        writeFile(path, "<notAProject/>");
    if (kind == 2) {
        const auto withErrors = project(1, true);
        QVERIFY(Devices::Validation::ConfigurationValidator::issues(withErrors.get()) &
                Devices::Validation::ConfigurationValidator::IssueErrors);
        QVERIFY(writeProject(*withErrors, path));
    }

    Configuration *loaded = Settings::devicesConfiguration();
    QVERIFY(loaded);
    QCOMPARE(loaded->devicesCount(), 0);
    QVERIFY(Settings::isConfigurationLoaded());
    QCOMPARE(m_boxes.size(), 1);
    const MessageBoxes::Request &box = m_boxes.first();
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(box.title, QStringLiteral("Sentrel"));
    QCOMPARE(box.buttons, QStringList { QStringLiteral("OK") });
    QCOMPARE(box.defaultButton, 0);
    QCOMPARE(box.escapeButton, -1);
    // The texts for a missing file and for a project with errors are fixed and compared in full.
    // For a file that is no project, the test asks only that there is some text.
    if (kind == 0)
        QCOMPARE(box.text, QStringLiteral("There is no active configuration! Please run %1 application and "
                                          "create a configuration or open an existing project.")
                                   .arg(Utilities::Globals::configuratorAppName()));
    else if (kind == 2)
        QCOMPARE(box.text, Devices::Validation::ConfigurationValidator::configurationHasErrorsMessage());
    else
        QVERIFY(!box.text.isEmpty());
    // The next access does not load (nor ask) again.
    QCOMPARE(Settings::devicesConfiguration(), loaded);
    QCOMPARE(m_boxes.size(), 1);
}

void tst_Settings::loadOutcomeToldBeforeTheBox_data()
{
    QTest::addColumn<int>("kind"); // 0 missing, 1 not a project, 2 project with errors, 3 a good project
    QTest::addColumn<bool>("shown");
    QTest::newRow("no project file") << 0 << false;
    QTest::newRow("not a project") << 1 << false;
    QTest::newRow("project with errors") << 2 << false;
    QTest::newRow("good project") << 3 << true;
}

// Whoever listens learns what a load gave before the box that tells the user shows: the
// file, whether it is shown, and the box's text as the reason (none without a file).
void tst_Settings::loadOutcomeToldBeforeTheBox()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);
    const QString path = PathProvider::configPrjFullName();
    if (kind == 1)
        writeFile(path, "<notAProject/>");
    if (kind >= 2)
        QVERIFY(writeProject(*project(1, kind == 2), path));
    struct Told
    {
        QString path;
        bool shown;
        QString reason;
        // Number of boxes already recorded when the listener was called. It is 0 in each row,
        // while one box exists after a failed load, which proves the order.
        int boxesBefore;
    };
    QList<Told> told;
    // The listener captures local variables by reference, so it has to be removed before this
    // function ends.
    Settings::setLoadListener([&](const QString &file, bool isShown, const QString &reason) {
        told.append(Told{file, isShown, reason, int(m_boxes.size())});
    });
    Settings::devicesConfiguration();
    Settings::setLoadListener(nullptr);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().path, path);
    QCOMPARE(told.first().shown, shown);
    QCOMPARE(told.first().boxesBefore, 0);
    QCOMPARE(m_boxes.size(), shown ? 0 : 1);
    // A missing file does bring up a box, yet its reason stays empty. Only a file that exists but
    // cannot be shown passes the text of the box on as the reason.
    if (kind == 0)
        QCOMPARE(told.first().reason, QString());
    else if (!shown)
        QCOMPARE(told.first().reason, m_boxes.first().text);
    else
        QCOMPARE(told.first().reason, QString());
    // Nobody listens any more: a later load tells nobody.
    Settings::clearConfiguration();
    Settings::devicesConfiguration();
    QCOMPARE(told.size(), 1);
}

// The record holds the id and version of the default project, or a null id and -1 before one was
// read. The first question fixes the answer, so the project written afterwards stays unseen until
// Settings is reset.
void tst_Settings::defaultProjectRecord()
{
    QCOMPARE(Settings::defaultConfigId(), QUuid());
    QCOMPARE(Settings::defaultConfigVersion(), -1);

    const auto first = project(7);
    QVERIFY(writeProject(*first, PathProvider::configPrjFullName()));
    // Read once: a later change shows only at the next project load.
    QCOMPARE(Settings::defaultConfigId(), QUuid());
    Settings::resetForTests();
    QCOMPARE(Settings::defaultConfigId(), first->id());
    QCOMPARE(Settings::defaultConfigVersion(), 7);

    // An unreadable default project keeps the last values.
    QVERIFY(QFile::remove(PathProvider::configPrjFullName()));
    // The getters would answer from the record, so the new read is asked for explicitly. It finds
    // no file and must leave the id and version 7 in place.
    Settings::initializeDefaultConfig();
    QCOMPARE(Settings::defaultConfigId(), first->id());
    QCOMPARE(Settings::defaultConfigVersion(), 7);
}

void tst_Settings::currentConfigurationChanged()
{
    // Nothing loaded (as during a reload): no change, and nothing is loaded for the answer.
    QVERIFY(!Settings::hasCurrentConfigurationChanged());
    QVERIFY(!Settings::isConfigurationLoaded());

    auto current = project(2);
    const QString path = PathProvider::configPrjFullName();
    QVERIFY(writeProject(*current, path));
    QVERIFY(Settings::devicesConfiguration());
    QVERIFY(!Settings::hasCurrentConfigurationChanged());

    // The id stays the same and only the version goes from 2 to 3, in the file but not in the
    // loaded project. That difference alone has to count as a change.
    current->setVersion(3);
    QVERIFY(writeProject(*current, path));
    QVERIFY(Settings::hasCurrentConfigurationChanged());

    // A project file that has gone also counts as a change against the loaded project.
    QVERIFY(QFile::remove(path));
    QVERIFY(Settings::hasCurrentConfigurationChanged());
}

// Demo mode needs two things at once: the no-server flag and the demo project as temporary file
// name. Each half is tried without the other; a slash added to the name is enough to break the
// match while the flag stays on.
void tst_Settings::demoModeNeedsNoServer()
{
    Settings::guiProperties()->setTempConfigFileName(PathProvider::demoProjectFullName());
    QVERIFY(!Settings::instance()->isRunningDemoMode());
    Settings::instance()->setNoServer(true);
    QVERIFY(Settings::instance()->isRunningDemoMode());
    Settings::guiProperties()->setTempConfigFileName(PathProvider::demoProjectFullName() + QStringLiteral("/"));
    QVERIFY(!Settings::instance()->isRunningDemoMode());
    Settings::instance()->setNoServer(false);
}

void tst_Settings::saveWritesTheProjectsSettings()
{
    const auto saved = project(1);
    QVERIFY(writeProject(*saved, PathProvider::configPrjFullName()));
    // Loading a project reads its device settings from the file: load first.
    QVERIFY(Settings::devicesConfiguration());
    Settings::guiProperties()->setTransparency(42);
    Settings::userSettings()->setItemName(5, QStringLiteral("Pantry"));
    QVERIFY(Settings::saveUserConfiguration());

    // Reads the file back into a fresh object, so the values checked come from disk and not from
    // the memory of Settings.
    Devices::UserConfigurationProperties read;
    QVERIFY(UserConfigurationXmlSerializer::read(PathProvider::currentUserConfigFileName(), saved->id(),
                                                 read, false));
    QCOMPARE(read.gui().transparency(), 42);
    QCOMPARE(read.userSettings().itemName(5), QStringLiteral("Pantry"));
    Devices::UserConfigurationProperties other;
    // The same file read for a random project id gives no name for item 5: item names belong to
    // the project they were saved for.
    QVERIFY(UserConfigurationXmlSerializer::read(PathProvider::currentUserConfigFileName(),
                                                 QUuid::createUuid(), other, false));
    QCOMPARE(other.userSettings().itemName(5), QString());
}

void tst_Settings::noSaveDuringReload_data()
{
    QTest::addColumn<bool>("noConfigurationMode");
    QTest::newRow("reload running") << false;
    QTest::newRow("no-configuration mode") << true;
}

// Saves must be refused in two situations, each tried alone. Item 5 is saved first, the settings
// in memory are then cleared, and the file must keep its bytes. A save that slipped through would
// overwrite the user's names with nothing.
void tst_Settings::noSaveDuringReload()
{
    QFETCH(bool, noConfigurationMode);
    const auto saved = project(1);
    QVERIFY(writeProject(*saved, PathProvider::configPrjFullName()));
    QVERIFY(Settings::devicesConfiguration());
    Settings::userSettings()->setItemName(5, QStringLiteral("Pantry"));
    QVERIFY(Settings::saveUserConfiguration());
    const QByteArray before = readFile(PathProvider::currentUserConfigFileName());
    // An empty result would also stand for a missing file and make the later comparison
    // meaningless.
    QVERIFY(!before.isEmpty());

    Settings::setReloadInProgress(true);
    // This row ends the reload before it enters the mode, so the mode alone has to suspend the
    // saves. The other row keeps the reload flag and drops the project instead.
    if (noConfigurationMode) {
        Settings::setReloadInProgress(false);
        Settings::setNoConfigurationModeOn();
    } else {
        Settings::clearConfiguration(); // the pages have dropped their devices
    }
    QVERIFY(Settings::areSavesSuspended());
    Settings::userSettings()->clear();
    QVERIFY(!Settings::saveUserConfiguration());
    QCOMPARE(readFile(PathProvider::currentUserConfigFileName()), before);
    QVERIFY(!Settings::isConfigurationLoaded()); // and the next project is not loaded early

    // Both switches are turned off whichever row ran. Saving must then work again, which shows
    // that the suspension does not outlast its cause.
    Settings::setReloadInProgress(false);
    Settings::setNoConfigurationModeOff();
    QVERIFY(!Settings::areSavesSuspended());
    QVERIFY(Settings::saveUserConfiguration());
}

void tst_Settings::perUserFiles_data()
{
    QTest::addColumn<int>("kind"); // 0 missing, 1 broken, 2 foreign XML, 3 another project's
    QTest::addColumn<bool>("keptAside");
    QTest::newRow("missing") << 0 << false;
    QTest::newRow("broken") << 1 << true;
    QTest::newRow("foreign") << 2 << true;
    QTest::newRow("another project's") << 3 << false;
}

// Loads a good project next to four kinds of user file. A broken or foreign file is moved aside
// under the suffix .broken and logged; a missing one gives defaults; one saved for another project
// is used for its language but not for its item names.
void tst_Settings::perUserFiles()
{
    QFETCH(int, kind);
    QFETCH(bool, keptAside);
    const QString path = PathProvider::currentUserConfigFileName();
    const auto saved = project(1);
    QVERIFY(writeProject(*saved, PathProvider::configPrjFullName()));
    QByteArray content;
    if (kind == 1)
        content = "<?xml version=\"1.0\"?><userConfiguration><gui language=";
    if (kind == 2)
        content = "<?xml version=\"1.0\"?><html><body/></html>";
    if (kind == 3) {
        Devices::UserConfigurationProperties other;
        other.gui().setLanguage(QStringLiteral("fr_FR"));
        other.userSettings().setItemName(5, QStringLiteral("Cuisine"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(UserConfigurationXmlSerializer::write(path, QUuid::createUuid().toString(), other));
        // For this kind the file is already written. The content is not compared later, because
        // the file is not kept aside.
        content = readFile(path);
    } else if (!content.isEmpty()) {
        writeFile(path, content);
    }

    // Fetched before the load and read after it, so loading must fill this same object and not
    // replace it.
    Devices::GuiProperties *gui = Settings::guiProperties();
    QVERIFY(Settings::devicesConfiguration());
    QCOMPARE(gui->language(), kind == 3 ? QStringLiteral("fr_FR") : Utilities::InitSettings::locale());
    QCOMPARE(Settings::userSettings()->itemName(5), QString());
    QCOMPARE(QFileInfo::exists(path + QStringLiteral(".broken")), keptAside);
    if (keptAside) {
        QCOMPARE(readFile(path + QStringLiteral(".broken")), content);
        QVERIFY(!QFileInfo::exists(path));
        // One single log line must name both the user file and the kept copy, so that the lost
        // settings can be found.
        bool logged = false;
        for (const QString &line : m_log)
            logged = logged || (line.contains(path) && line.contains(QStringLiteral(".broken")));
        QVERIFY2(logged, qPrintable(m_log.join(QLatin1Char('\n'))));
        // The next save writes a new file and leaves the kept one alone.
        QVERIFY(Settings::saveUserConfiguration());
        QCOMPARE(readFile(path + QStringLiteral(".broken")), content);
    }
    // Trouble with the user file is told in the log only, unlike trouble with the project file,
    // which brings up a box.
    QVERIFY(m_boxes.isEmpty());
}

QTEST_MAIN(tst_Settings)
#include "tst_Settings.moc"
