/*
 * Checks where PathProvider places the programs' files, by changing environment variables and
 * comparing the paths it returns. With the relocation variable set, the listed paths must move
 * below that folder; without it, they must follow the XDG base folders. Further tests cover file
 * names, folder permissions and the search for the nearest existing folder. The environment
 * belongs to the whole process, so each change has to be undone: cleanup() restores the relocation
 * variable after every test row, and the tests restore the other variables themselves.
 */
#include "utilities/PathProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

using Kelvora::Utilities::PathProvider;

using PathFunction = std::function<QString()>;
// Lets a path function be a column of the test table, so that one test body can call a different
// function for each row.
Q_DECLARE_METATYPE(PathFunction)

namespace {

// Every path that the programs use, with the base folder it must live in.
void addPathRows()
{
    // Has to run inside a _data function, since it adds columns and rows to the table Qt Test is
    // filling at that moment. The columns come first because a row is checked against them.
    QTest::addColumn<PathFunction>("path");
    QTest::addColumn<QString>("subFolder"); // relative to the relocation folder
    QTest::newRow("installation settings") << PathFunction(&PathProvider::initSettingsFullName) << "config";
    // Wrapped in a lambda because iniFilePath can also be called with an application name, and the
    // column needs a function without arguments.
    QTest::newRow("program settings") << PathFunction([] { return PathProvider::iniFilePath(); }) << "config";
    QTest::newRow("user configuration") << PathFunction(&PathProvider::currentUserConfigFileName) << "config";
    QTest::newRow("active configuration folder") << PathFunction(&PathProvider::configPath) << "config";
    QTest::newRow("active configuration") << PathFunction(&PathProvider::configPrjFullName) << "config";
    QTest::newRow("working copy") << PathFunction(&PathProvider::configTempFullName) << "data";
    QTest::newRow("software identity") << PathFunction(&PathProvider::configInfoSwFullName) << "data";
    QTest::newRow("skins") << PathFunction(&PathProvider::skinsDirPath) << "data";
    QTest::newRow("demo project") << PathFunction(&PathProvider::demoProjectFullName) << "data";
    QTest::newRow("translations") << PathFunction(&PathProvider::translationsPath) << "data";
    QTest::newRow("state") << PathFunction(&PathProvider::stateHomePath) << "state";
    QTest::newRow("cache") << PathFunction(&PathProvider::cacheHomePath) << "cache";
    QTest::newRow("documents") << PathFunction(&PathProvider::userDocumentsPath) << "documents";
    QTest::newRow("runtime") << PathFunction(&PathProvider::runtimePath) << "runtime";
}

} // namespace

class tst_PathProvider : public QObject
{
    Q_OBJECT

private:
    // The relocation variable as it was when the program started, read once in initTestCase() and
    // written back by cleanup().
    QByteArray m_savedRoot;

private slots:
    void initTestCase()
    {
        m_savedRoot = qgetenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE);
        // The default settings file is named after the application, so
        // programSettingsFileIsPerApplication() relies on this name.
        QCoreApplication::setApplicationName(QStringLiteral("SentrelAdmin"));
    }

    // Qt Test calls this after a failed row too, so a test may set or remove the variable and
    // return early without affecting the next one.
    void cleanup() { qputenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE, m_savedRoot); }

    void everyPathMovesBelowTheRoot_data() { addPathRows(); }

    void everyPathMovesBelowTheRoot()
    {
        QFETCH(PathFunction, path);
        QFETCH(QString, subFolder);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        qputenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE, root.path().toLocal8Bit());
        const QString value = path();
        // The path may be the base folder itself or anything below it. The slash after the folder
        // name keeps a neighbour such as config-old from passing as config.
        QVERIFY2(value.startsWith(root.path() + QLatin1Char('/') + subFolder + QLatin1Char('/'))
                         || value == root.path() + QLatin1Char('/') + subFolder,
                 qPrintable(value));
    }

    void withoutRootPathsFollowXdg_data()
    {
        QTest::addColumn<PathFunction>("path");
        QTest::addColumn<QString>("base"); // the XDG folder the path must live in
        QTest::newRow("installation settings") << PathFunction(&PathProvider::initSettingsFullName) << "XDG_CONFIG_HOME";
        QTest::newRow("program settings") << PathFunction([] { return PathProvider::iniFilePath(); }) << "XDG_CONFIG_HOME";
        QTest::newRow("user configuration") << PathFunction(&PathProvider::currentUserConfigFileName) << "XDG_CONFIG_HOME";
        // The active configuration is looked for in the system-wide folders, whereas the user
        // configuration above belongs to the user's own folder.
        QTest::newRow("active configuration") << PathFunction(&PathProvider::configPrjFullName) << "XDG_CONFIG_DIRS";
        QTest::newRow("working copy") << PathFunction(&PathProvider::configTempFullName) << "XDG_DATA_HOME";
        QTest::newRow("state") << PathFunction(&PathProvider::stateHomePath) << "XDG_STATE_HOME";
        QTest::newRow("cache") << PathFunction(&PathProvider::cacheHomePath) << "XDG_CACHE_HOME";
        QTest::newRow("runtime") << PathFunction(&PathProvider::runtimePath) << "XDG_RUNTIME_DIR";
    }

    void withoutRootPathsFollowXdg()
    {
        QFETCH(PathFunction, path);
        QFETCH(QString, base);
        QTemporaryDir xdg;
        QVERIFY(xdg.isValid());
        const QByteArrayList variables{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                       "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_DIRS"};
        QMap<QByteArray, QByteArray> saved;
        for (const QByteArray &variable : variables) {
            saved.insert(variable, qgetenv(variable.constData()));
            // Each variable points to a folder named after itself, so a path built from the wrong
            // variable fails and the message shows which one was used. The value for
            // XDG_CACHE_HOME, for example, ends in /XDG_CACHE_HOME.
            qputenv(variable.constData(), (xdg.path() + QLatin1Char('/') + variable).toLocal8Bit());
        }
        // The relocation folder takes the place of the XDG folders, so it must be absent here even
        // if the tests were started with one.
        qunsetenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE);
        // The path is computed while the variables are changed but checked after they are
        // restored. A failed QVERIFY2 leaves the function at once, and checking earlier would
        // leave the changed values to the tests that follow.
        const QString value = path();
        for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
            // qgetenv returns an empty array for an unset variable as well. Removing it is right
            // in both cases, as the XDG rules treat an empty value like a missing one.
            if (it.value().isEmpty())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
        const QString expected = xdg.path() + QLatin1Char('/') + base + QLatin1Char('/');
        // expected ends with a slash, so a path equal to the base folder matches only once a slash
        // is appended to it.
        QVERIFY2(value.startsWith(expected) || value + QLatin1Char('/') == expected,
                 qPrintable(value + QStringLiteral(" not below ") + expected));
    }

    void workingCopyHasTheActiveConfigurationsFileName()
    {
        QTemporaryDir root;
        qputenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE, root.path().toLocal8Bit());
        const QFileInfo working(PathProvider::configTempFullName());
        const QFileInfo active(PathProvider::configPrjFullName());
        QCOMPARE(working.fileName(), active.fileName());
        // The names are equal, so different folders are all that keeps the working copy from
        // overwriting the active configuration.
        QVERIFY(working.absolutePath() != active.absolutePath());
        QVERIFY(active.fileName().endsWith(PathProvider::CONFIG_PROJECT_EXTENSION));
        QCOMPARE(active.absolutePath(), QDir::cleanPath(PathProvider::configPath()));
        // The working copy's folder exists and is private to the user.
        QVERIFY(QFileInfo(working.absolutePath()).isDir());
        // Masks out the read permissions of the group and of others and expects none to remain.
        // Write and execute permissions are not covered by this check.
        QCOMPARE(QFile::permissions(working.absolutePath()) & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
    }

    void programSettingsFileIsPerApplication()
    {
        QTemporaryDir root;
        qputenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE, root.path().toLocal8Bit());
        QVERIFY(PathProvider::iniFilePath().endsWith(QStringLiteral("/SentrelAdmin.ini")));
        // Two programs must not share a settings file, and the check below keeps the program's own
        // file apart from the installation settings.
        QVERIFY(PathProvider::iniFilePath(QStringLiteral("SentrelUpdater"))
                != PathProvider::iniFilePath(QStringLiteral("SentrelAdmin")));
        QVERIFY(PathProvider::iniFilePath() != PathProvider::initSettingsFullName());
    }

    void relativeRootBecomesAbsolute()
    {
        qputenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE, "relative/root");
        // The relative value is resolved against the current folder, which does not need to
        // contain it: cleanPath works on the text alone.
        QCOMPARE(PathProvider::rootPath(), QDir::cleanPath(QDir::current().absoluteFilePath("relative/root")));
    }

    void nearestExistingFolder_data()
    {
        // Paths below a home folder with the folders "home/Documents" and "outside/there"
        // and the file "home/plain"; "" is the home folder, "/" the file-system root.
        QTest::addColumn<QString>("path");
        // The expected result, written in the same short form as the path; both go through
        // inBase() in the test.
        QTest::addColumn<QString>("folder");
        QTest::newRow("an existing folder") << "home/Documents" << "home/Documents";
        QTest::newRow("the home folder") << "home" << "home";
        QTest::newRow("a missing folder") << "home/Documents/projects" << "home/Documents";
        QTest::newRow("missing folders") << "home/Documents/a/b/c" << "home/Documents";
        // Differs from the existing Documents in case alone, so the row expects a case-sensitive
        // file system.
        QTest::newRow("a missing documents folder") << "home/documents" << "home";
        // home/plain exists but is a file, so the search must pass over it and go on to its
        // parent.
        QTest::newRow("a file in the way") << "home/plain/projects" << "home";
        QTest::newRow("outside the home folder") << "outside/there/gone" << "outside/there";
        // Climbing from here reaches just the file-system root, which is not a useful answer, so
        // the home folder is expected. The next row asks for the root directly and does get it.
        QTest::newRow("nothing below the root") << "/sentrel-not-there/documents" << "home";
        QTest::newRow("the root itself") << "/" << "/";
        // Tidied, this is home/Documents/gone, which does not exist, so the answer is its parent.
        QTest::newRow("an untidy path") << "home/Documents/./gone/../gone/" << "home/Documents";
        QTest::newRow("none") << "" << "home";
    }

    void nearestExistingFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(QDir(base.path()).mkpath(QStringLiteral("home/Documents")));
        QVERIFY(QDir(base.path()).mkpath(QStringLiteral("outside/there")));
        QFile plain(base.filePath(QStringLiteral("home/plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QByteArray savedHome = qgetenv("HOME");
        // On Unix Qt takes the home folder from HOME, so this makes the test's own folder the
        // fallback and keeps the user's real one out of the result.
        qputenv("HOME", base.filePath(QStringLiteral("home")).toLocal8Bit());
        const auto inBase = [&](const QString &relative) {
            // An empty path and an absolute one go through unchanged, because they are cases of
            // their own; anything else is placed in the temporary folder.
            return relative.isEmpty() || relative.startsWith(QLatin1Char('/')) ? relative : base.filePath(relative);
        };
        const QString found = PathProvider::nearestExistingFolder(inBase(path));
        // Restored before the comparison, which would return early on a failure and leave HOME
        // pointing to a folder about to be deleted.
        qputenv("HOME", savedHome);
        QCOMPARE(found, QDir::cleanPath(inBase(folder)));
        // Nothing was made on the way.
        QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("home/documents"))));
        // Asking for the nearest folder must not create the missing ones, so each folder named in
        // a row is checked to be still absent.
        QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("home/Documents/gone"))));
        QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("home/Documents/projects"))));
        QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("home/Documents/a"))));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/sentrel-not-there")));
    }

    void constants()
    {
        QCOMPARE(PathProvider::CONFIG_PROJECT_EXTENSION, QStringLiteral(".sxprj"));
        // Joining the two constants must give a resource URL, which fails if either changes so
        // that the scheme is lost.
        QCOMPARE(QUrl(PathProvider::qmlFilesPath() + PathProvider::NAVIGATION_QML).scheme(), QStringLiteral("qrc"));
        QCOMPARE(QFileInfo(PathProvider::demoProjectFullName()).fileName(), PathProvider::DEMO_PROJECT_FILENAME);
    }
};

// Creates a QCoreApplication and no windowing system, so these tests also run where there is no
// display.
QTEST_GUILESS_MAIN(tst_PathProvider)
#include "tst_PathProvider.moc"
