#include "FuzzCheck.h"

#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
QString currentInput;
}

// A broken rule may leave the reader's state unusable: the replay stops there.
void fuzzCheckFailed(const char *rule, const QString &text)
{
    qFatal("fuzz check failed (%s) for %s: %s", rule, qPrintable(currentInput), qPrintable(text));
}

// Replays a fuzz check's seed corpus (the corpus folder beside the test's sources) and
// every input that once broke its reader.
class tst_FuzzCorpusReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeSilent, QString());
        Kelvora::Log::Logger::setStandardErrorEnabled(false);
    }

    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(qEnvironmentVariable("SENTREL_TEST_SOURCE_DIR") + "/corpus");
        const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 10);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << corpus.filePath(file);
    }

    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        currentInput = path;
        checkFuzzInput(file.readAll());
    }
};

QTEST_GUILESS_MAIN(tst_FuzzCorpusReplay)
#include "FuzzCorpusReplay.moc"
