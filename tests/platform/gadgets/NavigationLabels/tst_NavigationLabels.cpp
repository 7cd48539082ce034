#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

#include <QLineF>
#include <QSignalSpy>
#include <QtMath>

#include <cmath>
#include <QTest>

using namespace Kelvora::Gadgets;
using Kelvora::Gadgets::Models::NavigationIcon;

class tst_NavigationLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }
    void cleanText_data();
    void cleanText();
    void sliderSteps_data();
    void sliderSteps();
    void editingNeedsPermissionAndALabel();
    void labelsUseTheRingInsideTheRim_data();
    void labelsUseTheRingInsideTheRim();
    void selectedLabelShowsTheWholeName();
};

namespace {
// The default theme's wheel: disc centre (200, 200), rim at 188, icons 52 wide on the
// circle of radius 112, eight segments clockwise from the top.
const QPointF DISC_CENTRE(200, 200);
const qreal RIM = 188.0;
QRectF iconPlace(int segment)
{
    const qreal a = qDegreesToRadians(45.0 * segment);
    const QPointF c = DISC_CENTRE + QPointF(std::sin(a), -std::cos(a)) * 112.0;
    return QRectF(c - QPointF(26, 26), QSizeF(52, 52));
}
} // namespace

void tst_NavigationLabels::labelsUseTheRingInsideTheRim_data()
{
    QTest::addColumn<int>("segment");
    for (int segment = 0; segment < 8; ++segment)
        QTest::addRow("segment %d", segment) << segment;
}

void tst_NavigationLabels::labelsUseTheRingInsideTheRim()
{
    QFETCH(int, segment);
    NavigationLabels labels;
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
    for (int other = 0; other < 8; ++other)
        QVERIFY(!place.intersects(iconPlace(other).adjusted(4, 4, -4, -4)));
    for (int other = 0; other < 8; ++other)
        if (other != segment)
            QVERIFY(!place.intersects(labels.labelRect(other)));
    // The top and bottom labels get the room of the ring, wider than the theme's 58.
    if (segment == 0 || segment == 4)
        QVERIFY2(place.width() > 100, qPrintable(QString::number(place.width())));
    // The whole name is the label's tooltip, also where the label is too short for it.
    QCOMPARE(labels.toolTipAt(place.center() - QPointF(place.width() / 4, 0)), QStringLiteral("Kitchen worktop"));
}

void tst_NavigationLabels::selectedLabelShowsTheWholeName()
{
    NavigationLabels labels;
    NavigationIcon icon;
    icon.m_id = 1;
    icon.setText(QStringLiteral("Living room floor lamp by the window"));
    labels.setLabel(2, icon);
    labels.setLabelsRefreshButtonsVisible(true);
    const QRectF place = labels.labelRect(2);
    QCOMPARE(labels.labelBox(2), place);
    labels.setSelectedSegment(2);
    const QRectF box = labels.labelBox(2);
    // A plate wider than the place, inside the rim and clear of the icons.
    QVERIFY(box.width() > place.width());
    for (const QPointF &corner : { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() })
        QVERIFY(QLineF(DISC_CENTRE, corner).length() < RIM - 2);
    for (int other = 0; other < 8; ++other)
        QVERIFY(!box.intersects(iconPlace(other).adjusted(4, 4, -4, -4)));
    QVERIFY(box.contains(labels.refreshRect(2)));
}

void tst_NavigationLabels::cleanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::newRow("plain") << QStringLiteral("Kitchen") << QStringLiteral("Kitchen");
    QTest::newRow("spaces around") << QStringLiteral("  Kitchen \t") << QStringLiteral("Kitchen");
    QTest::newRow("controls inside") << QStringLiteral("Kit\u0001ch\u001fen\u007f") << QStringLiteral("Kitchen");
    QTest::newRow("line breaks become spaces") << QStringLiteral("Living\nroom") << QStringLiteral("Living room");
    QTest::newRow("format characters") << QStringLiteral("\u200eBath\u202e") << QStringLiteral("Bath");
    QTest::newRow("non-characters") << QStringLiteral("A\uffffB\ufffe") << QStringLiteral("AB");
    QTest::newRow("lone surrogate") << (QStringLiteral("Hall") + QChar(0xd800)) << QStringLiteral("Hall");
    QTest::newRow("surrogate pair kept") << QStringLiteral("Sun \U0001F31E") << QStringLiteral("Sun \U0001F31E");
    QTest::newRow("accents kept") << QStringLiteral("Salle à manger") << QStringLiteral("Salle à manger");
    QTest::newRow("only controls") << QStringLiteral("\u0002\u0003") << QString();
}

void tst_NavigationLabels::cleanText()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(NavigationLabels::cleanLabelText(text), clean);
}

void tst_NavigationLabels::sliderSteps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<int>("moves"); // positive up, negative down
    QTest::addColumn<double>("applied");
    QTest::newRow("up two steps") << 20.0 << QList<int>() << 2 << 40.0;
    QTest::newRow("down past the minimum stops there") << 10.0 << QList<int>() << -3 << 0.0;
    QTest::newRow("up past the maximum stops there") << 90.0 << QList<int>() << 4 << 100.0;
    QTest::newRow("an invalid step is skipped") << 20.0 << QList<int> { 3 } << 1 << 40.0;
    QTest::newRow("two invalid steps are skipped") << 20.0 << QList<int> { 3, 4 } << 1 << 50.0;
    QTest::newRow("no valid step above: stays") << 80.0 << QList<int> { 9, 10 } << 1 << 80.0;
}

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
    labels.setSliderInvalidValueSteps(2, QSet<int>(invalid.begin(), invalid.end()));
    labels.setSliderValue(2, start);
    labels.setSliderValueFormat(2, QStringLiteral("%1 %"));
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
    QCOMPARE(changed.size(), applied == start ? 0 : 1);
    QCOMPARE(labels.sliderText(2), QStringLiteral("%1 %").arg(QString::number(applied, 'f', 0)));
    labels.applyCurrentValue(2); // a second release applies nothing more
    QCOMPARE(changed.size(), applied == start ? 0 : 1);
}

void tst_NavigationLabels::editingNeedsPermissionAndALabel()
{
    NavigationLabels labels;
    labels.setLabel(0, NavigationIcon(Utilities::IconRenderer(), QStringLiteral("Lamp"), 7));
    QSignalSpy started(&labels, &NavigationLabels::labelEditStart);
    QVERIFY(!labels.startEditing(0));
    labels.setCanEditLabels(true);
    QVERIFY(!labels.startEditing(1)); // no label there
    QVERIFY(labels.startEditing(0));
    QCOMPARE(labels.editedTextAt(0), QStringLiteral("Lamp"));
    // Nobody accepts: the label keeps its text.
    QSignalSpy changed(&labels, &NavigationLabels::labelTextChanged);
    labels.endEditing(true);
    QCOMPARE(changed.size(), 0); // unchanged text is not offered
    QVERIFY(labels.startEditing(0));
    labels.setCanEditLabels(false); // editing stops with the permission
    QVERIFY(!labels.isEditing());
    QCOMPARE(started.size(), 2);
}

QTEST_MAIN(tst_NavigationLabels)
#include "tst_NavigationLabels.moc"
