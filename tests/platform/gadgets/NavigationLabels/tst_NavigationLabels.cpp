/*
 * Checks the labels round the navigation wheel: how their text is cleaned, how slider values are
 * stepped and applied, when editing is allowed, and above all where labels are laid out and
 * painted. The expected geometry is written down here on its own, as disc centre, rim and icon
 * places, and is not asked from the labels under test. Layout tests set the labels first, then
 * refresh marks, selection and button obstacles, and only then read lines and rectangles. Many
 * also paint the labels through drawn() and let strayPixels() search the picture, which catches
 * what the reported rectangles do not tell. Each test run has its own labels object; the
 * application's language and direction are changed only by the test of the refresh tooltip.
 */
#include "DrawnText.h"
#include "NameRows.h"
#include "ProgramCatalogs.h"

#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QSignalSpy>
#include <QtMath>

#include <cmath>
#include <QTest>

using namespace Kelvora::Gadgets;
using Kelvora::Gadgets::Models::NavigationIcon;

// Each _data slot supplies the rows for the slot declared after it. The tests without one run
// once.
class tst_NavigationLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any test constructs its labels.
    void initTestCase() { ThemeProvider::initResources(); }
    void cleanText_data();
    void cleanText();
    void sliderSteps_data();
    void sliderSteps();
    void editingNeedsPermissionAndALabel();
    void labelsUseTheRingInsideTheRim_data();
    void labelsUseTheRingInsideTheRim();
    void selectedLabelShowsTheWholeName();
    void longNamesTakeMoreLinesBeforeEliding_data();
    void longNamesTakeMoreLinesBeforeEliding();
    void tooLongNameShortenedInItsMiddle();
    void refreshToolTipReadsTheNameInItsOwnOrder_data();
    void refreshToolTipReadsTheNameInItsOwnOrder();
    void labelsClearOfTheCommandButtons_data();
    void labelsClearOfTheCommandButtons();
    void textClearOfItsSlider_data();
    void textClearOfItsSlider();
    void platesClearOfEachOther_data();
    void platesClearOfEachOther();
    void pictureCoversWhatTheLabelsDraw_data();
    void pictureCoversWhatTheLabelsDraw();
    void pageNamesWholeAtEverySegment_data();
    void pageNamesWholeAtEverySegment();
};

namespace {
// The default theme's wheel: disc centre (200, 200), rim at 188, icons 52 wide on the
// circle of radius 112, eight segments clockwise from the top.
const QPointF DISC_CENTRE(200, 200);
// The checks compare with RIM - 2, so whatever is drawn has to stay within 186 units of the
// centre.
const qreal RIM = 188.0;
// The angle is counted clockwise from the top and y grows downwards, hence sine for x and minus
// cosine for y. Segment 0 has its centre at (200, 88); segment 2, at 90 degrees, has it at (312,
// 200), which gives the square from (286, 174) to (338, 226).
QRectF iconPlace(int segment)
{
    const qreal a = qDegreesToRadians(45.0 * segment);
    const QPointF c = DISC_CENTRE + QPointF(std::sin(a), -std::cos(a)) * 112.0;
    return QRectF(c - QPointF(26, 26), QSizeF(52, 52));
}
// The labels drawn at the theme's size, on a transparent picture.
QImage drawn(NavigationLabels &labels)
{
    // At the default size one pixel is one unit of the wheel, which strayPixels() and the button
    // rectangles rely on. The labels keep this size after the call.
    labels.setSize(labels.defaultSize());
    QImage picture(labels.defaultSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    // The image starts with undefined pixels; only on a transparent ground does a pixel's alpha
    // tell that a label was painted there.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    labels.paint(&painter);
    // The painter has to let go of the image before the picture is handed back.
    painter.end();
    return picture;
}

// The painted pixels of the picture that lie outside the rim or on an icon's drawing.
QStringList strayPixels(const QImage &picture)
{
    // Coordinates are collected as text so that a failing check can print them; an empty list
    // means that everything lies where it may.
    QStringList stray;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels with less than a quarter of full opacity, such as the soft edges of glyphs,
            // do not count.
            if (qAlpha(picture.pixel(x, y)) < 64)
                continue;
            // The middle of the pixel stands for it, so that both sides of an edge are treated
            // alike.
            const QPointF p(x + 0.5, y + 0.5);
            bool onIcon = false;
            // Each icon's square is taken 4 units smaller on every side, 44 instead of 52 wide.
            // For segment 2 that is 290 to 334 across and 178 to 222 down. A label may reach into
            // the outer band, but not further. All eight places count, whether or not their
            // segment has a label.
            for (int segment = 0; segment < 8; ++segment)
                onIcon = onIcon || iconPlace(segment).adjusted(4, 4, -4, -4).contains(p);
            if (onIcon || QLineF(DISC_CENTRE, p).length() > RIM - 2)
                stray.append(QStringLiteral("%1,%2").arg(x).arg(y));
        }
    }
    return stray;
}

// Makes the icon behind a label. With a slider it gets the range 0 to 100 and the value 40; a
// second row is switched on only when there is a text for it. The id is the same for every icon
// made here, so these tests do not tell labels apart by it.
NavigationIcon deviceIcon(const QString &name, bool slider, const QString &secondRow = QString())
{
    NavigationIcon icon;
    icon.m_id = 7;
    icon.setTooltip(name);
    if (slider) {
        icon.setMinValue(0);
        icon.setMaxValue(100);
        icon.setValue(40);
    }
    // The second row needs both calls: the extended information switched on and the text itself.
    if (!secondRow.isEmpty()) {
        icon.setSupportsExtendedInfo(true);
        icon.setDropDownText(secondRow);
    }
    return icon;
}
} // namespace

void tst_NavigationLabels::labelsUseTheRingInsideTheRim_data()
{
    QTest::addColumn<int>("segment");
    for (int segment = 0; segment < 8; ++segment)
        QTest::addRow("segment %d", segment) << segment;
}

// A single label with its refresh mark is placed in the segment. Testing the four corners of a
// rectangle against the rim is enough, because a disc is convex: with all corners inside, the
// whole rectangle is inside.
void tst_NavigationLabels::labelsUseTheRingInsideTheRim()
{
    QFETCH(int, segment);
    NavigationLabels labels;
    // The loops and the icon places here assume eight segments.
    QCOMPARE(labels.count(), 8);
    NavigationIcon icon;
    icon.m_id = 1;
    icon.setText(QStringLiteral("Kitchen worktop"));
    labels.setLabel(segment, icon);
    labels.setLabelsRefreshButtonsVisible(true);
    const QRectF place = labels.labelRect(segment);
    // Label and refresh mark stay inside the rim, clear of every icon's drawing.
    for (const QRectF &r : { place, labels.refreshRect(segment) })
        for (const QPointF &corner : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() })
            QVERIFY2(QLineF(DISC_CENTRE, corner).length() < RIM - 2,
                     qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    // The label's own icon is included: the place lies beside it, not over it.
    for (int other = 0; other < 8; ++other)
        QVERIFY(!place.intersects(iconPlace(other).adjusted(4, 4, -4, -4)));
    // The other segments hold no label, yet they have a place. Places must not overlap even then,
    // so that any mix of labels fits.
    for (int other = 0; other < 8; ++other)
        if (other != segment)
            QVERIFY(!place.intersects(labels.labelRect(other)));
    // The top and bottom labels get the room of the ring, wider than the theme's 58.
    if (segment == 0 || segment == 4)
        QVERIFY2(place.width() > 100, qPrintable(QString::number(place.width())));
    // The whole name is the label's tooltip, also where the label is too short for it.
    QCOMPARE(labels.toolTipAt(place.center() - QPointF(place.width() / 4, 0)), QStringLiteral("Kitchen worktop"));
}

// A selected label may leave its place for a wider plate that has room for the full name. The
// plate has to obey the same limits as the place: inside the rim and off the icons.
void tst_NavigationLabels::selectedLabelShowsTheWholeName()
{
    NavigationLabels labels;
    NavigationIcon icon;
    icon.m_id = 1;
    icon.setText(QStringLiteral("Living room floor lamp by the window"));
    labels.setLabel(2, icon);
    labels.setLabelsRefreshButtonsVisible(true);
    const QRectF place = labels.labelRect(2);
    // Before the selection the box is exactly the place, so the growth measured below comes from
    // the selection alone.
    QCOMPARE(labels.labelBox(2), place);
    labels.setSelectedSegment(2);
    const QRectF box = labels.labelBox(2);
    // A plate wider than the place, inside the rim and clear of the icons.
    QVERIFY(box.width() > place.width());
    for (const QPointF &corner : { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() })
        QVERIFY(QLineF(DISC_CENTRE, corner).length() < RIM - 2);
    for (int other = 0; other < 8; ++other)
        QVERIFY(!box.intersects(iconPlace(other).adjusted(4, 4, -4, -4)));
    // The refresh mark moves along with the plate instead of staying at the old place.
    QVERIFY(box.contains(labels.refreshRect(2)));
}

void tst_NavigationLabels::cleanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::newRow("plain") << QStringLiteral("Kitchen") << QStringLiteral("Kitchen");
    QTest::newRow("spaces around") << QStringLiteral("  Kitchen \t") << QStringLiteral("Kitchen");
    // Control characters vanish without leaving a space, so the letters on both sides of them join
    // up.
    QTest::newRow("controls inside") << QStringLiteral("Kit\u0001ch\u001fen\u007f") << QStringLiteral("Kitchen");
    // A line break separates words, so it is replaced and not dropped: "Living" and "room" must
    // not run together.
    QTest::newRow("line breaks become spaces") << QStringLiteral("Living\nroom") << QStringLiteral("Living room");
    // U+200E and U+202E are invisible direction characters; left in, they could change the order
    // in which the text around them is shown.
    QTest::newRow("format characters") << QStringLiteral("\u200eBath\u202e") << QStringLiteral("Bath");
    QTest::newRow("non-characters") << QStringLiteral("A\uffffB\ufffe") << QStringLiteral("AB");
    // The surrogate is appended as a QChar because a string literal cannot hold half of a pair.
    QTest::newRow("lone surrogate") << (QStringLiteral("Hall") + QChar(0xd800)) << QStringLiteral("Hall");
    // This character lies beyond U+FFFF and takes two QChars. A filter that looked at each one
    // alone would drop it as two lone surrogates.
    QTest::newRow("surrogate pair kept") << QStringLiteral("Sun \U0001F31E") << QStringLiteral("Sun \U0001F31E");
    QTest::newRow("accents kept") << QStringLiteral("Salle à manger") << QStringLiteral("Salle à manger");
    // When nothing printable is left the result is the empty text.
    QTest::newRow("only controls") << QStringLiteral("\u0002\u0003") << QString();
}

void tst_NavigationLabels::cleanText()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(NavigationLabels::cleanLabelText(text), clean);
}

// The slider runs from 0 to 100 in steps of 10, and invalid steps are given by number, not by
// value: step 3 is the value 30.
void tst_NavigationLabels::sliderSteps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<int>("moves"); // positive up, negative down
    QTest::addColumn<double>("applied");
    // Two moves from 20 pass 30 and end at 40.
    QTest::newRow("up two steps") << 20.0 << QList<int>() << 2 << 40.0;
    // The first move reaches 0; the other two have no further effect.
    QTest::newRow("down past the minimum stops there") << 10.0 << QList<int>() << -3 << 0.0;
    QTest::newRow("up past the maximum stops there") << 90.0 << QList<int>() << 4 << 100.0;
    // From 20 the next step would be 30, which is step 3 and invalid, so a single move lands on
    // 40.
    QTest::newRow("an invalid step is skipped") << 20.0 << QList<int> { 3 } << 1 << 40.0;
    // Steps 3 and 4 are 30 and 40, so one move goes from 20 straight to 50.
    QTest::newRow("two invalid steps are skipped") << 20.0 << QList<int> { 3, 4 } << 1 << 50.0;
    // Steps 9 and 10 are 90 and 100, all that is left above 80. The value then stays where it is
    // and does not come to rest on an invalid one.
    QTest::newRow("no valid step above: stays") << 80.0 << QList<int> { 9, 10 } << 1 << 80.0;
}

// Moving only changes a pending value; applyCurrentValue() makes it the slider's value and emits
// the signal. The range and the invalid steps are set before the start value, so the value meets
// them already in force.
void tst_NavigationLabels::sliderSteps()
{
    QFETCH(double, start);
    QFETCH(QList<int>, invalid);
    QFETCH(int, moves);
    QFETCH(double, applied);
    NavigationLabels labels;
    QCOMPARE(labels.count(), 8);
    NavigationIcon icon(Utilities::IconRenderer(), QStringLiteral("Lamp"), 7);
    labels.setLabel(2, icon);
    labels.setSliderValueBounds(2, 0, 100, 10);
    // The rows carry a list because it is easy to write in a table; the call takes a set.
    labels.setSliderInvalidValueSteps(2, QSet<int>(invalid.begin(), invalid.end()));
    labels.setSliderValue(2, start);
    labels.setSliderValueFormat(2, QStringLiteral("%1 %"));
    // The spy starts after the start value is set, so only changes made by the moves are counted.
    QSignalSpy changed(&labels, &NavigationLabels::sliderValueChanged);
    for (int i = 0; i < std::abs(moves); ++i) {
        if (moves > 0)
            labels.moveSliderUp(2);
        else
            labels.moveSliderDown(2);
    }
    // Nothing is applied until the key is released.
    QCOMPARE(labels.sliderValue(2), start);
    QCOMPARE(changed.size(), 0);
    labels.applyCurrentValue(2);
    QCOMPARE(labels.sliderValue(2), applied);
    // The signal reports a real change only: the row that stays at 80 must not emit at all.
    QCOMPARE(changed.size(), applied == start ? 0 : 1);
    // The text shows the applied value without decimals, put into the format: 40 gives "40 %".
    QCOMPARE(labels.sliderText(2), QStringLiteral("%1 %").arg(QString::number(applied, 'f', 0)));
    labels.applyCurrentValue(2); // a second release applies nothing more
    QCOMPARE(changed.size(), applied == start ? 0 : 1);
}

// Editing starts only with the permission and on a segment that has a label. The checks go through
// one refusal for each condition, then a start that works, and finally the loss of the permission
// in the middle of editing.
void tst_NavigationLabels::editingNeedsPermissionAndALabel()
{
    NavigationLabels labels;
    labels.setLabel(0, NavigationIcon(Utilities::IconRenderer(), QStringLiteral("Lamp"), 7));
    QSignalSpy started(&labels, &NavigationLabels::labelEditStart);
    // A new labels object does not permit editing.
    QVERIFY(!labels.startEditing(0));
    labels.setCanEditLabels(true);
    QVERIFY(!labels.startEditing(1)); // no label there
    QVERIFY(labels.startEditing(0));
    QCOMPARE(labels.editedTextAt(0), QStringLiteral("Lamp"));
    // Nobody accepts: the label keeps its text.
    QSignalSpy changed(&labels, &NavigationLabels::labelTextChanged);
    // Ends the editing with the text as it was, so there is no change to announce.
    labels.endEditing(true);
    QCOMPARE(changed.size(), 0); // unchanged text is not offered
    QVERIFY(labels.startEditing(0));
    labels.setCanEditLabels(false); // editing stops with the permission
    QVERIFY(!labels.isEditing());
    // Only the two starts that returned true have emitted; the two refused ones have not.
    QCOMPARE(started.size(), 2);
}

// The names of a house, on the narrow places beside the icons as on the wide ones: a
// smaller font, more lines, the refresh mark over the text; never shortened, and
// nothing drawn past the rim or over an icon.
void tst_NavigationLabels::longNamesTakeMoreLinesBeforeEliding_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("slider");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("secondRow");
    QTest::newRow("right, beside the icon") << 2 << "Dining table pendant" << false << false << QString();
    QTest::newRow("left, beside the icon") << 6 << "Children's room shutter" << false << false << QString();
    QTest::newRow("right, a long word") << 2 << "Outside temperature" << false << false << QString();
    QTest::newRow("left, short words") << 6 << "Bathroom zone" << false << false << QString();
    QTest::newRow("upper left") << 7 << "Master bedroom air conditioner" << false << false << QString();
    QTest::newRow("top, under the rim") << 0 << "Living room presence and light" << false << false << QString();
    QTest::newRow("lower right") << 3 << "Living room shutter, right" << false << false << QString();
    // A selected label with a slider shows its value after the name, so these rows need more room
    // than the name alone.
    QTest::newRow("selected with its value, right") << 2 << "Dining table pendant" << true << true << QString();
    QTest::newRow("selected with its value, left") << 6 << "Children's room temperature" << true << true
                                                   << QString();
    QTest::newRow("with a second row, right") << 2 << "Whole house" << false << false << "Select sound source";
}

// Sets up one label, reads back the lines it would draw, then paints it to see that nothing lands
// outside the ring. Name and second row are compared separately, as they are drawn as separate
// blocks.
void tst_NavigationLabels::longNamesTakeMoreLinesBeforeEliding()
{
    QFETCH(int, segment);
    QFETCH(QString, name);
    QFETCH(bool, slider);
    QFETCH(bool, selected);
    QFETCH(QString, secondRow);
    NavigationLabels labels;
    labels.setLabel(segment, deviceIcon(name, slider, secondRow));
    labels.setLabelsRefreshButtonsVisible(true);
    if (selected)
        labels.setSelectedSegment(segment);
    const QStringList lines = labels.drawnLines(segment);
    // The value belongs to the label's text only when the label is both selected and has a slider.
    const QString expected = selected && slider ? name + QLatin1Char(' ') + labels.sliderText(segment) : name;
    // Joining the lines with spaces makes the check independent of where the name is broken. A
    // shortened name fails, because its text differs.
    QCOMPARE(lines.join(QLatin1Char(' ')).simplified(), expected);
    // For rows without a second row this also checks that none is drawn.
    QCOMPARE(labels.drawnSecondRow(segment).join(QLatin1Char(' ')), secondRow);
    const QStringList stray = strayPixels(drawn(labels));
    // Only the first ten positions are printed, which is enough to see where the label strays.
    QVERIFY2(stray.isEmpty(), qPrintable(stray.mid(0, 10).join(QLatin1Char(' '))));
    // The refresh mark stays clear of the text, inside the rim.
    const QRectF mark = labels.refreshRect(segment);
    for (const QPointF &corner : { mark.topLeft(), mark.topRight(), mark.bottomLeft(), mark.bottomRight() })
        QVERIFY(QLineF(DISC_CENTRE, corner).length() < RIM - 2);
    QVERIFY(labels.labelArea(segment).contains(mark));
    // Over the mark the tooltip names the refresh action; elsewhere on the label it is the bare
    // name.
    QCOMPARE(labels.toolTipAt(mark.center()), QStringLiteral("Refresh %1").arg(name));
}

// A name longer than any room keeps its start and its end, loses its middle, and shows
// whole in its tooltip.
void tst_NavigationLabels::tooLongNameShortenedInItsMiddle()
{
    const QString name = QStringLiteral("Living room floor lamp by the big window beside the fireplace, left");
    NavigationLabels labels;
    labels.setLabel(2, deviceIcon(name, false));
    labels.setLabelsRefreshButtonsVisible(true);
    const QStringList lines = labels.drawnLines(2);
    // U+2026, the ellipsis, stands for the part left out. The two checks after it make sure that
    // the cut lies between the first and the last word, which tell similar devices apart.
    QVERIFY2(lines.join(QLatin1Char(' ')).contains(QChar(0x2026)), qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY2(lines.first().startsWith(QStringLiteral("Living")), qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY2(lines.last().endsWith(QStringLiteral("left")), qPrintable(lines.join(QLatin1Char('|'))));
    const QStringList stray = strayPixels(drawn(labels));
    QVERIFY2(stray.isEmpty(), qPrintable(stray.mid(0, 10).join(QLatin1Char(' '))));
    // The tooltip comes from the full name and not from the shortened lines.
    QCOMPARE(labels.toolTipAt(labels.labelRect(2).center()), name);
}

void tst_NavigationLabels::refreshToolTipReadsTheNameInItsOwnOrder_data()
{
    // Both names are difficult inside a sentence: one starts with a sign and a digit that have no
    // strong direction of their own, the other mixes right-to-left and left-to-right letters. Put
    // in carelessly, their parts would be reordered by the text around them.
    TestSupport::addNameRows({"en", "de", "ar"}, {
            {"a name that starts with a number", QStringLiteral("#2 hall light")},
            {"an Arabic name with Latin letters", QString::fromUtf8("ضوء TV")}});
}

// The refresh mark's tooltip names the device inside a sentence of the language; the name
// reads in its own order and the sentence in the language's, one that starts with the name
// ("%1 aktualisieren") too, as a tooltip's label draws it.
void tst_NavigationLabels::refreshToolTipReadsTheNameInItsOwnOrder()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const ProgramCatalogs catalogs(QStringLiteral("Sentrel"));
    const Qt::LayoutDirection direction = ProgramCatalogs::use(language);
    // The direction may follow the language only once events have been handled, so this waits for
    // it and does not compare once.
    QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);
    NavigationLabels labels;
    labels.setLabel(2, deviceIcon(name, false));
    labels.setLabelsRefreshButtonsVisible(true);
    const QString tip = labels.toolTipAt(labels.refreshRect(2).center());
    // The name must be in the tooltip unbroken, with nothing inserted between its characters.
    QVERIFY2(tip.contains(name), qPrintable(tip));
    const QStringList lines = TestSupport::DrawnText::seenInALabel(tip);
    QCOMPARE(lines.size(), 1);
    // The name as it looks when drawn alone is the yardstick for how it has to look inside the
    // sentence.
    const QString seen = TestSupport::DrawnText::seenOnItsOwn(name);
    // Left to right, the whole drawn line must equal the translated sentence with the name as seen
    // alone. Right to left, only the left end of the line is compared, where the name has to stand
    // whole and be followed by a space.
    if (direction == Qt::LeftToRight)
        QCOMPARE(lines.first(), NavigationLabels::tr("Refresh %1").arg(seen));
    else
        QVERIFY2(lines.first().startsWith(seen + QLatin1Char(' ')),
                qPrintable(QStringLiteral("\"%1\" drawn, not \"%2 ...\"").arg(lines.first(), seen)));
}

// With the command control open, the labels' texts and marks leave the room of its
// buttons: the selected one's also where its own place lies under one of them, its
// neighbours' where the buttons lie over their places; all stay whole.
void tst_NavigationLabels::labelsClearOfTheCommandButtons_data()
{
    // Button rectangles are in the wheel's units. The list of names may be shorter than eight,
    // since segments beyond its end simply stay without a label.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("names"); // by segment, empty for none
    QTest::addColumn<QList<QRectF>>("buttons");
    // The buttons on both sides of the selected icon, as the wheel lays them out.
    QTest::newRow("selected upper right")
            << 1 << QStringList { QString(), QStringLiteral("Kitchen worktop") }
            << QList<QRectF> { QRectF(203, 67, 46, 46), QRectF(234, 150, 46, 46) };
    QTest::newRow("selected lower left")
            << 5
            << QStringList { QString(), QString(), QString(), QString(), QString(), QStringLiteral("Hall ceiling") }
            << QList<QRectF> { QRectF(151, 285, 46, 46), QRectF(68, 203, 46, 46) };
    // The buttons stand left and right of the top icon, which spans x from 174 to 226: one ends at
    // 170, the other begins at 231. Six labels are present, so the neighbours have to give way as
    // well.
    QTest::newRow("neighbours of the top")
            << 0
            << QStringList { QStringLiteral("Kitchen ceiling"), QStringLiteral("Kitchen worktop"),
                             QStringLiteral("Dining table pendant"), QString(), QString(), QString(),
                             QStringLiteral("Porch light"), QStringLiteral("Garden light") }
            << QList<QRectF> { QRectF(127, 81, 43, 43), QRectF(231, 81, 43, 43) };
    QTest::newRow("two controls beside the top")
            << 0
            << QStringList { QStringLiteral("Washing machine"), QStringLiteral("Dishwasher"), QStringLiteral("Oven"),
                             QStringLiteral("Water heater") }
            << QList<QRectF> { QRectF(76.9, 129.3, 44, 45), QRectF(125.4, 78.6, 44, 45), QRectF(230.6, 78.6, 44, 45),
                               QRectF(279.1, 129.3, 44, 45) };
    QTest::newRow("neighbours of the right")
            << 2
            << QStringList { QString(), QStringLiteral("Children's room shutter"),
                             QStringLiteral("Bathroom skylight"), QStringLiteral("Living room shutter right") }
            << QList<QRectF> { QRectF(291, 127, 43, 43), QRectF(291, 231, 43, 43) };
}

// The names are given without sliders, so even the selected label draws its name alone and can be
// compared exactly. Rectangles are checked first and then the painted pixels, which also cover
// backgrounds and edges.
void tst_NavigationLabels::labelsClearOfTheCommandButtons()
{
    QFETCH(int, selected);
    QFETCH(QStringList, names);
    QFETCH(QList<QRectF>, buttons);
    NavigationLabels labels;
    for (int segment = 0; segment < names.size(); ++segment)
        if (!names.at(segment).isEmpty())
            labels.setLabel(segment, deviceIcon(names.at(segment), false));
    labels.setLabelsRefreshButtonsVisible(true);
    labels.setSelectedSegment(selected);
    // The obstacles are set last, with labels and selection in place, just as the buttons open
    // round an icon that is already selected.
    labels.setPlateObstacles(buttons);
    for (int segment = 0; segment < names.size(); ++segment) {
        if (names.at(segment).isEmpty())
            continue;
        QCOMPARE(labels.drawnLines(segment).join(QLatin1Char(' ')), names.at(segment));
        for (const QRectF &button : buttons)
            QVERIFY2(!labels.refreshRect(segment).intersects(button), qPrintable(names.at(segment)));
    }
    // Nothing of a label lies where a button is drawn over it.
    const QImage picture = drawn(labels);
    QStringList covered;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            const QPointF point(x + 0.5, y + 0.5);
            // Faint pixels are ignored, as in strayPixels(), so a soft edge that touches a button
            // does not fail the test.
            if (qAlpha(c) > 64
                && std::any_of(buttons.cbegin(), buttons.cend(), [&point](const QRectF &b) { return b.contains(point); }))
                covered.append(QStringLiteral("%1,%2").arg(x).arg(y));
        }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.mid(0, 10).join(QLatin1Char(' '))));
    // The same picture serves again: making room for the buttons must not push a label past the
    // rim or onto an icon.
    const QStringList stray = strayPixels(picture);
    QVERIFY2(stray.isEmpty(), qPrintable(stray.mid(0, 10).join(QLatin1Char(' '))));
}

// Where the open command buttons push several labels onto plates, no plate lies over
// another, over another label's text or slider bar, or under a button; every name stays
// whole.
void tst_NavigationLabels::platesClearOfEachOther_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<QRectF>>("buttons");
    // A zone's two rows of buttons round the top, as the wheel lays them out.
    QTest::newRow("fan speed of the top zone")
            << 0
            << QList<QRectF> { QRectF(125.4, 78.6, 44, 45), QRectF(230.6, 78.6, 44, 45), QRectF(34.8, 106.1, 44, 45),
                               QRectF(75.2, 54.9, 44, 45), QRectF(280.8, 54.9, 44, 45), QRectF(321.2, 106.1, 44, 45) };
    QTest::newRow("air conditioner's fan speed, upper left")
            << 7
            << QList<QRectF> { QRectF(69.1, 151.4, 44, 45), QRectF(151.9, 68.6, 44, 45), QRectF(201.3, 67.9, 44, 45),
                               QRectF(20.4, 205.3, 44, 45), QRectF(19.8, 153.9, 44, 45), QRectF(182.2, 17.5, 44, 45) };
}

// All eight segments are taken, so a label that moves away from a button has little free room
// left. Problems are gathered in a list and reported together, where a check inside the loops
// would stop at the first.
void tst_NavigationLabels::platesClearOfEachOther()
{
    QFETCH(int, selected);
    QFETCH(QList<QRectF>, buttons);
    const QStringList names{ QStringLiteral("Living room zone"), QStringLiteral("Kitchen zone"),
                             QStringLiteral("Outside temperature"), QStringLiteral("Hall temperature"),
                             QStringLiteral("Living room air conditioner"), QStringLiteral("Master bedroom zone"),
                             QStringLiteral("Bathroom zone"), QStringLiteral("Master bedroom air conditioner") };
    NavigationLabels labels;
    for (int segment = 0; segment < names.size(); ++segment)
        labels.setLabel(segment, deviceIcon(names.at(segment), segment == selected));
    labels.setLabelsRefreshButtonsVisible(true);
    labels.setSelectedSegment(selected);
    labels.setPlateObstacles(buttons);
    // Two rectangles meet only when they share more than half a unit in both directions. Edges
    // that touch, or a strip 0.4 wide and 20 high left by rounding, are not an overlap.
    const auto meets = [](const QRectF &a, const QRectF &b) {
        const QRectF common = a.intersected(b);
        return common.width() > 0.5 && common.height() > 0.5;
    };
    QStringList problems;
    int plates = 0;
    for (int segment = 0; segment < names.size(); ++segment) {
        if (labels.isOnPlate(segment))
            ++plates;
        const QString shown = labels.drawnLines(segment).join(QLatin1Char(' '));
        // The start is compared and not the whole, because the selected label has its slider's
        // value after the name.
        if (!shown.startsWith(names.at(segment)))
            problems.append(QStringLiteral("%1 drawn as %2").arg(names.at(segment), shown));
        for (const QRectF &part : labels.drawnParts(segment, false))
            for (const QRectF &button : buttons)
                if (meets(part, button))
                    problems.append(names.at(segment) + QStringLiteral(" under a button"));
        // Starting after the current segment visits each pair once and never compares a label with
        // itself.
        for (int other = segment + 1; other < names.size(); ++other)
            for (const QRectF &part : labels.drawnParts(segment))
                for (const QRectF &theirs : labels.drawnParts(other))
                    if (meets(part, theirs))
                        problems.append(names.at(segment) + QStringLiteral(" meets ") + names.at(other));
    }
    // Without at least one plate the row would not test what it is meant for.
    QVERIFY(plates >= 1);
    // Several parts of the same two labels may meet and give the same message; one of each is
    // enough.
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
}

// The selected label's slider bar stays under its text: a text that leaves its place
// (for a plate, or round the command buttons) is never drawn over the bar.
void tst_NavigationLabels::textClearOfItsSlider_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QRectF>>("buttons");
    QTest::newRow("short, no buttons") << "Hall" << QList<QRectF>();
    QTest::newRow("long, no buttons") << "Living room zone temperature" << QList<QRectF>();
    QTest::newRow("long, buttons beside")
            << "Living room zone" << QList<QRectF> { QRectF(127, 81, 43, 43), QRectF(231, 81, 43, 43) };
    QTest::newRow("longer, buttons beside")
            << "Living room zone temperature"
            << QList<QRectF> { QRectF(127, 81, 43, 43), QRectF(231, 81, 43, 43) };
    // This name already ends in a reading and a signed number, and the slider's value comes on top
    // of it, so the text is long and has few places to break.
    QTest::newRow("with a value, buttons beside")
            << "Living room zone 25.9\u00b0C -3"
            << QList<QRectF> { QRectF(125.4, 78.6, 44, 45), QRectF(230.6, 78.6, 44, 45) };
}

void tst_NavigationLabels::textClearOfItsSlider()
{
    QFETCH(QString, name);
    QFETCH(QList<QRectF>, buttons);
    NavigationLabels labels;
    // The thermoregulation page of the demo house.
    const QStringList others { QStringLiteral("Kitchen zone"), QStringLiteral("Outside temperature"),
                               QStringLiteral("Hall temperature"), QStringLiteral("Living room air conditioner"),
                               QStringLiteral("Master bedroom zone"), QStringLiteral("Bathroom zone"),
                               QStringLiteral("Master bedroom air conditioner") };
    labels.setLabel(0, deviceIcon(name, true));
    for (int segment = 1; segment < 8; ++segment)
        labels.setLabel(segment, deviceIcon(others.at(segment - 1), true));
    labels.setLabelsRefreshButtonsVisible(true);
    // Set before anything is measured, so that places, buttons and picture all use the wheel's
    // units.
    labels.setSize(labels.defaultSize());
    // Taken while nothing is selected and there are no obstacles, so this is the label's ordinary
    // place, where its slider bar stays.
    const QRectF place = labels.labelBox(0);
    // The order matters: everything is hidden first, then the top label's slider alone is shown.
    // The other way round it would be hidden too.
    labels.hideAllSliders();
    labels.setSliderImageVisible(0, true);
    labels.setSelectedSegment(0);
    labels.setPlateObstacles(buttons);
    // The slider's value may follow the name, so only the start is compared.
    QVERIFY2(labels.drawnLines(0).join(QLatin1Char(' ')).startsWith(name), qPrintable(labels.drawnLines(0).join(QLatin1Char('|'))));
    // The bar: the lower part of the place, under its text row. A plate keeps off it; a
    // label in its place has its text over the bar already.
    const QRectF bar(place.left(), place.top() + place.height() * 0.68, place.width(), place.height() * 0.32);
    // A box that differs from the place means that the text has moved to a plate. With a place 40
    // high at y = 20, the bar takes 47.2 to 60, and the plate must keep out of that strip.
    const QRectF box = labels.labelBox(0);
    if (box != place)
        QVERIFY2(!box.intersects(bar), qPrintable(QStringLiteral("plate %1,%2 %3x%4 over the bar at %5")
                                                          .arg(box.x()).arg(box.y()).arg(box.width())
                                                          .arg(box.height()).arg(bar.y())));
    const QStringList stray = strayPixels(drawn(labels));
    QVERIFY2(stray.isEmpty(), qPrintable(stray.mid(0, 10).join(QLatin1Char(' '))));
}


namespace {
// The labels with the area their picture covers in the scene.
class PaintedLabels : public NavigationLabels
{
public:
    using NavigationLabels::paintedArea;
};
} // namespace

// The last column limits how large the reported area may be. Without it an area covering the whole
// wheel would pass every row, though it would be of no use for keeping the picture small.
void tst_NavigationLabels::pictureCoversWhatTheLabelsDraw_data()
{
    QTest::addColumn<QList<int>>("segments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("slider");
    QTest::addColumn<QString>("secondRow");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("editing");
    // How much of the wheel's picture the labels' one takes at most, in percent.
    QTest::addColumn<int>("largestShare");
    // With no labels the area may take at most one percent, yet it must not be empty. A selection
    // of -1 means no segment.
    QTest::newRow("none") << QList<int>() << QString() << false << QString() << -1 << false << 1;
    QTest::newRow("one at the top") << QList<int>{ 0 } << "Hall" << false << QString() << -1 << false << 10;
    QTest::newRow("selected, on a plate") << QList<int>{ 2 } << "Living room floor lamp by the window" << false
                                          << QString() << 2 << false << 40;
    QTest::newRow("selected, its slider") << QList<int>{ 4 } << "Kitchen dimmer" << true << QString() << 4 << false
                                          << 40;
    QTest::newRow("second row") << QList<int>{ 6 } << "Terrace awning" << false << "Open halfway" << -1 << false
                                << 40;
    // Editing uses the selected segment, so a row that edits has to select one that holds a label.
    QTest::newRow("being edited") << QList<int>{ 1 } << "Study" << false << QString() << 1 << true << 40;
    QTest::newRow("two facing") << QList<int>{ 2, 6 } << "Long corridor ceiling light" << true << QString() << 6
                                << false << 60;
    // With every segment filled the labels reach all round, so the whole picture is allowed.
    QTest::newRow("all eight") << QList<int>{ 0, 1, 2, 3, 4, 5, 6, 7 } << "Guest bathroom mirror light" << false
                               << "Off" << 3 << false << 100;
}

void tst_NavigationLabels::pictureCoversWhatTheLabelsDraw()
{
    QFETCH(QList<int>, segments);
    QFETCH(QString, name);
    QFETCH(bool, slider);
    QFETCH(QString, secondRow);
    QFETCH(int, selected);
    QFETCH(bool, editing);
    QFETCH(int, largestShare);
    PaintedLabels labels;
    for (const int segment : std::as_const(segments))
        labels.setLabel(segment, deviceIcon(name, slider, secondRow));
    labels.setLabelsRefreshButtonsVisible(true);
    // startEditing() is refused without this permission.
    labels.setCanEditLabels(true);
    labels.setSelectedSegment(selected);
    if (editing)
        QVERIFY(labels.startEditing(selected));
    // Shown larger than the drawing, as the gadget at a large size shows it.
    const QSizeF size = labels.defaultSize() * 1.5;
    // The picture is painted here and not through drawn(), which would set the size back to the
    // default.
    labels.setSize(size);
    QImage picture(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    labels.paint(&painter);
    painter.end();
    // Grows into the smallest rectangle round all painted pixels and stays null when there are
    // none. Here any alpha above 0 counts, unlike in strayPixels(), because even a faint edge
    // outside the area would be cut off.
    QRect painted;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                painted = painted.united(QRect(x, y, 1, 1));
    // Compared directly with pixel positions, so the area has to follow the enlarged size and not
    // the default one.
    const QRectF area = labels.paintedArea();
    QVERIFY(!area.isEmpty());
    // Nothing painted is fine, as in the row without labels; otherwise the area must enclose all
    // of it.
    QVERIFY2(painted.isEmpty() || area.contains(QRectF(painted)),
             qPrintable(QStringLiteral("drawn %1,%2 %3x%4 outside the picture %5,%6 %7x%8")
                                .arg(painted.x())
                                .arg(painted.y())
                                .arg(painted.width())
                                .arg(painted.height())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
    // On a picture of 600 by 600 with a share of 10 percent, the area may be at most 36000 square
    // units.
    QVERIFY2(area.width() * area.height() <= size.width() * size.height() * largestShare / 100.0,
             qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));
}

void tst_NavigationLabels::pageNamesWholeAtEverySegment_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<QStringList>("names"); // the pages a new project names, in its language
    const QList<QPair<const char *, QStringList>> languages{
        { "English",
          { "Lights", "Scenarios", "Shutters", "Presence sensors", "Light sensors", "Thermoregulation", "Gateways",
            "Sound system", "Energy", "Load management" } },
        { "German",
          { "Beleuchtung", "Szenarien", "Rollläden", "Präsenzmelder", "Helligkeitssensoren", "Temperaturregelung",
            "Gateways", "Audiosystem", "Energie", "Lastmanagement" } },
        { "French",
          { "Éclairage", "Scénarios", "Volets roulants", "Détecteurs de présence", "Capteurs de luminosité",
            "Thermorégulation", "Passerelles", "Diffusion sonore", "Énergie", "Gestion des charges" } },
        { "Italian",
          { "Luci", "Scenari", "Tapparelle", "Sensori di presenza", "Sensori di luminosità", "Termoregolazione",
            "Gateway", "Diffusione sonora", "Energia", "Gestione carichi" } },
        { "Arabic",
          { "الإضاءة", "السيناريوهات", "المصاريع", "مستشعرات الحضور", "مستشعرات الإضاءة",
            "التحكم في درجة الحرارة", "البوابات", "نظام الصوت", "الطاقة", "إدارة الأحمال" } },
    };
    // Each language gets one row for each segment, 40 rows in all. The names come from the table
    // itself, so no translator is needed.
    for (const auto &language : languages)
        for (int segment = 0; segment < 8; ++segment)
            QTest::addRow("%s, segment %d", language.first, segment) << segment << language.second;
}

// Every page name a project may have is drawn whole wherever the home page puts it: alone
// on the wheel, beside its two neighbours, and with every segment taken; inside the rim,
// off the icons, in its own segment and clear of the other labels.
void tst_NavigationLabels::pageNamesWholeAtEverySegment()
{
    QFETCH(int, segment);
    QFETCH(QStringList, names);
    // The neighbours wrap round the wheel: adding 7 modulo 8 steps back by one, so segment 0 has 7
    // and 1 beside it. The third list holds the tested segment too, which is skipped below.
    const QList<QList<int>> neighbourhoods{ {}, { (segment + 7) % 8, (segment + 1) % 8 }, { 0, 1, 2, 3, 4, 5, 6, 7 } };
    QStringList problems;
    // One object serves all the layouts of a row, so every label has to be cleared before the next
    // layout is set up.
    NavigationLabels labels;
    // The home page's labels: no refresh marks.
    labels.setLabelsRefreshButtonsVisible(false);
    for (const QString &name : std::as_const(names)) {
        for (const QList<int> &others : neighbourhoods) {
            for (int s = 0; s < 8; ++s)
                labels.clearLabel(s);
            // Eight empty entries, one for each segment; those still empty later get no label and
            // are not checked.
            QStringList shown(8);
            shown[segment] = name;
            int next = 0;
            for (const int other : others) {
                if (other == segment)
                    continue;
                // The other pages: the longest names of the language first.
                QStringList longest = names;
                // Long neighbours leave the least room, so they make the hardest case.
                std::sort(longest.begin(), longest.end(),
                          [](const QString &a, const QString &b) { return a.size() > b.size(); });
                // The tested name must not turn up a second time, or the messages could not tell
                // the two apart.
                longest.removeAll(name);
                // Nine names are left for at most seven neighbours, so none repeats; the modulo
                // keeps the index in range should a list be shorter.
                shown[other] = longest.at(next++ % longest.size());
            }
            for (int s = 0; s < 8; ++s) {
                if (shown.at(s).isEmpty())
                    continue;
                NavigationIcon icon;
                // Gives each segment an id of its own, from -10 for the first to -80 for the last.
                icon.m_id = -10 * (s + 1);
                icon.setText(shown.at(s));
                labels.setLabel(s, icon);
            }
            const QString where = QStringLiteral("\"%1\" with %2 others").arg(name).arg(others.size());
            for (int s = 0; s < 8; ++s) {
                if (shown.at(s).isEmpty())
                    continue;
                const QStringList lines = labels.drawnLines(s);
                // The comparison is exact, as these labels have neither a slider nor a second row.
                if (lines.join(QLatin1Char(' ')) != shown.at(s))
                    problems.append(QStringLiteral("%1: \"%2\" drawn as \"%3\"")
                                            .arg(where, shown.at(s), lines.join(QLatin1Char('|'))));
                // Each drawn line lies in its own segment.
                for (const QRectF &part : labels.drawnParts(s, false)) {
                    const QPointF c = part.center();
                    // The angle of the part's middle, clockwise from the top like the segments: a
                    // part at (312, 200) gives 90 degrees, which is segment 2.
                    const qreal a = qRadiansToDegrees(std::atan2(c.x() - DISC_CENTRE.x(), DISC_CENTRE.y() - c.y()));
                    // The remainder folds the difference into -180 to 180 degrees. That matters
                    // left of the top, where segment 7 lies at 315 while the angle comes out as
                    // -45: the difference of -360 becomes 0. Half a segment, 22.5 degrees, is
                    // allowed on either side.
                    if (std::fabs(std::remainder(a - 45.0 * s, 360.0)) > 22.5)
                        problems.append(QStringLiteral("%1: \"%2\" drawn in another segment").arg(where, shown.at(s)));
                }
                // Each pair is compared once. Parts that merely touch do not intersect, but there
                // is no tolerance for a small overlap here.
                for (int other = s + 1; other < 8; ++other)
                    for (const QRectF &part : labels.drawnParts(s))
                        for (const QRectF &theirs : labels.drawnParts(other))
                            if (part.intersects(theirs))
                                problems.append(QStringLiteral("%1: \"%2\" meets \"%3\"")
                                                        .arg(where, shown.at(s), shown.at(other)));
            }
            // Painted for every layout, since the place of a name can change with its neighbours.
            const QStringList stray = strayPixels(drawn(labels));
            if (!stray.isEmpty())
                problems.append(QStringLiteral("%1: drawn past the rim or over an icon at %2")
                                        .arg(where, stray.mid(0, 5).join(QLatin1Char(' '))));
        }
    }
    // The same fault can show up for several parts, so repeats are dropped before the first 20
    // messages are printed.
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_NavigationLabels)
#include "tst_NavigationLabels.moc"
