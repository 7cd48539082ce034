#pragma once

// Test support: what a widget draws, as runs of text and pictures where they are drawn,
// recorded by painting the widget (and its children) on a device that keeps the painter's
// calls instead of pixels. Answers whether a path reads left to right as shown, whether a
// name reads in its own order, and whether the buttons' labels are drawn whole.

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

#include <climits>
#include <cmath>

namespace TestSupport {

class DrawnText
{
public:
    struct Run
    {
        QRectF rect;  // where it is drawn, in the painted widget's coordinates
        QString text; // the characters in their logical order, without directional marks
        bool rightToLeft = false; // laid out right to left: its first character on the right
    };

    explicit DrawnText(QWidget *widget)
        : m_device(widget)
    {
        // The widgets paint with this painter: laid out in the application's direction, as
        // a painter on the screen is (a painter on another device takes no direction).
        QPainter painter(&m_device);
        painter.setLayoutDirection(QGuiApplication::layoutDirection());
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }

    QList<Run> runs() const { return m_device.engine.runs; }
    QList<QRectF> pictures() const { return m_device.engine.pictures; }

    // Each line of text as it reads from left to right: the runs of one baseline inside
    // the rectangle (all when null), from left to right, joined. A left-to-right text reads
    // as it is written; "/tmp/kits" laid out right to left reads "tmp/kits/".
    QStringList lines(const QRectF &inside = QRectF()) const { return joinedRuns(inside, false); }

    // Each line of text as the eye sees it from left to right: as lines(), with the runs laid
    // out right to left turned round (and their brackets mirrored, as they are drawn).
    // "Ground floor gateway" (1) drawn left to right reads so; an Arabic name in quotes with
    // its id, drawn right to left, reads (1) "..." with the name's letters the other way.
    QStringList visualLines(const QRectF &inside = QRectF()) const { return joinedRuns(inside, true); }

    // The lines of a plain text as a label draws it, seen from the left (visualLines()).
    static QStringList seenInALabel(const QString &text)
    {
        QLabel label(text);
        label.setTextFormat(Qt::PlainText);
        label.adjustSize();
        return DrawnText(&label).visualLines();
    }

    // A text of one line as a label shows it on its own, laid out in the direction of its
    // first letter, seen from the left (as visualLines() sees it): how the text reads in
    // its own order.
    static QString seenOnItsOwn(const QString &text) { return seenInALabel(text).value(0); }

    // For each line (from the top) that holds the text, the text of the run drawn first on
    // it: its leftmost run laid out left to right, its rightmost right to left (a line read
    // from the other side, a sentence turned round, starts with another run).
    QStringList firstRunsOfLines(const QString &holding, Qt::LayoutDirection direction) const
    {
        QMap<int, QMap<qreal, QString>> byLine;
        for (const Run &run : m_device.engine.runs) {
            if (!run.text.isEmpty())
                byLine[int(std::lround(run.rect.bottom()))][run.rect.left()] += run.text;
        }
        QStringList result;
        for (const QMap<qreal, QString> &line : byLine) {
            QString text;
            for (const QString &part : line)
                text += part;
            if (text.contains(holding))
                result.append(direction == Qt::RightToLeft ? line.last() : line.first());
        }
        return result;
    }

    // Whether a line drawn reads as the text, whole or shortened with an ellipsis ("…") in
    // its place at its end, its start or its middle.
    static bool readsAs(const QString &drawn, const QString &text)
    {
        if (drawn == text)
            return true;
        const QChar ellipsis(0x2026);
        const qsizetype at = drawn.indexOf(ellipsis);
        if (at < 0 || drawn.indexOf(ellipsis, at + 1) >= 0)
            return false;
        const QString head = drawn.left(at);
        const QString tail = drawn.mid(at + 1);
        return head.size() + tail.size() < text.size() && text.startsWith(head) && text.endsWith(tail);
    }

    // The faults of the labels of the widget's shown push buttons, one line each: a text
    // not drawn, a text not lying whole in its button's room for a label (its contents,
    // inside the frame), a text over its icon or away from it, a text and icon not centred
    // together, a button narrower than its text and icon need.
    static QStringList buttonLabelFaults(QWidget *widget)
    {
        QStringList faults;
        QList<QPushButton *> buttons = widget->findChildren<QPushButton *>();
        if (auto *self = qobject_cast<QPushButton *>(widget))
            buttons.prepend(self);
        for (QPushButton *button : buttons) {
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            if (!button->isVisibleTo(widget->window()) || text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const QRectF contents = button->style()->subElementRect(QStyle::SE_PushButtonContents,
                    &option, button);
            const DrawnText drawn(button);
            QRectF textRect;
            for (const Run &run : drawn.runs()) {
                if (!run.text.isEmpty())
                    textRect = textRect.isNull() ? run.rect : textRect.united(run.rect);
            }
            QRectF iconRect;
            if (!button->icon().isNull()) {
                // the icon's picture: at most the icon size (the frame is drawn as one too)
                for (const QRectF &picture : drawn.pictures()) {
                    if (picture.width() <= button->iconSize().width()
                            && picture.height() <= button->iconSize().height())
                        iconRect = picture;
                }
            }
            const auto where = [](const QRectF &r) {
                return QStringLiteral("%1..%2").arg(r.left()).arg(r.right());
            };
            const QString name = QStringLiteral("\"%1\" (%2 wide, room %3, text %4, icon %5): ")
                                         .arg(text)
                                         .arg(button->width())
                                         .arg(where(contents), where(textRect), where(iconRect));
            const int needed = button->fontMetrics().horizontalAdvance(text)
                    + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            if (textRect.isNull()) {
                faults.append(name + QStringLiteral("no text drawn"));
                continue;
            }
            if (!contents.adjusted(-0.5, -0.5, 0.5, 0.5).contains(textRect))
                faults.append(name + QStringLiteral("text not whole in its button"));
            if (!iconRect.isNull() && iconRect.intersects(textRect))
                faults.append(name + QStringLiteral("text over its icon"));
            else if (!iconRect.isNull()
                    && qMax(iconRect.left() - textRect.right(), textRect.left() - iconRect.right())
                            > ICON_GAP)
                faults.append(name + QStringLiteral("text away from its icon"));
            const QRectF label = iconRect.isNull() ? textRect : textRect.united(iconRect);
            const qreal leftGap = label.left() - contents.left();
            const qreal rightGap = contents.right() - label.right();
            if (std::abs(leftGap - rightGap) > CENTRED_WITHIN)
                faults.append(name + QStringLiteral("label not centred (%1 left, %2 right)")
                                             .arg(leftGap)
                                             .arg(rightGap));
            if (contents.width() < needed)
                faults.append(name + QStringLiteral("button narrower than its label (%1)").arg(needed));
        }
        return faults;
    }

    // How much more room a label may leave on one side than on the other: Qt counts the
    // room between an icon and its text as 4 pixels and draws it as 2, measures the text by
    // its bounding box, and rounds.
    static constexpr qreal CENTRED_WITHIN = 6;
    // The most room between an icon and its text (Qt leaves 2 pixels, and rounds).
    static constexpr qreal ICON_GAP = 4;

private:
    QStringList joinedRuns(const QRectF &inside, bool turnRightToLeftRuns) const
    {
        QMap<int, QMap<qreal, QString>> byLine;
        for (const Run &run : m_device.engine.runs) {
            if (run.text.isEmpty() || (!inside.isNull() && !inside.contains(run.rect.center())))
                continue;
            byLine[int(std::lround(run.rect.bottom()))][run.rect.left()]
                    += turnRightToLeftRuns && run.rightToLeft ? turnedRound(run.text) : run.text;
        }
        QStringList result;
        for (const QMap<qreal, QString> &line : byLine) {
            QString text;
            for (const QString &part : line)
                text += part;
            result.append(text);
        }
        return result;
    }

    static QString turnedRound(const QString &text)
    {
        QString turned;
        for (auto it = text.crbegin(); it != text.crend(); ++it)
            turned.append(it->mirroredChar());
        return turned;
    }

    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        { }

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
        {
            pictures.append(transform.mapRect(r));
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            QString text;
            for (const QChar c : item.text()) {
                // the directional marks, embeddings and isolates draw nothing
                if (c.direction() != QChar::DirLRE && c.direction() != QChar::DirRLE
                        && c.direction() != QChar::DirLRO && c.direction() != QChar::DirRLO
                        && c.direction() != QChar::DirPDF && c.direction() != QChar::DirLRI
                        && c.direction() != QChar::DirRLI && c.direction() != QChar::DirFSI
                        && c.direction() != QChar::DirPDI && c != QChar(0x200E)
                        && c != QChar(0x200F))
                    text.append(c);
            }
            runs.append({transform.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(),
                                 item.ascent() + item.descent())),
                    text, bool(item.renderFlags() & QTextItem::RightToLeft)});
        }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
        void drawLines(const QLineF *, int) override { }
        void drawLines(const QLine *, int) override { }
        void drawRects(const QRectF *, int) override { }
        void drawRects(const QRect *, int) override { }
        void drawEllipse(const QRectF &) override { }
        void drawPoints(const QPointF *, int) override { }
        void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }

        QTransform transform;
        QList<Run> runs;
        QList<QRectF> pictures;
    };

    class Device : public QPaintDevice
    {
    public:
        explicit Device(QWidget *widget)
            : size(widget->size())
            , dpiX(widget->logicalDpiX())
            , dpiY(widget->logicalDpiY())
        { }
        QPaintEngine *paintEngine() const override { return &engine; }

        QSize size;
        int dpiX;
        int dpiY;
        mutable Engine engine;

    protected:
        int metric(PaintDeviceMetric metric) const override
        {
            switch (metric) {
            case PdmWidth:
                return size.width();
            case PdmHeight:
                return size.height();
            case PdmWidthMM:
                return int(size.width() * 25.4 / dpiX);
            case PdmHeightMM:
                return int(size.height() * 25.4 / dpiY);
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return dpiX;
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return dpiY;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            }
            return 0;
        }
    };

    Device m_device;
};

} // namespace TestSupport
