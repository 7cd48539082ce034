/*
 * Tests the rows of command buttons that CommandControl lays out around a wheel: where the buttons
 * lie, how ids and names map to them, how the keyboard moves and presses, and how long the mark of
 * a sent command stays. Small helpers build button lists from ids and compare rendered pictures,
 * and the test functions feed them to a control built on a theme renderer. The simpler tests use a
 * bare control with fixed wheel coordinates. The last one builds a whole NavigationControl with
 * labels and two rows, then checks in the wheel's coordinates that nothing drawn there covers a
 * button. The theme resources have to be initialised before a renderer is requested, which the
 * first slot does.
 */
#include "../ControlPicture.h"

#include "gadgets/CommandControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"
#include "utilities/InitSettings.h"

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace Kelvora::Gadgets;
using Kelvora::Gadgets::Models::NavigationIcon;

namespace {
// The buttons differ in their id alone: each icon gets the same renderer and an empty text. No
// tooltip is set here, which the name tests need, because a tooltip set on an icon replaces the
// command's name.
QList<CommandControl::ButtonData> buttonsWithIds(const QStringList &ids)
{
    QList<CommandControl::ButtonData> list;
    for (const QString &id : ids)
        list.append({ NavigationIcon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::ON)),
                                     QString(), 0),
                      id });
    return list;
}

// Buttons "B0", "B1", ...
QList<CommandControl::ButtonData> buttons(int count)
{
    // The number in an id equals the button's index, so a test can tell from "B2" that it is the
    // third button.
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(QStringLiteral("B%1").arg(i));
    return buttonsWithIds(ids);
}

// Pixels of a rectangle (control coordinates) that differ between two pictures.
int changedPixels(const QImage &a, const QImage &b, const QRect &rect)
{
    // Counts a pixel when its red, green and blue differences add up to more than 60, so slight
    // rendering noise is ignored. From (100,100,100) to (120,120,120) the sum is 60 and does not
    // count; to (121,120,120) it is 61 and does. Alpha is not compared.
    int changed = 0;
    // The area is clipped to the first picture only, so the second must be at least as large.
    // QRect's bottom() and right() are inclusive, hence the <= in the loops; an empty intersection
    // gives no pass and the result 0.
    const QRect area = rect.intersected(a.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 60)
                ++changed;
        }
    }
    return changed;
}

// A control under the buttons that names what lies under every point (the wheel's icons).
class Underneath : public SvgControlObject
{
public:
    using SvgControlObject::SvgControlObject;
    // The answer ignores the point. When a lookup in the scene returns something else, the text
    // must have come from the control lying on top.
    QString toolTipAt(const QPointF &) const override { return QStringLiteral("Kitchen zone"); }
};
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name without the suffix, which then runs once per row.
class tst_CommandControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function. The tests below ask ThemeProvider
    // for renderers straight away, so the call cannot move into a later slot.
    void initTestCase() { ThemeProvider::initResources(); }
    void buttonsLieOnTheArcAroundTheCentre_data();
    void buttonsLieOnTheArcAroundTheCentre();
    void ids();
    void keyboardSelectionWrapsAndPressesInOrder();
    void keyboardWithoutButtonsDoesNothing();
    void secondControlLiesOutside();
    void buttonsNameTheirCommand_data();
    void buttonsNameTheirCommand();
    void namesAreTranslated();
    void sentMarkShowsBriefly_data();
    void sentMarkShowsBriefly();
    void rowsOnTheWheelKeepApart_data();
    void rowsOnTheWheelKeepApart();
};

void tst_CommandControl::buttonsLieOnTheArcAroundTheCentre_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("automatic");
    // In the automatic rows the expected flag is true for an odd count and false for an even one.
    QTest::addColumn<bool>("flag");
    // In the automatic rows this is count / 2 rounded down: 7 buttons give 3 before the icon and 4
    // after it, 6 give 3 and 3.
    QTest::addColumn<int>("before"); // buttons before the selected icon (counter-clockwise)
    // Every count the pages use (lights 2, shutters 3, sound and loads 4, thermoregulation
    // up to 6 on its second level) and one more.
    QTest::newRow("one, automatic") << 1 << true << true << 0;
    QTest::newRow("two, automatic") << 2 << true << false << 1;
    QTest::newRow("three, automatic") << 3 << true << true << 1;
    QTest::newRow("four, automatic") << 4 << true << false << 2;
    // These two rows pass the flag explicitly, each the reverse of the automatic choice. For four
    // buttons the split stays 2 and 2; for three it turns from 1 and 2 into 2 and 1.
    QTest::newRow("four with the flag") << 4 << false << true << 2;
    QTest::newRow("three without the flag") << 3 << false << false << 2;
    QTest::newRow("five, automatic") << 5 << true << true << 2;
    QTest::newRow("six, automatic") << 6 << true << false << 3;
    QTest::newRow("seven, automatic") << 7 << true << true << 3;
}

void tst_CommandControl::buttonsLieOnTheArcAroundTheCentre()
{
    QFETCH(int, count);
    QFETCH(bool, automatic);
    QFETCH(bool, flag);
    QFETCH(int, before);
    // The wheel of the default theme: centre (200, 200), icons 52 wide on the circle of
    // radius 112; the selected icon is the top one.
    const QPointF anchor(200, 200);
    const QPointF centre(200, 88);
    const QRectF icon(centre - QPointF(26, 26), QSizeF(52, 52));
    // Automatic arrangement is switched on for each row of the table. The overload that takes a
    // flag must win over it, which the comparison of m_arrangementFlag proves for the two explicit
    // rows.
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), anchor);
    control.setAutoArrangeButtons(true);
    if (automatic)
        control.setActiveButtons(buttons(count), centre);
    else
        control.setActiveButtons(buttons(count), flag, centre);
    QCOMPARE(control.m_arrangementFlag, flag);
    QCOMPARE(control.buttonCount(), count);
    // The first button's width stands for the edge of every button, so the checks below treat the
    // buttons as squares of one size, parallel to the axes.
    const qreal edge = control.buttonAt(0)->bounds().width();
    QList<QRectF> rects;
    for (int i = 0; i < count; ++i) {
        // The square is rebuilt from the centre the control reports, so the checks test
        // getButtonCenter() together with the layout behind it.
        const QPointF c = control.getButtonCenter(i);
        const QRectF rect(c - QPointF(edge / 2, edge / 2), QSizeF(edge, edge));
        // On the circle through the centre, clockwise, and never over the selected icon.
        QVERIFY(std::abs(QLineF(anchor, c).length() - 112.0) < 0.01);
        // QRectF::intersects() is false for rectangles that merely touch, so a button may lie edge
        // to edge with the icon.
        QVERIFY2(!rect.intersects(icon), qPrintable(QStringLiteral("button %1 covers the icon").arg(i)));
        // The angle is measured from straight up and grows clockwise. A centre at (88, 200) gives
        // atan2(-112, 0), which is -90 degrees and so lies before the icon; (312, 200) gives +90
        // degrees. The first "before" indexes must be negative and the rest must not.
        QCOMPARE(std::atan2(c.x() - anchor.x(), anchor.y() - c.y()) < 0, i < before);
        if (i > 0) {
            const auto clockwise = [&](const QPointF &p) {
                return std::atan2(p.x() - anchor.x(), anchor.y() - p.y());
            };
            // Indexes must run clockwise. The comparison of plain angles holds as long as the row
            // does not pass the bottom of the circle, where the angle jumps from +180 to -180
            // degrees.
            QVERIFY(clockwise(c) > clockwise(control.getButtonCenter(i - 1)));
            // The pair at i == before has the selected icon between its buttons, so its gap is
            // larger and is not limited here. For the others an edge of 40 allows a distance above
            // 40 and below 40 * 1.12 * 1.414 + 2, about 65.4.
            const qreal gap = QLineF(control.getButtonCenter(i - 1), c).length();
            // Neighbours as near as their squares allow (on a diagonal up to sqrt 2 more).
            if (i != before)
                QVERIFY2(gap > edge && gap < edge * 1.12 * std::sqrt(2.0) + 2, qPrintable(QString::number(gap)));
        }
        // No two buttons overlap.
        for (const QRectF &other : std::as_const(rects))
            QVERIFY2(!rect.intersects(other), qPrintable(QStringLiteral("button %1 overlaps").arg(i)));
        // Added after the comparison, so a button is checked against its predecessors and not
        // against itself. Over the whole loop this covers each pair once.
        rects.append(rect);
        // The control's item covers the button where it is drawn.
        QVERIFY(QRectF(control.position(), control.size()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect));
    }
    // The buttons next to the icon are equally far from it.
    if (before > 0 && before < count) {
        // Indexes before - 1 and before are the two neighbours of the icon. With a single button
        // there is none on the left (before is 0), so the condition skips the check.
        const qreal left = QLineF(control.getButtonCenter(before - 1), centre).length();
        const qreal right = QLineF(control.getButtonCenter(before), centre).length();
        QVERIFY(std::abs(left - right) < 0.01);
    }
}

void tst_CommandControl::ids()
{
    // Looking up an unknown id gives -1, and an element that is not one of the buttons, or a null
    // pointer, gives an empty id. Callers can pass on what they got without checking it first.
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), QPointF(0, 0));
    control.setActiveButtons(buttons(3), QPointF(0, 0));
    QCOMPARE(control.getButtonIndex(QStringLiteral("B2")), 2);
    QCOMPARE(control.getButtonIndex(QStringLiteral("B9")), -1);
    QCOMPARE(control.getButtonId(control.buttonAt(1)), QStringLiteral("B1"));
    // Declared after the control it is attached to, so it is destroyed before it.
    SvgElement stranger(QStringLiteral("x"), &control);
    QCOMPARE(control.getButtonId(&stranger), QString());
    QCOMPARE(control.getButtonId(nullptr), QString());
    // Centre at the anchor: a row.
    QCOMPARE(control.getButtonCenter(0).y(), control.getButtonCenter(2).y());
    NavigationIcon icon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::OFF)), QString(), 0);
    // The state is set on a local icon and reaches the control through setButtonIcon(). Button 1
    // must then report 4 while button 0 keeps 0, so the change hits the named button alone.
    icon.setState(4);
    control.setButtonIcon(QStringLiteral("B1"), icon);
    QCOMPARE(control.activeButtons().at(1).m_icon.state(), 4);
    QCOMPARE(control.activeButtons().at(0).m_icon.state(), 0);
    control.setSelectedButton(QStringLiteral("B2"));
    // Index 7 is out of range for three buttons; the control's own position is returned instead.
    QCOMPARE(control.getButtonCenter(7), control.position());
}

void tst_CommandControl::keyboardSelectionWrapsAndPressesInOrder()
{
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), QPointF(200, 200));
    control.setActiveButtons(buttons(3), QPointF(200, 88));
    // One list collects all three signals, so the final comparison checks their order across
    // signals as well as their number. Separate spies would not show that the release comes before
    // the click.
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
    // The selection went from B2 to B0 and on to B1, so B1 is the button pressed here.
    control.pressSelectedButton();
    QVERIFY(control.buttonAt(1)->isPressed());
    control.pressSelectedButton(); // a held key presses once
    control.releaseSelectedButton();
    QVERIFY(!control.buttonAt(1)->isPressed());
    control.releaseSelectedButton(); // nothing held
    // Two presses and two releases were requested, yet three events are expected: the repeated
    // press and the release with nothing held leave no trace.
    QCOMPARE(events, (QStringList { QStringLiteral("press B1"), QStringLiteral("release B1"),
                                    QStringLiteral("click B1") }));
    // New buttons drop the selection.
    control.setActiveButtons(buttons(2), QPointF(200, 88));
    QCOMPARE(control.selectedButtonIndex(), -1);
}

void tst_CommandControl::keyboardWithoutButtonsDoesNothing()
{
    CommandControl control(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), QPointF(0, 0));
    // With an empty row, stepping must not compute an index from a count of zero. The selection
    // stays at -1 and a press finds no button to report.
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
    // Set after the buttons, so the offset has to move a row that is already placed. The circle
    // through the centre has radius 112, and 112 + 50 gives the expected 162.
    control.setRadialOffset(50);
    QVERIFY(std::abs(QLineF(QPointF(200, 200), control.getButtonCenter(0)).length() - 162.0) < 0.01);
    // Outside a first row of the largest count, no button of either row overlaps another.
    CommandControl first(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), QPointF(200, 200));
    first.setActiveButtons(buttons(3), QPointF(200, 88));
    const qreal edge = first.buttonAt(0)->bounds().width();
    QList<QRectF> rects;
    for (int i = 0; i < first.buttonCount(); ++i)
        rects.append(QRectF(first.getButtonCenter(i) - QPointF(edge / 2, edge / 2), QSizeF(edge, edge)));
    // As the wheel opens a second row: its first row's buttons and the selected icon are
    // obstacles.
    const QRectF selectedIcon(174, 62, 52, 52);
    // The second row is arranged around the last button of the first one, at index 2, and not
    // around the selected icon as the first row is.
    control.setActiveButtons(buttons(6), first.getButtonCenter(2));
    // The obstacle list is built on a copy of rects, so the icon does not enter rects yet. It is
    // appended once, after the second row's buttons.
    control.setObstacles(QList<QRectF>(rects) << selectedIcon);
    control.setRadialOffset(edge + 4);
    for (int i = 0; i < control.buttonCount(); ++i)
        rects.append(QRectF(control.getButtonCenter(i) - QPointF(edge / 2, edge / 2), QSizeF(edge, edge)));
    // The selected icon of the default theme's top segment stays visible too.
    rects.append(selectedIcon);
    // The list now holds 3 + 6 + 1 = 10 rectangles. In a failure message, 0 to 2 are the first
    // row, 3 to 8 the second and 9 the selected icon.
    for (int i = 0; i < rects.size(); ++i)
        for (int j = i + 1; j < rects.size(); ++j)
            QVERIFY2(!rects.at(i).intersects(rects.at(j)), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
}

void tst_CommandControl::buttonsNameTheirCommand_data()
{
    // The two columns run in parallel: names.at(i) belongs to ids.at(i), so both lists of a row
    // need the same length. A name depends on the id alone, so an id used in several rows, such as
    // ON, STOP or FAN_AUTO, must carry the same text in each.
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("lights") << QStringList{ "ON", "OFF" } << QStringList{ "Switch on", "Switch off" };
    QTest::newRow("shutters") << QStringList{ "OPEN", "STOP", "CLOSE" } << QStringList{ "Open", "Stop", "Close" };
    QTest::newRow("scheduled scenario") << QStringList{ "START", "STOP", "ENABLE", "DISABLE" }
                                        << QStringList{ "Start", "Stop", "Enable", "Disable" };
    QTest::newRow("sound") << QStringList{ "ON", "OFF", "PREV", "NEXT" }
                           << QStringList{ "Switch on", "Switch off", "Previous track or station",
                                           "Next track or station" };
    QTest::newRow("loads") << QStringList{ "CONTROLLED", "UNCONTROLLED", "ON", "INFO" }
                           << QStringList{ "Force the load on", "End the forcing", "Switch on", "Show the data" };
    QTest::newRow("zone") << QStringList{ "STATUS", "FAN" } << QStringList{ "Zone mode", "Fan speed" };
    QTest::newRow("fan coil speeds") << QStringList{ "FAN_LOW", "FAN_MEDIUM", "FAN_HIGH", "FAN_AUTO" }
                                     << QStringList{ "Low fan speed", "Medium fan speed", "High fan speed",
                                                     "Automatic fan speed" };
    QTest::newRow("air conditioner speeds") << QStringList{ "FAN_AUTO", "FAN_SILENT" }
                                            << QStringList{ "Automatic fan speed", "Silent fan speed" };
    QTest::newRow("zone status") << QStringList{ "STATUS_PROTECT", "STATUS_OFF", "STATUS_MANUAL", "STATUS_AUTO" }
                                 << QStringList{ "Frost protection", "Switch the zone off", "Manual set-point",
                                                 "Automatic programme" };
    QTest::newRow("air conditioner") << QStringList{ "MODE", "FAN", "SWING" }
                                     << QStringList{ "Operating mode", "Fan speed", "Swing" };
    QTest::newRow("modes") << QStringList{ "MODE_OFF", "MODE_HEATING", "MODE_COOLING", "MODE_FAN", "MODE_DRY",
                                           "MODE_AUTO" }
                           << QStringList{ "Switch off", "Heating", "Cooling", "Fan only", "Dehumidify",
                                           "Automatic mode" };
    QTest::newRow("swing") << QStringList{ "SWING_OFF", "SWING_ON" } << QStringList{ "Swing off", "Swing on" };
}

// Resting on a button shows its command, not the device whose icon lies under it.
void tst_CommandControl::buttonsNameTheirCommand()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, names);
    // The wheel is the parent of the control and answers for every point. A lookup that missed the
    // button would therefore return "Kitchen zone" and fail, instead of returning an empty text.
    Underneath wheel(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL));
    wheel.setSize(QSizeF(400, 400));
    auto *control = new CommandControl(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL),
                                       QPointF(200, 200), &wheel);
    control->setActiveButtons(buttonsWithIds(ids), QPointF(200, 88));
    QCOMPARE(control->buttonCount(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        // Three ways to the same text are compared: the static lookup by id, the tooltip of the
        // button by index, and the search through the scene at the button's centre.
        QCOMPARE(CommandControl::commandName(ids.at(i)), names.at(i));
        QCOMPARE(control->buttonToolTip(i), names.at(i));
        // getButtonCenter() answers in the coordinates the anchor was given in, here the wheel's,
        // so the wheel does the mapping to the scene and not the control.
        const QPointF scenePoint = wheel.mapToScene(control->getButtonCenter(i));
        QCOMPARE(SvgControl::toolTipInScene(&wheel, scenePoint), names.at(i));
    }
    // Beside the buttons the wheel answers.
    QCOMPARE(SvgControl::toolTipInScene(&wheel, wheel.mapToScene(QPointF(200, 200))), QStringLiteral("Kitchen zone"));
    // A page may name a button itself; an id without a name shows the id.
    QList<CommandControl::ButtonData> own = buttonsWithIds({ ids.first(), QStringLiteral("X_UNKNOWN") });
    // Button 0 has a known command, so this shows that a tooltip set on the icon takes precedence
    // over the command's name.
    own[0].m_icon.setTooltip(QStringLiteral("Cool to 22 °C"));
    control->setActiveButtons(own, QPointF(200, 88));
    QCOMPARE(control->buttonToolTip(0), QStringLiteral("Cool to 22 °C"));
    QCOMPARE(control->buttonToolTip(1), QStringLiteral("X_UNKNOWN"));
    // The row has two buttons, so index 2 is out of range and gives an empty text. The unknown id
    // is shown by buttonToolTip() but not by commandName(), which returns an empty text; the
    // fallback belongs to the button.
    QCOMPARE(control->buttonToolTip(2), QString());
    QCOMPARE(CommandControl::commandName(QStringLiteral("X_UNKNOWN")), QString());
}

void tst_CommandControl::namesAreTranslated()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations/KelvoraGadgets_de.qm")));
    QCoreApplication::installTranslator(&german);
    // The names are fetched while the translator is installed and compared after it is removed,
    // because a failing QCOMPARE leaves the function at once. The last comparison asks again in
    // English, which would fail if the first translated text were kept.
    const QString low = CommandControl::commandName(QStringLiteral("FAN_LOW"));
    const QString start = CommandControl::commandName(QStringLiteral("START"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(low, QStringLiteral("Niedrige Lüfterstufe"));
    QCOMPARE(start, QStringLiteral("Starten"));
    QCOMPARE(CommandControl::commandName(QStringLiteral("FAN_LOW")), QStringLiteral("Low fan speed"));
}

void tst_CommandControl::sentMarkShowsBriefly_data()
{
    QTest::addColumn<QString>("plate");
    QTest::newRow("first row") << ThemeProvider::COMMAND_CONTROL;
    QTest::newRow("second row") << ThemeProvider::COMMAND_CONTROL_2;
}

// A click that sends a command marks its button for a moment; a button that opens a
// second row sends nothing and gets no mark.
void tst_CommandControl::sentMarkShowsBriefly()
{
    QFETCH(QString, plate);
    CommandControl control(ThemeProvider::getRendererFor(plate), QPointF(0, 0));
    QList<CommandControl::ButtonData> list = buttonsWithIds({ QStringLiteral("START"), QStringLiteral("FAN") });
    // This flag is what tells the two buttons apart: START sends its command when clicked, FAN
    // opens a second row.
    list[1].m_icon.setWillExpand(true);
    control.setActiveButtons(list, QPointF(0, 0));
    // toAlignedRect() widens the bounds to whole pixels, so pixels the button covers partly are
    // counted too.
    const auto buttonRect = [&control](int index) {
        return control.buttonAt(index)->bounds().toAlignedRect();
    };
    // The keyboard's selection ring is on the first button throughout.
    control.selectNextButton();
    // Taken after the selection, so the ring is in this picture and in the later ones. Otherwise
    // the ring itself would count as changed pixels.
    const QImage before = controlPicture(control);
    QCOMPARE(control.sentButtonIndex(), -1);

    control.pressSelectedButton();
    control.releaseSelectedButton();
    QCOMPARE(control.sentButtonIndex(), 0);
    const QImage sent = controlPicture(control);
    const QRect first = buttonRect(0);
    // The mark must change more than a tenth of the button's area: a button of 50 by 50 pixels
    // needs over 250 changed pixels. The other button must not change at all.
    QVERIFY2(changedPixels(before, sent, first) > first.width() * first.height() / 10,
             qPrintable(QString::number(changedPixels(before, sent, first))));
    QCOMPARE(changedPixels(before, sent, buttonRect(1)), 0);

    // Gone after a moment.
    QTRY_COMPARE_WITH_TIMEOUT(control.sentButtonIndex(), -1, CommandControl::SENT_MARK_TIME * 10);
    // The macro above runs the event loop until the index is -1, for at most ten times the mark's
    // duration. The index alone could be reset without a repaint, so the picture is compared as
    // well.
    QCOMPARE(changedPixels(before, controlPicture(control), first), 0);

    // The second button opens choices: no mark.
    control.selectNextButton();
    control.pressSelectedButton();
    control.releaseSelectedButton();
    QCOMPARE(control.selectedButtonId(), QStringLiteral("FAN"));
    QCOMPARE(control.sentButtonIndex(), -1);
    // A new row drops a mark at once.
    control.selectPreviousButton();
    control.pressSelectedButton();
    control.releaseSelectedButton();
    QCOMPARE(control.sentButtonIndex(), 0);
    // Giving the control the same list again is enough: the mark goes without waiting for its time
    // to run out.
    control.setActiveButtons(list, QPointF(0, 0));
    QCOMPARE(control.sentButtonIndex(), -1);
}

namespace {
// The smallest and the largest scale of the gadget, as the main window takes them from
// the wheel's disc.
QPair<qreal, qreal> gadgetScales()
{
    using Kelvora::Utilities::InitSettings;
    // This wheel is built just to measure its disc.
    NavigationControl wheel;
    const QRectF b = wheel.boundsOnElement(NavigationControl::BACKGROUND_ID);
    // The rounded sizes are kept as qreal, so the divisions below keep their fractions.
    const qreal w = qRound(b.width());
    const qreal h = qRound(b.height());
    // The smallest scale must reach both minimum lengths, so the larger ratio counts; the largest
    // must exceed neither maximum, so the smaller one does. For a disc of 400 by 400, a minimum of
    // 200 by 300 gives max(0.5, 0.75) = 0.75, and a maximum of 800 by 600 gives min(2, 1.5) = 1.5.
    return { std::max(InitSettings::gadgetMinWidth() / w, InitSettings::gadgetMinHeight() / h),
             std::min(InitSettings::gadgetMaxWidth() / w, InitSettings::gadgetMaxHeight() / h) };
}

QString rectText(const QRectF &r)
{
    // One decimal for each number, as in "174.0,62.0 52.0x52.0", to keep the failure messages
    // readable.
    return QStringLiteral("%1,%2 %3x%4").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}
} // namespace

void tst_CommandControl::rowsOnTheWheelKeepApart_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QStringList>("first");
    // The id of the first row's button that opens the second row. It must occur in "first"; when
    // it is empty, "second" is empty too and a single row is tested.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("second");
    // The rows the pages open: a single row, or a first row with one button that opens
    // a second one (every choice a device may offer).
    const QList<std::tuple<const char *, QStringList, QString, QStringList>> sets = {
        { "lights", { "ON", "OFF" }, QString(), {} },
        { "shutters", { "OPEN", "STOP", "CLOSE" }, QString(), {} },
        { "scheduled scenario", { "START", "STOP", "ENABLE", "DISABLE" }, QString(), {} },
        { "loads", { "CONTROLLED", "UNCONTROLLED", "ON", "INFO" }, QString(), {} },
        { "fan coil", { "FAN_LOW", "FAN_MEDIUM", "FAN_HIGH", "FAN_AUTO" }, QString(), {} },
        { "basic air conditioner", { "START" }, QString(), {} },
        { "zone, its modes", { "STATUS", "FAN" }, "STATUS", { "STATUS_PROTECT", "STATUS_OFF", "STATUS_MANUAL", "STATUS_AUTO" } },
        { "zone, fan speeds", { "STATUS", "FAN" }, "FAN", { "FAN_LOW", "FAN_MEDIUM", "FAN_HIGH", "FAN_AUTO" } },
        { "zone without fan coil, its modes", { "STATUS" }, "STATUS", { "STATUS_PROTECT", "STATUS_OFF", "STATUS_MANUAL", "STATUS_AUTO" } },
        { "air conditioner, modes", { "MODE", "FAN", "SWING" }, "MODE", { "MODE_OFF", "MODE_HEATING", "MODE_COOLING", "MODE_FAN", "MODE_DRY", "MODE_AUTO" } },
        { "air conditioner, two modes", { "MODE", "FAN", "SWING" }, "MODE", { "MODE_OFF", "MODE_COOLING" } },
        { "air conditioner, fan speeds", { "MODE", "FAN", "SWING" }, "FAN", { "FAN_AUTO", "FAN_LOW", "FAN_MEDIUM", "FAN_HIGH", "FAN_SILENT" } },
        { "air conditioner, three fan speeds", { "MODE", "FAN", "SWING" }, "FAN", { "FAN_LOW", "FAN_MEDIUM", "FAN_HIGH" } },
        { "air conditioner, two fan speeds", { "MODE", "FAN", "SWING" }, "FAN", { "FAN_AUTO", "FAN_SILENT" } },
        { "air conditioner, swing", { "MODE", "FAN", "SWING" }, "SWING", { "SWING_OFF", "SWING_ON" } },
        { "air conditioner without swing, fan speeds", { "MODE", "FAN" }, "FAN", { "FAN_AUTO", "FAN_LOW", "FAN_MEDIUM", "FAN_HIGH", "FAN_SILENT" } },
        { "air conditioner without swing, modes", { "MODE", "FAN" }, "MODE", { "MODE_OFF", "MODE_HEATING", "MODE_COOLING", "MODE_FAN", "MODE_DRY", "MODE_AUTO" } },
        { "air conditioner, modes only", { "MODE" }, "MODE", { "MODE_OFF", "MODE_HEATING", "MODE_COOLING", "MODE_FAN", "MODE_DRY", "MODE_AUTO" } },
    };
    const QPair<qreal, qreal> scales = gadgetScales();
    const int segments = NavigationControl().segmentCount();
    // Each set is tried on each segment at both scales. The 18 sets make 36 table rows per
    // segment, so a wheel of 8 segments would give 288.
    for (const auto &size : { QPair<const char *, qreal>{ "smallest", scales.first }, { "largest", scales.second } })
        for (int segment = 0; segment < segments; ++segment)
            for (const auto &set : sets)
                QTest::addRow("%s, segment %d, %s", size.first, segment, std::get<0>(set))
                        << size.second << segment << std::get<1>(set) << std::get<2>(set) << std::get<3>(set);
}

// As a page opens them on the wheel, beside a device whose label shows its set-point bar:
// no button of either row lies over another button, over the bar or over the device's
// icon, at every gadget size, on every segment.
void tst_CommandControl::rowsOnTheWheelKeepApart()
{
    QFETCH(qreal, scale);
    QFETCH(int, segment);
    QFETCH(QStringList, first);
    QFETCH(QString, opener);
    QFETCH(QStringList, second);
    NavigationControl wheel;
    wheel.setSize(wheel.defaultSize());
    wheel.setRenderScale(scale);
    wheel.setCustomScale(scale);
    QList<NavigationIcon> icons;
    // Each segment gets an icon with a value range, so any of them can be the selected one in the
    // test.
    for (int i = 0; i < wheel.segmentCount(); ++i) {
        NavigationIcon icon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::ON)),
                            QStringLiteral("Zone %1").arg(i + 1), i + 1);
        icon.setMinValue(5);
        icon.setMaxValue(35);
        icons.append(icon);
    }
    wheel.setIcons(icons, false);
    NavigationLabels *labels = wheel.labels();
    QVERIFY(labels);
    // Segments and icons are numbered separately, so the index is looked up. It is checked because
    // m_shownIcons.at() below needs a valid one.
    const int index = wheel.getIconIndexBySegment(segment);
    QVERIFY(index >= 0);

    // The page's order: the first row, the selection, the bar of the selected device only.
    CommandControl row1(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL), wheel.m_center);
    row1.setAutoArrangeButtons(true);
    row1.setActiveButtons(buttonsWithIds(first), wheel.getSegmentCenter(segment));
    wheel.setCommandControl1(&row1, segment);
    wheel.setSelectedIcon(wheel.m_shownIcons.at(index), false);
    labels->showAllSliders();
    for (int s = 0; s < wheel.segmentCount(); ++s) {
        // The range is set before the value, and 21 lies within 5 to 35. Showing all the sliders
        // first and then keeping just the one of this segment leaves a single bar to look for.
        labels->setSliderValueBounds(s, 5, 35, 0.5);
        labels->setSliderValue(s, 21);
        labels->setSliderImageVisible(s, s == segment);
    }
    // Built even when there is no opener. It then has no buttons and adds nothing to the list of
    // drawn parts.
    CommandControl row2(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL_2), wheel.m_commandControl2Center);
    row2.setAutoArrangeButtons(true);
    if (!opener.isEmpty()) {
        const int at = row1.getButtonIndex(opener);
        QVERIFY(at >= 0);
        // An odd count gives true, as in automatic arrangement, but the result is reversed when
        // the first row's flag is set. Three buttons (true) opening three give true != true, so
        // false; three opening six give false != true, so true; two (false) opening four give
        // false. The flag is passed explicitly and overrides the automatic choice.
        const bool flag = (second.size() % 2 == 1) != row1.m_arrangementFlag;
        row2.setActiveButtons(buttonsWithIds(second), flag, row1.getButtonCenter(at));
        row1.setSelectedButton(opener);
        wheel.setCommandControl2(&row2);
        QCOMPARE(row2.buttonCount(), second.size());
    }

    // Everything in the wheel's coordinates.
    QList<QPair<QString, QRectF>> drawn;
    for (const CommandControl *row : { &row1, &row2 })
        for (int i = 0; i < row->buttonCount(); ++i)
            drawn.append({ row->activeButtons().at(i).m_buttonId,
                           row->mapRectToItem(&wheel, row->buttonAt(i)->bounds()) });
    // Taken before the bar and the icon are added, so the first buttonCount entries are buttons.
    // The comparison at the end depends on this order.
    const int buttonCount = drawn.size();
    QCOMPARE(buttonCount, first.size() + (opener.isEmpty() ? 0 : second.size()));
    // The selected label's bar: what it draws with the bar beyond what it draws without.
    const QSizeF drawing = labels->defaultSize();
    // The label's parts come in the coordinates of its drawing and are stretched to its actual
    // size. With a drawing 400 wide and an item 600 wide the factor is 1.5, and x = 100 becomes
    // 150. An empty drawing falls back to 1 and avoids a division by zero.
    const qreal sx = drawing.width() > 0 ? labels->width() / drawing.width() : 1.0;
    const qreal sy = drawing.height() > 0 ? labels->height() / drawing.height() : 1.0;
    const QList<QRectF> withoutBar = labels->drawnParts(segment, false);
    int bars = 0;
    for (const QRectF &r : labels->drawnParts(segment, true)) {
        if (withoutBar.contains(r))
            continue;
        drawn.append({ QStringLiteral("set-point bar"),
                       labels->mapRectToItem(&wheel, QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy)) });
        ++bars;
    }
    // Exactly one part may be new. None would mean the bar was not drawn and the overlap check had
    // nothing to test; more would mean that other parts of the label moved when the bar appeared.
    QCOMPARE(bars, 1);
    drawn.append({ QStringLiteral("selected icon"), wheel.m_segments.at(segment).iconRect });
    // The outer loop stops at the buttons, so the bar and the icon are not compared with each
    // other. With 3 + 6 buttons the list has 11 entries, which gives 54 pairs.
    for (int i = 0; i < buttonCount; ++i)
        for (int j = i + 1; j < drawn.size(); ++j) {
            // Rounding in the mappings may leave a sliver, so an overlap counts only if it is more
            // than 0.01 in both directions. One of 30 by 0.005 passes, one of 0.02 by 0.02 fails.
            const QRectF common = drawn.at(i).second.intersected(drawn.at(j).second);
            QVERIFY2(common.width() <= 0.01 || common.height() <= 0.01,
                     qPrintable(QStringLiteral("%1 (%2) over %3 (%4)")
                                        .arg(drawn.at(i).first, rectText(drawn.at(i).second), drawn.at(j).first,
                                             rectText(drawn.at(j).second))));
        }
}

// The macro supplies main() with the application object that the items and timers need. The moc
// file is included below it because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(tst_CommandControl)
#include "tst_CommandControl.moc"
