#include "gadgets/Utilities/PaintedTexture_p.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <cmath>

using Kelvora::Gadgets::Utilities::PaintedTexture;

namespace {

// Stripes one pixel of the picture wide, light and dark by turns: rows, or columns.
class Stripes : public QQuickPaintedItem
{
public:
    Stripes(bool rows, const QRectF &area)
        : m_rows(rows)
        , m_area(area)
    {
        setFlag(ItemHasContents);
        setAntialiasing(true);
    }

    void paint(QPainter *painter) override
    {
        // In the picture's own pixels, as the plate's text is drawn.
        const QTransform world = painter->worldTransform();
        const QRectF pixels = world.mapRect(QRectF(0, 0, width(), height()));
        painter->save();
        painter->setWorldTransform(QTransform::fromTranslate(world.dx(), world.dy()));
        painter->setRenderHint(QPainter::Antialiasing, false);
        const int count = int(std::ceil(m_rows ? pixels.height() : pixels.width()));
        for (int i = 0; i < count; ++i) {
            const QColor colour = i % 2 ? QColor(250, 250, 250) : QColor(10, 10, 10);
            painter->fillRect(m_rows ? QRect(0, i, int(std::ceil(pixels.width())), 1)
                                     : QRect(i, 0, 1, int(std::ceil(pixels.height()))),
                              colour);
        }
        painter->restore();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override
    {
        return m_texture.update(this, oldNode, [this](QPainter *painter) { paint(painter); }, m_area);
    }

private:
    bool m_rows;
    QRectF m_area;
    PaintedTexture m_texture;
};

} // namespace

class tst_PaintedTexture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    void onePixelOnOnePixel_data();
    void onePixelOnOnePixel();
};

void tst_PaintedTexture::onePixelOnOnePixel_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QRectF>("area");
    // The gadget's scales: at 1280x800, at 1920x1080, small ones; the whole item and a part
    // of it (a plate at the wheel's foot).
    const QList<qreal> scales{ 1.67708, 2.08478, 0.8, 1.33333, 0.94123 };
    for (const qreal scale : scales) {
        for (const bool rows : { true, false }) {
            const char *what = rows ? "rows" : "columns";
            QTest::addRow("%s at %g", what, scale) << scale << rows << QRectF();
            QTest::addRow("%s of a part at %g", what, scale) << scale << rows << QRectF(107.3, 390.2, 184.6, 49.7);
        }
    }
}

// A picture made for the item's size on the screen is shown pixel for pixel: no row or
// column of it is dropped (or doubled) on the way, wherever the item lies in the scene.
void tst_PaintedTexture::onePixelOnOnePixel()
{
    QFETCH(qreal, scale);
    QFETCH(bool, rows);
    QFETCH(QRectF, area);
    const QSizeF size(400, 460);
    QQuickWindow window;
    window.resize(QSizeF(size * scale + QSizeF(20, 20)).toSize());
    window.setColor(Qt::red);
    QQuickItem wrapper(window.contentItem());
    wrapper.setPosition(QPointF(7, 5));
    wrapper.setTransformOrigin(QQuickItem::TopLeft);
    wrapper.setScale(scale);
    Stripes stripes(rows, area);
    stripes.setParentItem(&wrapper);
    stripes.setSize(size);
    // The texture size a control takes at that scale: its size on the screen, rounded up.
    stripes.setTextureSize(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    const QImage picture = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());

    // Where the picture shows on the screen: whole pixels inside the painted area.
    const QRectF painted = area.isNull() ? QRectF(QPointF(0, 0), size) : area;
    const QRectF onScreen(7 + painted.left() * scale, 5 + painted.top() * scale, painted.width() * scale,
                          painted.height() * scale);
    const QRect inside(QPoint(int(std::ceil(onScreen.left())) + 1, int(std::ceil(onScreen.top())) + 1),
                       QPoint(int(std::floor(onScreen.right())) - 2, int(std::floor(onScreen.bottom())) - 2));
    QVERIFY(inside.width() > 20 && inside.height() > 20);
    const auto light = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) > 128; };
    const int along = rows ? inside.height() : inside.width();
    const int across = rows ? inside.width() : inside.height();
    for (int i = 1; i < along; ++i) {
        for (int j = 0; j < across; j += 37) {
            const int x = rows ? inside.left() + j : inside.left() + i;
            const int y = rows ? inside.top() + i : inside.top() + j;
            const bool before = rows ? light(x, y - 1) : light(x - 1, y);
            if (light(x, y) == before)
                QFAIL(qPrintable(QStringLiteral("%1 %2 shows the same stripe as the one before it (at %3,%4)")
                                         .arg(QLatin1String(rows ? "row" : "column"))
                                         .arg(rows ? y : x)
                                         .arg(x)
                                         .arg(y)));
        }
    }
}

QTEST_MAIN(tst_PaintedTexture)
#include "tst_PaintedTexture.moc"
