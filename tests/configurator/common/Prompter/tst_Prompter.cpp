#include "configurator/common/Prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Kelvora::Configurator::Prompter;

class tst_Prompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realBoxShowsPlainTextAndTellsTheButton_data();
    void realBoxShowsPlainTextAndTellsTheButton();
    void recordingAnswersWithTheDefault();
};

void tst_Prompter::realBoxShowsPlainTextAndTellsTheButton_data()
{
    QTest::addColumn<QString>("click"); // "" closes the box with Escape
    QTest::addColumn<int>("result");
    QTest::newRow("first") << "Yes" << 0;
    QTest::newRow("second") << "No" << 1;
    QTest::newRow("escape") << QString() << 1;
}

void tst_Prompter::realBoxShowsPlainTextAndTellsTheButton()
{
    QFETCH(QString, click);
    QFETCH(int, result);
    const QString text = QStringLiteral("Are you sure you want to delete \"<b>Hall</b>\" device?");
    bool seen = false;
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = true;
        shown = box->text();
        format = box->textFormat();
        if (click.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == click)
                button->click();
        }
    });
    poll.start();
    const bool yes = Prompter::askYesNo(nullptr, QStringLiteral("SentrelAdmin"), text);
    QVERIFY(seen);
    QCOMPARE(shown, text);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(yes, result == 0);
}

void tst_Prompter::recordingAnswersWithTheDefault()
{
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("boxes.txt"));
    qputenv(Prompter::RECORD_ENVIRONMENT_VARIABLE, record.toLocal8Bit());
    QVERIFY(Prompter::askYesNo(nullptr, QStringLiteral("Title"), QStringLiteral("Two\nlines")));
    QVERIFY(Prompter::instance()->getOpenFileName(nullptr, QString(), QString(), QString()).isEmpty());
    qunsetenv(Prompter::RECORD_ENVIRONMENT_VARIABLE);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("Title\tTwo lines\n"));
}

QTEST_MAIN(tst_Prompter)
#include "tst_Prompter.moc"
