#include "gadgets/CommandControl.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Kelvora::Gadgets;
using Kelvora::Gadgets::Models::NavigationIcon;

namespace {
QList<CommandControl::ButtonData> buttons(int count)
{
    QList<CommandControl::ButtonData> list;
    for (int i = 0; i < count; ++i)
        list.append({ NavigationIcon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::ON)),
                                     QString(), 0),
                      QStringLiteral("B%1").arg(i) });
    return list;
}
} // namespace

class tst_CommandControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }
    void buttonsLieOnTheArcAroundTheCentre_data();
    void buttonsLieOnTheArcAroundTheCentre();
    void ids();
    void keyboardSelectionWrapsAndPressesInOrder();
    void keyboardWithoutButtonsDoesNothing();
    void secondControlLiesOutside();
};

void tst_CommandControl::buttonsLieOnTheArcAroundTheCentre_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("onCentre"); // index of the button on the centre, -1 none
    QTest::newRow("one, automatic") << 1 << true << true << 0;
    QTest::newRow("two, automatic: they straddle the centre") << 2 << true << false << -1;
    QTest::newRow("three, automatic") << 3 << true << true << 1;
    QTest::newRow("four, automatic") << 4 << true << false << -1;
    QTest::newRow("four with the flag") << 4 << false << true << 2;
    QTest::newRow("three without the flag") << 3 << false << false << -1;
}

void tst_CommandControl::buttonsLieOnTheArcAroundTheCentre()
{
    QFETCH(int, count);
    QFETCH(bool, automatic);
    QFETCH(bool, flag);
    QFETCH(int, onCentre);
    const QPointF anchor(200, 200);
    const QPointF centre(200, 88);
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), anchor);
    control.setAutoArrangeButtons(true);
    if (automatic)
        control.setActiveButtons(buttons(count), centre);
    else
        control.setActiveButtons(buttons(count), flag, centre);
    QCOMPARE(control.m_arrangementFlag, flag);
    QCOMPARE(control.buttonCount(), count);
    const qreal edge = control.buttonAt(0)->bounds().width();
    for (int i = 0; i < count; ++i) {
        const QPointF c = control.getButtonCenter(i);
        // Each on the circle through the centre, one pitch from its neighbour.
        QVERIFY(std::abs(QLineF(anchor, c).length() - 112.0) < 0.01);
        if (i > 0) {
            const qreal gap = QLineF(control.getButtonCenter(i - 1), c).length();
            QVERIFY2(gap > edge && gap < edge * 1.2, qPrintable(QString::number(gap)));
            QVERIFY(c.x() > control.getButtonCenter(i - 1).x()); // clockwise
        }
        if (i == onCentre)
            QVERIFY(QLineF(c, centre).length() < 0.01);
        else
            QVERIFY(QLineF(c, centre).length() > edge / 4);
        // The control's item covers the button where it is drawn.
        QVERIFY(QRectF(control.position(), control.size()).adjusted(-0.5, -0.5, 0.5, 0.5)
                        .contains(QRectF(c - QPointF(edge / 2, edge / 2), QSizeF(edge, edge))));
    }
    if (onCentre < 0 && count % 2 == 0) {
        // Straddling: the middle two are equally far from the centre.
        const qreal left = QLineF(control.getButtonCenter(count / 2 - 1), centre).length();
        const qreal right = QLineF(control.getButtonCenter(count / 2), centre).length();
        QVERIFY(std::abs(left - right) < 0.01);
    }
}

void tst_CommandControl::ids()
{
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), QPointF(0, 0));
    control.setActiveButtons(buttons(3), QPointF(0, 0));
    QCOMPARE(control.getButtonIndex(QStringLiteral("B2")), 2);
    QCOMPARE(control.getButtonIndex(QStringLiteral("B9")), -1);
    QCOMPARE(control.getButtonId(control.buttonAt(1)), QStringLiteral("B1"));
    SvgElement stranger(QStringLiteral("x"), &control);
    QCOMPARE(control.getButtonId(&stranger), QString());
    QCOMPARE(control.getButtonId(nullptr), QString());
    // Centre at the anchor: a row.
    QCOMPARE(control.getButtonCenter(0).y(), control.getButtonCenter(2).y());
    NavigationIcon icon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::OFF)), QString(), 0);
    icon.setState(4);
    control.setButtonIcon(QStringLiteral("B1"), icon);
    QCOMPARE(control.activeButtons().at(1).m_icon.state(), 4);
    QCOMPARE(control.activeButtons().at(0).m_icon.state(), 0);
    control.setSelectedButton(QStringLiteral("B2"));
    QCOMPARE(control.getButtonCenter(7), control.position());
}

void tst_CommandControl::keyboardSelectionWrapsAndPressesInOrder()
{
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), QPointF(200, 200));
    control.setActiveButtons(buttons(3), QPointF(200, 88));
    QStringList events;
    connect(&control, &SvgControl::elementPress, this,
            [&](SvgElement *const e) { events << QStringLiteral("press ") + control.getButtonId(e); });
    connect(&control, &SvgControl::elementRelease, this,
            [&](SvgElement *const e) { events << QStringLiteral("release ") + control.getButtonId(e); });
    connect(&control, &SvgControl::elementClick, this,
            [&](SvgElement *const e) { events << QStringLiteral("click ") + control.getButtonId(e); });
    control.selectPreviousButton(); // from none: the last
    QCOMPARE(control.selectedButtonId(), QStringLiteral("B2"));
    control.selectNextButton(); // wraps
    QCOMPARE(control.selectedButtonId(), QStringLiteral("B0"));
    control.selectNextButton();
    control.pressSelectedButton();
    QVERIFY(control.buttonAt(1)->isPressed());
    control.pressSelectedButton(); // a held key presses once
    control.releaseSelectedButton();
    QVERIFY(!control.buttonAt(1)->isPressed());
    control.releaseSelectedButton(); // nothing held
    QCOMPARE(events, (QStringList { QStringLiteral("press B1"), QStringLiteral("release B1"),
                                    QStringLiteral("click B1") }));
    // New buttons drop the selection.
    control.setActiveButtons(buttons(2), QPointF(200, 88));
    QCOMPARE(control.selectedButtonIndex(), -1);
}

void tst_CommandControl::keyboardWithoutButtonsDoesNothing()
{
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), QPointF(0, 0));
    QSignalSpy pressed(&control, &SvgControl::elementPress);
    control.selectNextButton();
    control.selectPreviousButton();
    control.pressSelectedButton();
    control.releaseSelectedButton();
    QCOMPARE(pressed.size(), 0);
    QCOMPARE(control.selectedButtonIndex(), -1);
}

void tst_CommandControl::secondControlLiesOutside()
{
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL_2), QPointF(200, 200));
    control.setActiveButtons(buttons(2), QPointF(200, 88));
    control.setRadialOffset(50);
    QVERIFY(std::abs(QLineF(QPointF(200, 200), control.getButtonCenter(0)).length() - 162.0) < 0.01);
}

QTEST_MAIN(tst_CommandControl)
#include "tst_CommandControl.moc"
