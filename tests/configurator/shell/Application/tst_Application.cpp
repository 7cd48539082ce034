// The program as a whole: start-up with its project argument and the hand-over of a
// second start to the running instance, between real processes.

#include "configurator/common/Prompter.h"
#include "configurator/shell/Application.h"
#include "configurator/shell/CommandLine.h"
#include "utilities/Globals.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Kelvora::Configurator::CommandLine;
using Kelvora::Log::Logger;

namespace {

const int TIMEOUT = 30000;

QString demoProject()
{
    return QString::fromLocal8Bit(qgetenv("SENTREL_DEMO_PROJECT"));
}

// One running configurator whose log lines (standard error) the test reads.
class Running
{
public:
    Running(const QStringList &arguments, const QString &folder, const QString &record)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QString::fromLatin1(Kelvora::Configurator::Prompter::RECORD_ENVIRONMENT_VARIABLE), record);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(folder);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this]() { m_log += QString::fromUtf8(m_process.readAllStandardError()); });
        m_process.start(QStringLiteral(SENTREL_ADMIN), arguments);
    }
    ~Running()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(TIMEOUT);
        }
    }
    bool logs(const QString &text) const { return m_log.contains(text); }
    QString log() const { return m_log; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_log;
};

} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void commandLine_data();
    void commandLine();
    void fileOpenEvent();
    void startWithProjectArgument_data();
    void startWithProjectArgument();
    void secondStartHandsOver_data();
    void secondStartHandsOver();

private:
    QString recorded() const;

    QTemporaryDir m_folder;
    QString m_record;
};

void tst_Application::initTestCase()
{
    QVERIFY(QFile::exists(demoProject()));
    QVERIFY(QFile::copy(demoProject(), m_folder.filePath(QStringLiteral("house.sxprj"))));
    QFile broken(m_folder.filePath(QStringLiteral("broken.sxprj")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<sentrelProject formatVersion=\"1\"><light");
    broken.close();
    // The programs started here never start the updater.
    const QString ini = Kelvora::Utilities::PathProvider::iniFilePath(QStringLiteral("SentrelAdmin"));
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QFile settings(ini);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nshow_updates_on_startup=false\n");
}

void tst_Application::init()
{
    m_record = m_folder.filePath(QStringLiteral("boxes-%1.txt").arg(QTest::currentDataTag()));
    QFile::remove(m_record);
}

QString tst_Application::recorded() const
{
    QFile file(m_record);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void tst_Application::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("project"); // file name in the test folder, empty for none
    QTest::newRow("nothing") << QStringList{"SentrelAdmin"} << 1 << QString();
    QTest::newRow("switch after files, upper case") << QStringList{"SentrelAdmin", "house.sxprj", "broken.sxprj", "/SILENT"}
                                                    << 0 << "broken.sxprj";
    QTest::newRow("last switch wins") << QStringList{"SentrelAdmin", "/verbose", "house.sxprj", "/warnings"}
                                      << 2 << "house.sxprj";
    QTest::newRow("unknown ignored") << QStringList{"SentrelAdmin", "/fast", "missing.sxprj"} << 1 << QString();
}

void tst_Application::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QFETCH(QString, project);
    const QString before = QDir::currentPath();
    QDir::setCurrent(m_folder.path());
    const CommandLine line = CommandLine::parse(arguments);
    QDir::setCurrent(before);
    QCOMPARE(int(line.logMode()), mode);
    QCOMPARE(line.projectPath(), project.isEmpty() ? QString() : m_folder.filePath(project));
}

void tst_Application::fileOpenEvent()
{
    auto *application = qobject_cast<Kelvora::Configurator::Application *>(qApp);
    QVERIFY(application);
    QSignalSpy spy(application, &Kelvora::Configurator::Application::fileNameArgument);
    QFileOpenEvent event(QStringLiteral("/tmp/some.sxprj"));
    QVERIFY(QCoreApplication::sendEvent(application, &event));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/tmp/some.sxprj"));
    QCOMPARE(application->fileName(), QStringLiteral("/tmp/some.sxprj"));
}

void tst_Application::startWithProjectArgument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("errorBox");
    QTest::newRow("valid") << "house.sxprj" << true << false;
    QTest::newRow("broken") << "broken.sxprj" << false << true;
    QTest::newRow("missing") << "missing.sxprj" << false << false;
}

void tst_Application::startWithProjectArgument()
{
    QFETCH(QString, file);
    QFETCH(bool, opened);
    QFETCH(bool, errorBox);
    Running admin({QStringLiteral("/VERBOSE"), file}, m_folder.path(), m_record);
    QTRY_VERIFY_WITH_TIMEOUT(admin.logs(QStringLiteral("Main Window was initialized")), TIMEOUT);
    if (opened)
        QTRY_VERIFY_WITH_TIMEOUT(admin.logs(QStringLiteral("Open config request successful")), TIMEOUT);
    if (errorBox)
        QTRY_VERIFY_WITH_TIMEOUT(recorded().startsWith(QStringLiteral("Error\t")), TIMEOUT);
    QCOMPARE(admin.process().state(), QProcess::Running);
    QCOMPARE(admin.logs(QStringLiteral("Open config request successful")), opened);
    if (!errorBox)
        QVERIFY(recorded().isEmpty());
}

void tst_Application::secondStartHandsOver_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::newRow("relative to the later start") << false;
    QTest::newRow("absolute path") << true;
}

void tst_Application::secondStartHandsOver()
{
    QFETCH(bool, absolute);
    Running first({QStringLiteral("/verbose")}, QDir::tempPath(), m_record);
    QTRY_VERIFY_WITH_TIMEOUT(first.logs(QStringLiteral("Main Window was initialized")), TIMEOUT);
    QVERIFY(!first.logs(QStringLiteral("Open config request successful")));

    const QString argument = absolute ? m_folder.filePath(QStringLiteral("house.sxprj"))
                                      : QStringLiteral("house.sxprj");
    Running second({argument}, m_folder.path(), m_record);
    QVERIFY(second.process().waitForFinished(TIMEOUT));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QVERIFY(!second.logs(QStringLiteral("Main Window was initialized")));
    QTRY_VERIFY_WITH_TIMEOUT(first.logs(QStringLiteral("Open config request successful")), TIMEOUT);
    QCOMPARE(first.process().state(), QProcess::Running);
    QVERIFY(recorded().isEmpty());
}

int main(int argc, char **argv)
{
    // The test runs inside the configurator's own application class, under a key of its own.
    Kelvora::Configurator::Application application(
            argc, argv, Kelvora::Utilities::Globals::appKey(QStringLiteral("tst_Application"),
                                                            QStringLiteral("Kelvora")));
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
