/*
 * Checks that a help message turns its caption and text into the expected HTML, row by row from a
 * data table, and that a provider which overrides nothing answers with an empty message for an
 * invalid index as well as for a valid one.
 */
#include "configurator/shell/BaseMessageProvider.h"
#include "configurator/shell/HelpMessage.h"

#include <QStandardItemModel>
#include <QTest>

using Kelvora::Configurator::BaseMessageProvider;
using Kelvora::Configurator::HelpMessage;

namespace {
// Adds nothing, so the test reaches the base class's own getHelpMessage().
class Provider : public BaseMessageProvider
{
};
} // namespace

class tst_HelpMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toHtml_data();
    void toHtml();
    void baseProviderHasNoHelp();
};

void tst_HelpMessage::toHtml_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("both empty") << QString() << QString() << QString();
    QTest::newRow("caption and text") << "Plant list" << "Add plant" << "<b>Plant list</b><br>Add plant";
    QTest::newRow("caption only") << "Gadget" << QString() << "<b>Gadget</b>";
    // A text brings the caption's bold tags with it even when the caption is empty; with both
    // empty the HTML is empty too.
    QTest::newRow("text only") << QString() << "Text" << "<b></b><br>Text";
}

void tst_HelpMessage::toHtml()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, html);
    const HelpMessage message(caption, text);
    QCOMPARE(message.caption(), caption);
    QCOMPARE(message.text(), text);
    QCOMPARE(message.toHtml(), html);
}

void tst_HelpMessage::baseProviderHasNoHelp()
{
    Provider provider;
    QStandardItemModel model(1, 1);
    for (const QModelIndex &index : {QModelIndex(), model.index(0, 0)}) {
        const HelpMessage message = provider.getHelpMessage(index);
        QVERIFY(message.caption().isEmpty() && message.text().isEmpty());
    }
    QVERIFY(BaseMessageProvider::s_emptyMessage.toHtml().isEmpty());
}

QTEST_GUILESS_MAIN(tst_HelpMessage)
#include "tst_HelpMessage.moc"
