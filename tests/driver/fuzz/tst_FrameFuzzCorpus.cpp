/*
 * Makes one test row from each file in the corpus directory and runs the frame checks on its
 * bytes; a broken rule aborts the whole program instead of failing its row.
 */
#include "FrameFuzzCheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Replays the fuzzer's seed corpus and every input that once broke the codec.
class tst_FrameFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(qEnvironmentVariable("SENTREL_TEST_SOURCE_DIR") + "/corpus");
        const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
        // A wrong or unset source directory lists no files, and nothing would be replayed.
        QVERIFY(files.size() > 20);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << corpus.filePath(file);
    }

    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        checkFrameInput(file.readAll());
    }
};

QTEST_GUILESS_MAIN(tst_FrameFuzzCorpus)
#include "tst_FrameFuzzCorpus.moc"
