/*
 * Exercises the favorite gadget from the outside and through some of its members: opening and
 * closing its two command rows, showing its slider, editing its label by key events, and fitting a
 * name on the plate. Other tests check its tool tip and its behavior in right-to-left layouts.
 * Geometry is checked partly by painting into an image of the same size as the gadget, so that
 * pixel and item coordinates agree, and partly by comparing the results of both layout directions.
 * Each test builds its own favorite, and the shared layout direction is reset after it.
 */
#include "../MirroredPicture.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <algorithm>

using namespace Kelvora::Gadgets;
using Kelvora::Gadgets::Models::NavigationIcon;
using Kelvora::Gadgets::Utilities::DrawnText;

namespace {
// Gives each button the same theme icon, since the tests tell them apart by id. The order of the
// ids is the order of the buttons, so index 2 of ON, OFF, FAN is FAN.
QList<CommandControl::ButtonData> buttons(const QStringList &ids)
{
    QList<CommandControl::ButtonData> list;
    for (const QString &id : ids)
        list.append({ NavigationIcon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::ON)),
                                     QString(), 0),
                      id });
    return list;
}
// The favorite drawn at the theme's size.
QImage drawn(FavoriteControl &favorite)
{
    // The gadget takes the size of the picture before it is painted, so a pixel's position can be
    // used directly as a position on the gadget.
    favorite.setSize(favorite.defaultSize());
    QImage picture(favorite.defaultSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    favorite.paint(&painter);
    painter.end();
    return picture;
}
} // namespace

class tst_FavoriteControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }
    // Also runs after a failed row, so a test that set right to left can't influence the next one.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    void commandAreaOpensAndCloses();
    void sliderShownOnCollapse_data();
    void sliderShownOnCollapse();
    void labelEditByKeyboard_data();
    void labelEditByKeyboard();
    void labelFitsBeforeEliding_data();
    void labelFitsBeforeEliding();
    void resizeHandleSaysHowToUseIt();
    void rightToLeftIsTheMirror_data();
    void rightToLeftIsTheMirror();
    void sliderFillsFromTheLayoutsStart_data();
    void sliderFillsFromTheLayoutsStart();
    void textsKeepTheirOrder_data();
    void textsKeepTheirOrder();
};

void tst_FavoriteControl::commandAreaOpensAndCloses()
{
    FavoriteControl favorite;
    QCOMPARE(favorite.m_commandControlsExtent, 0.0);
    QVERIFY(favorite.m_refreshElement && favorite.m_closeElement && favorite.m_iconElement);
    favorite.setCommand1Buttons(buttons({ QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("FAN") }));
    QCOMPARE(favorite.m_commandControlsExtent, 0.0); // set, not shown yet
    favorite.showCommandControl1();
    // The height taken by one open row is kept to compare against: a second row has to add to it,
    // and closing that row has to lead back to it.
    const double one = favorite.m_commandControlsExtent;
    QVERIFY(one > 0);
    QVERIFY(favorite.commandControl1()->isVisible());
    // The command area lies under the plate.
    QVERIFY(favorite.commandControl1()->y() >= favorite.m_rect.bottom() - 1);
    SvgButton *fan = favorite.commandControl1()->buttonAt(2);
    QCOMPARE(favorite.getButtonId(fan), QStringLiteral("FAN"));
    favorite.setCommand1SelectedButton(QStringLiteral("FAN"));
    // The second row is set up for the button it belongs to, which is why the centre of FAN is
    // handed over.
    favorite.setCommand2Buttons(buttons({ QStringLiteral("LOW"), QStringLiteral("HIGH") }), false,
                                favorite.getCommandButtonCenter(fan));
    favorite.showCommandControl2();
    QVERIFY(favorite.m_commandControlsExtent > one);
    SvgButton *high = favorite.commandControl2()->buttonAt(1);
    QCOMPARE(favorite.getButtonId(high), QStringLiteral("HIGH"));
    // A greater y lies lower, so the second row has opened below the first.
    QVERIFY(favorite.getCommandButtonCenter(high).y() > favorite.getCommandButtonCenter(fan).y());
    // Clicks on the buttons are the favorite's signals.
    QSignalSpy clicked(&favorite, &SvgControl::elementClick);
    // Nothing is selected in the second row yet, so the next button is its first one, LOW.
    favorite.commandControl2()->selectNextButton();
    favorite.commandControl2()->pressSelectedButton();
    favorite.commandControl2()->releaseSelectedButton();
    // Press and release together make one click, not one for each.
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(favorite.getButtonId(clicked.at(0).at(0).value<SvgElement *>()), QStringLiteral("LOW"));
    // Closes the second row alone: the extent returns to that of one row, and not to zero.
    favorite.hideCommandControl2();
    QCOMPARE(favorite.m_commandControlsExtent, one);
    favorite.hideCommandControls();
    QCOMPARE(favorite.m_commandControlsExtent, 0.0);
    QVERIFY(!favorite.commandControl1()->isVisible());
    // An element that is in neither command row has no button id, so the lookup answers with an
    // empty string and not with the element's own id.
    SvgElement stranger(QStringLiteral("x"), &favorite);
    QCOMPARE(favorite.getButtonId(&stranger), QString());
}

void tst_FavoriteControl::sliderShownOnCollapse_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("hideOnCollapse");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("shown");
    // The rows spell out one rule: the slider is shown if it is visible and either isn't hidden on
    // collapse or a command row is open.
    QTest::newRow("visible") << true << false << false << true;
    // An open command row does not bring up a slider that was never made visible.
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
    // Opening a command row is what ends the collapsed state, and it needs buttons to show.
    if (open) {
        favorite.setCommand1Buttons(buttons({ QStringLiteral("ON") }));
        favorite.showCommandControl1();
    }
    QCOMPARE(favorite.isSliderShown(), shown);
    // The text and the range hold even when the slider isn't shown, so they are checked in each
    // row. In the format, %1 becomes 35 and the second percent sign stays.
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
    // The control character and the outer spaces go, the space between the words stays, so the
    // text offered is "Desk lamp".
    QTest::newRow("accepted") << QStringLiteral(" Desk\u0007 lamp ") << true << 1 << QStringLiteral("Desk lamp");
    // The new name is offered once and turned down, so the old label has to stay.
    QTest::newRow("refused") << QStringLiteral("Desk lamp") << false << 1 << QStringLiteral("Lamp");
    // Nothing is left after cleaning, so no name is offered and the old label stays, although the
    // handler would have accepted.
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
    // The signal hands over a reference to a bool, and the handler answers through it. This works
    // because the call is direct: the answer is there when the emit returns.
    connect(&favorite, &FavoriteControl::labelTextChanged, this, [&](bool &allowed) {
        offered << favorite.editedText();
        allowed = accept;
    });
    QVERIFY(favorite.startEditing());
    // Lamp has four letters, so four backspaces empty the field. Otherwise the typed text would be
    // added to the old name.
    for (int i = 0; i < 4; ++i) {
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        // A new key event counts as accepted, so the flag is cleared first. Only then does it tell
        // whether the favorite took the key.
        back.setAccepted(false);
        favorite.handleKeyPress(&back);
    }
    for (const QChar c : typed) {
        // The character travels in the event's text and not in its key code, so any letter or
        // control character can be typed this way.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        key.setAccepted(false);
        favorite.handleKeyPress(&key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    enter.setAccepted(false);
    favorite.handleKeyPress(&enter);
    QVERIFY(enter.isAccepted());
    // Enter ends the editing in every row, whether the name was accepted, refused or empty.
    QVERIFY(!favorite.isEditingLabel());
    QCOMPARE(offered.size(), offers);
    // The offered text is already cleaned, so the handler doesn't have to do it. In the empty row
    // there is no first offer to read.
    if (offers)
        QCOMPARE(offered.first(), NavigationLabels::cleanLabelText(typed));
    QCOMPARE(favorite.labelText(), label);
}

// A name takes a smaller font and more lines (over the slider's row where nothing else
// is drawn there) before it is shortened; it stays on the plate, clear of its buttons.
void tst_FavoriteControl::labelFitsBeforeEliding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("slider");
    QTest::newRow("one line") << "Kitchen ceiling" << true;
    QTest::newRow("over a slider") << "Dining table pendant" << true;
    QTest::newRow("without a slider") << "Living room shutter, right" << false;
    QTest::newRow("long words") << "Children's room temperature" << false;
    QTest::newRow("longest of the house") << "Master bedroom air conditioner" << false;
}

void tst_FavoriteControl::labelFitsBeforeEliding()
{
    QFETCH(QString, name);
    QFETCH(bool, slider);
    FavoriteControl favorite;
    if (slider) {
        favorite.setSliderVisible(true);
        favorite.setSliderValueBounds(0, 100, 1);
        favorite.setSliderValue(40);
    }
    // Painted before the name is set but with the slider in place, so that later differences come
    // from the name alone.
    const QImage empty = drawn(favorite);
    favorite.setLabelText(name);
    const QStringList lines = favorite.drawnLabelLines();
    // Joined with spaces, the lines must give the full name: a lost word, a shortened one or a
    // break inside a word would fail here.
    QCOMPARE(lines.join(QLatin1Char(' ')), name);
    // What the name adds to the picture lies on the plate, off its buttons.
    const QImage named = drawn(favorite);
    QList<QRectF> buttons;
    for (const QString &id : { FavoriteControl::CLOSE_BUTTON_ID, FavoriteControl::RESIZE_BUTTON_ID,
                               FavoriteControl::REFRESH_BUTTON_ID, FavoriteControl::CENTER_BUTTON_ID })
        buttons.append(favorite.boundsOnElement(id));
    int stray = 0;
    int changed = 0;
    for (int y = 0; y < named.height(); ++y) {
        for (int x = 0; x < named.width(); ++x) {
            if (named.pixel(x, y) == empty.pixel(x, y))
                continue;
            ++changed;
            // Uses the middle of the pixel, since its corner could lie right on the border of the
            // plate or of a button.
            const QPointF p(x + 0.5, y + 0.5);
            if (!favorite.m_rect.contains(p)
                || std::any_of(buttons.cbegin(), buttons.cend(), [&p](const QRectF &b) { return b.contains(p); }))
                ++stray;
        }
    }
    // Without this check the next one would also pass if the name were not drawn at all.
    QVERIFY(changed > 0);
    QCOMPARE(stray, 0);
    // Longer than every size: shortened in the middle, its start and end kept.
    favorite.setLabelText(name + QStringLiteral(" by the big window beside the fireplace on the left"));
    // The lines are joined again because the shortened name can still take more than one, and the
    // ellipsis may be in any of them.
    const QString shortened = favorite.drawnLabelLines().join(QLatin1Char(' '));
    QVERIFY2(shortened.contains(QChar(0x2026)), qPrintable(shortened));
    // The first word of the name has to survive whole, just as the last word of the added text
    // does below.
    QVERIFY2(shortened.startsWith(name.section(QLatin1Char(' '), 0, 0)), qPrintable(shortened));
    QVERIFY2(shortened.endsWith(QStringLiteral("left")), qPrintable(shortened));
}

// The resize handle names what it does, also when clicked (a click does not resize).
void tst_FavoriteControl::resizeHandleSaysHowToUseIt()
{
    FavoriteControl favorite;
    SvgElement *handle = favorite.element(FavoriteControl::RESIZE_BUTTON_ID);
    QVERIFY(handle);
    QCOMPARE(favorite.toolTipAt(handle->bounds().center()), QStringLiteral("Drag to resize the gadget"));
    // The tool tip belongs to the whole application, so one that is still open is closed first and
    // can't be taken for the answer to the click.
    QToolTip::hideText();
    Q_EMIT favorite.elementClick(handle);
    // Keeps the event loop running until the tip appears or the time is up, as it need not be
    // visible at once.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Drag to resize the gadget"));
    QToolTip::hideText();
}

void tst_FavoriteControl::rightToLeftIsTheMirror_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("second"); // 0 nothing, 1 slider, 2 information line
    QTest::addColumn<bool>("open");
    QTest::newRow("name") << "Kitchen ceiling" << 0 << false;
    QTest::newRow("two lines") << "Living room shutter, right" << 0 << false;
    QTest::newRow("slider") << "Dining table" << 1 << false;
    QTest::newRow("information") << "Thermostat" << 2 << false;
    QTest::newRow("commands open") << "Dining table" << 1 << true;
}

// Right to left the favorite is the mirror of the left-to-right one: the icon at the
// right, the close, resize and refresh buttons at the left (taking clicks there), the
// label and the slider at the icon's left, the window's hot spot on the icon.
void tst_FavoriteControl::rightToLeftIsTheMirror()
{
    QFETCH(QString, name);
    QFETCH(int, second);
    QFETCH(bool, open);
    // Copies of what one direction produced, since the favorite itself is destroyed at the end of
    // the lambda.
    struct Drawn
    {
        QImage picture;
        QList<DrawnText> texts;
        QList<QRectF> buttons;
        QPointF hotSpot;
        QRectF plate;
    };
    // The direction is set before the favorite is built and everything else is the same in both
    // calls, so differences come from the direction.
    const auto draw = [&](Qt::LayoutDirection direction) {
        QGuiApplication::setLayoutDirection(direction);
        FavoriteControl favorite;
        favorite.setLabelText(name);
        if (second == 1) {
            favorite.setSliderVisible(true);
            favorite.setSliderValueBounds(0, 100, 1);
            favorite.setSliderValue(30);
            favorite.setSliderValueFormat(QStringLiteral("%1 %"));
        } else if (second == 2) {
            favorite.setLabelSupportsExtendedInfo(true);
            favorite.setLabelExtendedInfo(QStringLiteral("Heating 21.5"));
        }
        if (open) {
            favorite.setCommand1Buttons(buttons({ QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("FAN") }));
            favorite.showCommandControl1();
        }
        Drawn d;
        d.picture = drawn(favorite);
        d.texts = favorite.drawnTexts();
        // The order matters: the checks below rely on index 0 being the center button and index 1
        // the close button.
        for (const QString &id : { FavoriteControl::CENTER_BUTTON_ID, FavoriteControl::CLOSE_BUTTON_ID,
                                   FavoriteControl::RESIZE_BUTTON_ID, FavoriteControl::REFRESH_BUTTON_ID }) {
            SvgElement *e = favorite.element(id);
            d.buttons << e->bounds();
            // Where the hit test at the button's centre finds something else, a rectangle outside
            // the picture takes the place of the bounds, so a button drawn in one place but
            // clicked in another fails the comparison.
            if (favorite.elementAt(e->bounds().center()) != e)
                d.buttons.last() = QRectF(-1, -1, 1, 1);
        }
        d.hotSpot = favorite.m_hotSpot;
        d.plate = favorite.m_rect;
        return d;
    };
    const Drawn ltr = draw(Qt::LeftToRight);
    const Drawn rtl = draw(Qt::RightToLeft);
    const qreal centre = ltr.picture.width() / 2.0;
    QVERIFY(!ltr.texts.isEmpty());
    const QString mismatch = mirroredTextsMismatch(ltr.texts, rtl.texts, centre);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    for (int i = 0; i < ltr.buttons.size(); ++i)
        QVERIFY2(nearRect(rtl.buttons.at(i), mirroredAbout(ltr.buttons.at(i), centre)), qPrintable(QString::number(i)));
    // The mirror comparison alone would also pass if both directions were swapped, so the sides
    // are checked outright: icon at the right, close button at the left.
    QVERIFY(rtl.buttons.at(0).left() > centre);
    QVERIFY(rtl.buttons.at(1).right() < centre);
    // Mirroring about the centre turns x into twice the centre minus x: with the centre at 100, a
    // point at 30 goes to 170.
    QVERIFY(qAbs(rtl.hotSpot.x() - (2 * centre - ltr.hotSpot.x())) < 0.01);
    QVERIFY(nearRect(rtl.plate, mirroredAbout(ltr.plate, centre)));
    // Letters are not mirrored with the layout, so the places of the texts are passed along and
    // the texts have their own comparison above.
    const MirrorDifference difference = mirrorDifference(ltr.picture, rtl.picture, textPlaces(ltr.texts, rtl.texts));
    QVERIFY(difference.drawn > 1000);
    // Fewer than one drawn pixel in 200 may differ, which allows for smoothed edges but not for a
    // part drawn in the wrong place.
    QVERIFY2(difference.differing * 200 < difference.drawn,
             qPrintable(QStringLiteral("%1 of %2").arg(difference.differing).arg(difference.drawn)));
}

void tst_FavoriteControl::sliderFillsFromTheLayoutsStart_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

// A press on the slider's bar a quarter of the way from where the writing starts sets a
// quarter of the range: from the right right to left.
void tst_FavoriteControl::sliderFillsFromTheLayoutsStart()
{
    QFETCH(int, direction);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    FavoriteControl favorite;
    favorite.setSize(favorite.defaultSize());
    favorite.setSliderVisible(true);
    favorite.setSliderValueBounds(0, 100, 1);
    // Starts in the middle, so the press has to change the value whichever side it counts from.
    // Counted from the wrong end it would give 75 and not 25.
    favorite.setSliderValue(50);
    const QRectF slider = favorite.boundsOnElement(FavoriteControl::SLIDER_ID);
    const qreal centre = favorite.defaultSize().width() / 2;
    // The slider's bounds are used here as left-to-right ones, so for right to left they are
    // mirrored to where the bar is drawn.
    const QRectF bar = direction == Qt::RightToLeft ? mirroredAbout(slider, centre) : slider;
    // On a bar 200 wide the press lies 50 from its left end, or 50 from its right end when right
    // to left. Both stand for 25 in the range from 0 to 100.
    const qreal x = direction == Qt::RightToLeft ? bar.right() - bar.width() / 4 : bar.left() + bar.width() / 4;
    const QPointF at(x, bar.center().y());
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    // The position is given both in the scene and on the gadget, for the same point, so the two
    // can't contradict each other.
    press.setScenePos(favorite.mapToScene(at));
    press.setPos(at);
    // Cleared so that the check after the call shows whether the slider took the press.
    press.setAccepted(false);
    EventConsumer consumer;
    favorite.handleMousePress(&press, consumer);
    QVERIFY(press.isAccepted());
    QCOMPARE(favorite.sliderValue(), 25.0);
}

void tst_FavoriteControl::textsKeepTheirOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<int>("reading");
    QTest::newRow("Latin name with a number") << "Lamp 2 hall" << QStringList{ "Lamp", "2", "hall" } << int(Qt::LeftToRight);
    QTest::newRow("Arabic name with a number")
            << QStringLiteral("\u0645\u0635\u0628\u0627\u062D 2")
            << QStringList{ QStringLiteral("\u0645\u0635\u0628\u0627\u062D"), "2" } << int(Qt::RightToLeft);
}

// Right to left a user's name keeps its own order (a Latin name with a number reads from
// the left), drawn from the layout's start; the slider's number with its unit too.
void tst_FavoriteControl::textsKeepTheirOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, parts);
    QFETCH(int, reading);
    // Both rows run in a right-to-left layout: the name's own letters decide how it reads, not the
    // layout.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    FavoriteControl favorite;
    favorite.setLabelText(name);
    favorite.setSliderVisible(true);
    favorite.setSliderValueBounds(0, 100, 1);
    favorite.setSliderValue(30);
    favorite.setSliderValueFormat(QStringLiteral("%1 %"));
    const QList<DrawnText> texts = favorite.drawnTexts();
    // Exactly the name and the slider's value are drawn, in this order, which the indexes below
    // rely on.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0).text, name);
    QCOMPARE(int(texts.at(0).direction), reading);
    QVERIFY(readInOrder(name, texts.at(0).direction, parts));
    // Reading direction and position are separate things: the Latin name reads from the left but
    // still sits at the right, where the layout starts.
    QVERIFY(texts.at(0).alignment & Qt::AlignRight);
    QCOMPARE(texts.at(1).text, QStringLiteral("30 %"));
    // The number and its unit read from the left even beside an Arabic name, so the percent sign
    // stays after the 30.
    QCOMPARE(texts.at(1).direction, Qt::LeftToRight);
    QVERIFY(readInOrder(texts.at(1).text, texts.at(1).direction, { "30", "%" }));
    QVERIFY(texts.at(1).alignment & Qt::AlignRight);
}

// Tool tips, fonts and painting need a running application, which this macro creates before the
// slots run.
QTEST_MAIN(tst_FavoriteControl)
#include "tst_FavoriteControl.moc"
