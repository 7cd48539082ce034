#include "gadget/shell/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

using Kelvora::DeviceControl::MessageBoxes;

class tst_MessageBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsShownAsTheyAre_data();
    void textsShownAsTheyAre();
};

void tst_MessageBoxes::textsShownAsTheyAre_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bold and italic") << QStringLiteral("Cannot open \"<b>Bold</b> & <i>x</i>\".");
    QTest::newRow("picture") << QStringLiteral("<img src=\"file:///tmp/x.png\"> was refused.");
    QTest::newRow("entity") << QStringLiteral("Hall &amp; stairs");
}

// A box's text names files and devices: the box shows it as the text it is, never as
// markup (a project's file name cannot put a picture or a link in front of the user).
void tst_MessageBoxes::textsShownAsTheyAre()
{
    QFETCH(QString, text);
    QVERIFY(!MessageBoxes::hasHandler());
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    bool found = false;
    // The box is modal: it is read and closed from within its own event loop.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        found = true;
        format = box->textFormat();
        shown = box->text();
        poll.stop();
        const QList<QAbstractButton *> buttons = box->buttons();
        if (!buttons.isEmpty())
            buttons.first()->click();
        else
            box->reject();
    });
    poll.start();
    const int answer = MessageBoxes::showOk(MessageBoxes::Warning, nullptr, QStringLiteral("Sentrel"), text);
    QVERIFY(found);
    QCOMPARE(answer, 0);
    QCOMPARE(shown, text);
    QCOMPARE(format, Qt::PlainText);
}

QTEST_MAIN(tst_MessageBoxes)
#include "tst_MessageBoxes.moc"
