/*
 * Places a wheel with one icon in the scene of a QQuickWidget, gives it device names that look
 * like markup, and checks the tooltips of the icon, the label and the refresh mark. Each row is
 * checked twice at the same point: first the text toolTipInScene finds in the scene, then the text
 * QToolTip holds after a help event reaches the widget. The second text goes through shownText,
 * because it may be escaped for display.
 */
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/SceneToolTips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

using namespace Kelvora::Gadgets;
using Kelvora::Gadgets::Models::NavigationIcon;

namespace {

// What a tooltip shows of a text: Qt reads it as rich text when it might be markup.
QString shownText(const QString &tip)
{
    // Unescaped, <b>Bold</b> would come back from here as Bold, which no longer equals the
    // device's name.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

} // namespace

class tst_SceneToolTips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }
    void projectTextsShowAsTheyAre_data();
    void projectTextsShowAsTheyAre();
};

void tst_SceneToolTips::projectTextsShowAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("place");
    const QString bold = QStringLiteral("<b>Bold</b> & <i>x</i> \"q\"");
    const QString picture = QStringLiteral("Porch <img src=\"file:///usr/share/pixmaps/debian-logo.png\"> lamp");
    const QString entity = QStringLiteral("Hall &amp; stairs");
    // Three names at three places give nine rows; the plain name below is the tenth.
    for (const QString &place : { QStringLiteral("icon"), QStringLiteral("label"), QStringLiteral("refresh") }) {
        QTest::addRow("%s, bold and italic", qPrintable(place)) << bold << place;
        QTest::addRow("%s, picture", qPrintable(place)) << picture << place;
        QTest::addRow("%s, entity", qPrintable(place)) << entity << place;
    }
    QTest::addRow("icon, plain") << QStringLiteral("Kitchen worktop") << QStringLiteral("icon");
}

// A device's name is the project's text: its icon's, its label's and its refresh mark's
// tooltips show it literally, never as the markup it might be.
void tst_SceneToolTips::projectTextsShowAsTheyAre()
{
    QFETCH(QString, name);
    QFETCH(QString, place);
    QQuickWidget view;
    view.resize(400, 460);
    QQuickItem *root = view.quickWindow()->contentItem();
    new Utilities::SceneToolTips(&view, root);
    // Declared after the view, so it is destroyed first and leaves the scene while that still
    // exists.
    NavigationControl wheel;
    wheel.setParentItem(root);
    NavigationIcon icon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::LIGHTS)), name, 7);
    wheel.setIcons({ icon }, false);
    NavigationLabels *labels = wheel.labels();
    // The label and refresh rows need these parts shown and opaque to have something to point at.
    labels->setLabelsRefreshButtonsVisible(true);
    labels->setVisible(true);
    labels->setOpacity(1.0);
    view.show();

    QPointF scenePoint;
    QString expected = name;
    if (place == QLatin1String("icon")) {
        scenePoint = wheel.mapToScene(wheel.getSegmentCenter(0));
    } else if (place == QLatin1String("label")) {
        // The name's start, away from the refresh mark at its end.
        const QRectF text = labels->labelRect(0);
        // A quarter of the width left of the centre: in a label 80 wide this is 20 from its left
        // edge.
        scenePoint = labels->mapToScene(text.center() - QPointF(text.width() / 4, 0));
    } else {
        scenePoint = labels->mapToScene(labels->refreshRect(0).center());
        // Uses the control's own translation context, so the expected text follows its wording in
        // any language.
        expected = NavigationLabels::tr("Refresh %1").arg(name);
    }
    QCOMPARE(SvgControl::toolTipInScene(root, scenePoint), expected);

    QToolTip::hideText();
    const QPoint viewPoint = scenePoint.toPoint();
    // Sent directly instead of hovering and waiting for the tooltip delay; the event needs the
    // position both in the widget and on the screen.
    QHelpEvent help(QEvent::ToolTip, viewPoint, view.mapToGlobal(viewPoint));
    QApplication::sendEvent(&view, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(shownText(QToolTip::text()), expected);
    QToolTip::hideText();
}

QTEST_MAIN(tst_SceneToolTips)
#include "tst_SceneToolTips.moc"
