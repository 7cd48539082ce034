#include "gadgets/InfoControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgElement.h"
#include "gadgets/ThemeProvider.h"
#include "utilities/InitSettings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

using namespace Kelvora::Gadgets;
using Kelvora::Utilities::InitSettings;

namespace {

const QString TITLE = QStringLiteral("Active configuration");
const QString DETAIL = QStringLiteral("Simulated gateways");

// The gadget's smallest and largest scale, as the main window takes them from the wheel.
QPair<qreal, qreal> gadgetScales()
{
    NavigationControl wheel;
    const QRectF b = wheel.boundsOnElement(NavigationControl::BACKGROUND_ID);
    const qreal w = qRound(b.width());
    const qreal h = qRound(b.height());
    return { std::max(InitSettings::gadgetMinWidth() / w, InitSettings::gadgetMinHeight() / h),
             std::min(InitSettings::gadgetMaxWidth() / w, InitSettings::gadgetMaxHeight() / h) };
}

// The plate drawn at a scale as the scene draws it: the picture in pixels of that scale.
QImage drawn(InfoControl &info, qreal scale)
{
    info.setSize(info.defaultSize());
    info.setRenderScale(scale);
    QImage picture((info.defaultSize() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    info.paint(&painter);
    painter.end();
    return picture;
}

QRectF mirroredAbout(const QRectF &r, qreal centre)
{
    return QRectF(2 * centre - r.right(), r.top(), r.width(), r.height());
}

bool near(const QRectF &a, const QRectF &b)
{
    return std::abs(a.left() - b.left()) < 0.01 && std::abs(a.top() - b.top()) < 0.01
            && std::abs(a.width() - b.width()) < 0.01 && std::abs(a.height() - b.height()) < 0.01;
}

} // namespace

class tst_InfoControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    void bothLinesWhole_data();
    void bothLinesWhole();
    void rightToLeftIsTheMirror();
};

void tst_InfoControl::bothLinesWhole_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("direction");
    const QPair<qreal, qreal> scales = gadgetScales();
    const QList<QPair<const char *, qreal>> sizes = {
        { "smallest", scales.first }, { "0.6", 0.6 }, { "0.75", 0.75 }, { "0.9", 0.9 },
        { "default", 1.0 }, { "1.5", 1.5 }, { "2.2", 2.2 }, { "largest", scales.second },
    };
    for (const auto &size : sizes) {
        QTest::addRow("%s, left to right", size.first) << size.second << int(Qt::LeftToRight);
        QTest::addRow("%s, right to left", size.first) << size.second << int(Qt::RightToLeft);
    }
}

// At every gadget size both lines lie whole inside the plate's outline, one above the
// other, and neither is shortened.
void tst_InfoControl::bothLinesWhole()
{
    QFETCH(qreal, scale);
    QFETCH(int, direction);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    InfoControl info;
    info.setTexts(TITLE, DETAIL);
    const QImage picture = drawn(info, scale);
    const QRectF inner = info.innerBounds();
    QVERIFY(!inner.isEmpty());
    const QList<QRectF> lines = info.lineRects();
    QCOMPARE(lines.size(), 2);
    for (const QRectF &line : lines)
        QVERIFY2(inner.contains(line), qPrintable(QStringLiteral("line %1,%2 %3x%4 outside %5,%6 %7x%8")
                                                         .arg(line.x()).arg(line.y()).arg(line.width()).arg(line.height())
                                                         .arg(inner.x()).arg(inner.y()).arg(inner.width()).arg(inner.height())));
    QVERIFY(lines.at(0).bottom() <= lines.at(1).top());
    QCOMPARE(info.drawnTitle(), TITLE);
    QCOMPARE(info.drawnDetail(), DETAIL);
    // The lines are drawn where they are said to lie: the text's pixels, beyond what the
    // plate draws without text, are inside the line rectangles.
    InfoControl plain;
    const QImage empty = drawn(plain, scale);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAbs(qAlpha(picture.pixel(x, y)) - qAlpha(empty.pixel(x, y))) + qAbs(qGray(picture.pixel(x, y)) - qGray(empty.pixel(x, y))) < 60)
                continue;
            const QPointF at((x + 0.5) / scale, (y + 0.5) / scale);
            const bool onLine = std::any_of(lines.cbegin(), lines.cend(), [&at, scale](const QRectF &r) {
                return r.adjusted(-1.5 / scale, -1.5 / scale, 1.5 / scale, 1.5 / scale).contains(at);
            });
            ++(onLine ? inside : outside);
        }
    }
    QVERIFY(inside > 0);
    QCOMPARE(outside, 0);
}

// Right to left the plate is the mirror of itself: the status dot at the right, the
// settings button at the left (where it takes its clicks), the lines from the right.
void tst_InfoControl::rightToLeftIsTheMirror()
{
    InfoControl ltr;
    ltr.setTexts(TITLE, DETAIL);
    const QImage ltrPicture = drawn(ltr, 1.0);
    const QRectF button = ltr.element(InfoControl::CONFIG_BUTTON_ID)->bounds();
    const QRectF plate = ltr.boundsOnElement(InfoControl::PANEL_ID);
    const qreal centre = plate.center().x();
    const QList<QRectF> ltrLines = ltr.lineRects();
    InfoControl ltrPlain;
    const QImage ltrEmpty = drawn(ltrPlain, 1.0);

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    InfoControl rtl;
    rtl.setTexts(TITLE, DETAIL);
    drawn(rtl, 1.0);
    const QRectF rtlButton = rtl.element(InfoControl::CONFIG_BUTTON_ID)->bounds();
    QVERIFY(near(rtlButton, mirroredAbout(button, centre)));
    QVERIFY(rtlButton.right() < centre);
    QCOMPARE(rtl.elementAt(rtlButton.center()), rtl.element(InfoControl::CONFIG_BUTTON_ID));
    const QList<QRectF> rtlLines = rtl.lineRects();
    QCOMPARE(rtlLines.size(), ltrLines.size());
    for (int i = 0; i < rtlLines.size(); ++i)
        QVERIFY2(near(rtlLines.at(i), mirroredAbout(ltrLines.at(i), centre)), qPrintable(QString::number(i)));
    // The drawing without its texts is the mirrored picture.
    InfoControl rtlPlain;
    const QImage rtlEmpty = drawn(rtlPlain, 1.0);
    QVERIFY(qAbs(centre * 2 - ltrEmpty.width()) < 1);
    const QImage expected = ltrEmpty.mirrored(true, false);
    int differing = 0;
    int drawnPixels = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = expected.pixel(x, y);
            const QRgb b = rtlEmpty.pixel(x, y);
            if (qAlpha(a) > 0)
                ++drawnPixels;
            if (qAbs(qAlpha(a) - qAlpha(b)) > 40 || qAbs(qGray(a) - qGray(b)) > 40)
                ++differing;
        }
    }
    QVERIFY(drawnPixels > 1000);
    QVERIFY2(differing * 200 < drawnPixels, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(drawnPixels)));
    // And the status dot is not where it was.
    QVERIFY(ltrEmpty != rtlEmpty);
    Q_UNUSED(ltrPicture);
}

QTEST_MAIN(tst_InfoControl)
#include "tst_InfoControl.moc"
