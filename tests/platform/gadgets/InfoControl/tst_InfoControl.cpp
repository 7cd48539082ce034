#include "gadgets/InfoControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgElement.h"
#include "gadgets/ThemeProvider.h"
#include "utilities/InitSettings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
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

// The plate as the gadget's window shows it: the scene scaled as the window scales it, the
// plate's picture made at that resolution (software rendering, as without a GPU).
QImage shown(InfoControl &info, qreal scale)
{
    QQuickWindow window;
    window.resize((info.defaultSize() * scale).toSize());
    window.setColor(Qt::transparent);
    QQuickItem wrapper(window.contentItem());
    wrapper.setTransformOrigin(QQuickItem::TopLeft);
    wrapper.setScale(scale);
    info.setParentItem(&wrapper);
    info.setSize(info.defaultSize());
    info.setRenderScale(scale);
    window.show();
    // The window is drawn when it is exposed; the picture is taken from the scene itself.
    const QImage picture = QTest::qWaitForWindowExposed(&window, 10000) ? window.grabWindow() : QImage();
    info.setParentItem(nullptr);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    void initTestCase()
    {
        ThemeProvider::initResources();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    void bothLinesWhole_data();
    void bothLinesWhole();
    void rightToLeftIsTheMirror();
    void textNotCut_data();
    void textNotCut();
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

void tst_InfoControl::textNotCut_data()
{
    QTest::addColumn<qreal>("scale");
    const QPair<qreal, qreal> scales = gadgetScales();
    // The largest the gadget gets at 1280x800 (its window's height), and the others.
    QTest::addRow("smallest") << scales.first;
    QTest::addRow("0.8") << 0.8;
    QTest::addRow("at 1280x800") << 1.677;
    QTest::addRow("at 1920x1080") << 2.085;
    QTest::addRow("largest") << scales.second;
}

// In the window's picture, the detail's letters reach below its line ("g", "y") as far as
// the same letters drawn freely at the size drawn: nothing of them is cut off.
void tst_InfoControl::textNotCut()
{
    QFETCH(qreal, scale);
    const QString detail = QStringLiteral("gygy gygy");
    InfoControl info;
    info.setTexts(QStringLiteral("Xx"), detail);
    const QImage picture = shown(info, scale);
    InfoControl plain;
    const QImage empty = shown(plain, scale);
    QVERIFY(picture.size() == empty.size() && !picture.isNull());
    // The detail's ink: in the lower half of the plate, where the texts change the picture.
    const QRectF plate = info.boundsOnElement(InfoControl::PANEL_ID);
    const int top = int((plate.top() + plate.height() / 2) * scale);
    const int bottom = int(plate.bottom() * scale);
    QRect ink;
    for (int y = top; y < bottom && y < picture.height(); ++y)
        for (int x = int(plate.left() * scale); x < int(plate.right() * scale) && x < picture.width(); ++x)
            if (qAbs(qGray(picture.pixel(x, y)) - qGray(empty.pixel(x, y))) > 40)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // The same text drawn without any bounds, at the pixel size whose width matches.
    const auto freeInk = [&detail](int pixelSize) {
        QFont font;
        font.setPixelSize(pixelSize);
        QImage free(pixelSize * 20, pixelSize * 4, QImage::Format_ARGB32_Premultiplied);
        free.fill(Qt::transparent);
        QPainter painter(&free);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(pixelSize, pixelSize * 2), detail);
        painter.end();
        QRect r;
        for (int y = 0; y < free.height(); ++y)
            for (int x = 0; x < free.width(); ++x)
                if (qAlpha(free.pixel(x, y)) > 40)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    int best = 0;
    QRect reference;
    for (int size = std::max(2, ink.height() / 2); size <= ink.height() * 2; ++size) {
        const QRect r = freeInk(size);
        if (best == 0 || qAbs(r.width() - ink.width()) < qAbs(reference.width() - ink.width())) {
            best = size;
            reference = r;
        }
    }
    QVERIFY2(ink.height() >= reference.height() - 1,
             qPrintable(QStringLiteral("drawn %1 px high, free %2 px (size %3)").arg(ink.height()).arg(reference.height()).arg(best)));
}

QTEST_MAIN(tst_InfoControl)
#include "tst_InfoControl.moc"
