#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Kelvora::Gadgets;
using Kelvora::Gadgets::Models::NavigationIcon;

namespace {
QList<CommandControl::ButtonData> buttons(const QStringList &ids)
{
    QList<CommandControl::ButtonData> list;
    for (const QString &id : ids)
        list.append({ NavigationIcon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::ON)),
                                     QString(), 0),
                      id });
    return list;
}
} // namespace

class tst_FavoriteControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }
    void commandAreaOpensAndCloses();
    void sliderShownOnCollapse_data();
    void sliderShownOnCollapse();
    void labelEditByKeyboard_data();
    void labelEditByKeyboard();
};

void tst_FavoriteControl::commandAreaOpensAndCloses()
{
    FavoriteControl favorite;
    QCOMPARE(favorite.m_commandControlsExtent, 0.0);
    QVERIFY(favorite.m_refreshElement && favorite.m_closeElement && favorite.m_iconElement);
    favorite.setCommand1Buttons(buttons({ QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("FAN") }));
    QCOMPARE(favorite.m_commandControlsExtent, 0.0); // set, not shown yet
    favorite.showCommandControl1();
    const double one = favorite.m_commandControlsExtent;
    QVERIFY(one > 0);
    QVERIFY(favorite.commandControl1()->isVisible());
    // The command area lies under the plate.
    QVERIFY(favorite.commandControl1()->y() >= favorite.m_rect.bottom() - 1);
    SvgButton *fan = favorite.commandControl1()->buttonAt(2);
    QCOMPARE(favorite.getButtonId(fan), QStringLiteral("FAN"));
    favorite.setCommand1SelectedButton(QStringLiteral("FAN"));
    favorite.setCommand2Buttons(buttons({ QStringLiteral("LOW"), QStringLiteral("HIGH") }), false,
                                favorite.getCommandButtonCenter(fan));
    favorite.showCommandControl2();
    QVERIFY(favorite.m_commandControlsExtent > one);
    SvgButton *high = favorite.commandControl2()->buttonAt(1);
    QCOMPARE(favorite.getButtonId(high), QStringLiteral("HIGH"));
    QVERIFY(favorite.getCommandButtonCenter(high).y() > favorite.getCommandButtonCenter(fan).y());
    // Clicks on the buttons are the favorite's signals.
    QSignalSpy clicked(&favorite, &SvgControl::elementClick);
    favorite.commandControl2()->selectNextButton();
    favorite.commandControl2()->pressSelectedButton();
    favorite.commandControl2()->releaseSelectedButton();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(favorite.getButtonId(clicked.at(0).at(0).value<SvgElement *>()), QStringLiteral("LOW"));
    favorite.hideCommandControl2();
    QCOMPARE(favorite.m_commandControlsExtent, one);
    favorite.hideCommandControls();
    QCOMPARE(favorite.m_commandControlsExtent, 0.0);
    QVERIFY(!favorite.commandControl1()->isVisible());
    SvgElement stranger(QStringLiteral("x"), &favorite);
    QCOMPARE(favorite.getButtonId(&stranger), QString());
}

void tst_FavoriteControl::sliderShownOnCollapse_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("hideOnCollapse");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("shown");
    QTest::newRow("visible") << true << false << false << true;
    QTest::newRow("not visible") << false << false << true << false;
    QTest::newRow("hidden while collapsed") << true << true << false << false;
    QTest::newRow("shown while open") << true << true << true << true;
}

void tst_FavoriteControl::sliderShownOnCollapse()
{
    QFETCH(bool, visible);
    QFETCH(bool, hideOnCollapse);
    QFETCH(bool, open);
    QFETCH(bool, shown);
    FavoriteControl favorite;
    favorite.setSliderVisible(visible);
    favorite.setHideSliderOnCollapse(hideOnCollapse);
    favorite.setSliderValueBounds(0, 100, 5);
    favorite.setSliderValue(35);
    favorite.setSliderValueFormat(QStringLiteral("%1 %"));
    if (open) {
        favorite.setCommand1Buttons(buttons({ QStringLiteral("ON") }));
        favorite.showCommandControl1();
    }
    QCOMPARE(favorite.isSliderShown(), shown);
    QCOMPARE(favorite.sliderText(), QStringLiteral("35 %"));
    QCOMPARE(favorite.sliderMaxValue(), 100.0);
    QCOMPARE(favorite.sliderValueStep(), 5.0);
}

void tst_FavoriteControl::labelEditByKeyboard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("offers");
    QTest::addColumn<QString>("label");
    QTest::newRow("accepted") << QStringLiteral(" Desk\u0007 lamp ") << true << 1 << QStringLiteral("Desk lamp");
    QTest::newRow("refused") << QStringLiteral("Desk lamp") << false << 1 << QStringLiteral("Lamp");
    QTest::newRow("empty") << QStringLiteral("\u0001 ") << true << 0 << QStringLiteral("Lamp");
}

void tst_FavoriteControl::labelEditByKeyboard()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(int, offers);
    QFETCH(QString, label);
    FavoriteControl favorite;
    favorite.setLabelText(QStringLiteral("Lamp"));
    QStringList offered;
    connect(&favorite, &FavoriteControl::labelTextChanged, this, [&](bool &allowed) {
        offered << favorite.editedText();
        allowed = accept;
    });
    QVERIFY(favorite.startEditing());
    for (int i = 0; i < 4; ++i) {
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        back.setAccepted(false);
        favorite.handleKeyPress(&back);
    }
    for (const QChar c : typed) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        key.setAccepted(false);
        favorite.handleKeyPress(&key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    enter.setAccepted(false);
    favorite.handleKeyPress(&enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(!favorite.isEditingLabel());
    QCOMPARE(offered.size(), offers);
    if (offers)
        QCOMPARE(offered.first(), NavigationLabels::cleanLabelText(typed));
    QCOMPARE(favorite.labelText(), label);
}

QTEST_MAIN(tst_FavoriteControl)
#include "tst_FavoriteControl.moc"
