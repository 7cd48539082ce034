#pragma once

#include "gadgets/SvgControlObject.h"

#include <QFont>
#include <QList>
#include <QRectF>

namespace Kelvora {
namespace Gadgets {

class SvgButton;

/*
 * The information plate under the wheel. Dragging it moves the gadget; it offers the
 * settings dialog through configButtonClicked(). It shows two lines of text that the
 * program gives it: what runs (the project) and how (demo mode, simulated gateways).
 * It follows the application's layout direction: right to left it is drawn mirrored.
 */
class InfoControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString PANEL_ID;
    static const QString DRAG_ID;
    static const QString CONFIG_BUTTON_ID;

    explicit InfoControl(QQuickItem *parent = nullptr);

    SvgElement *dragElement() const;

    // The plate's two lines; an empty detail leaves the title alone in the middle.
    void setTexts(const QString &title, const QString &detail);
    QString title() const { return m_title; }
    QString detail() const { return m_detail; }
    // The two lines as they are drawn (an elided one carries its "…"); each takes a smaller
    // font before it is shortened in its middle.
    QString drawnTitle() const;
    QString drawnDetail() const;
    // Where the drawn lines lie (each its text's width and its font's height), in the
    // drawing's coordinates, title first; and the inside of the plate's outline. The lines
    // are laid out in the pixels of the gadget's size, and both fit the plate at any size.
    QList<QRectF> lineRects() const;
    QRectF innerBounds() const;

    void updateCache() override;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void configButtonClicked();

protected:
    // Only the plate and its buttons: a picture of the wheel's size would be empty above.
    QRectF paintedArea() const override;

private:
    struct Line
    {
        QString text;
        bool title = false;
        QFont font;
        // The line's place in the drawing's coordinates.
        QRectF rect;
    };
    // Right to left the plate is its own mirror (about its middle): the status dot at the
    // right, the settings button at the left, the lines between them starting at the right.
    qreal plateCentre() const;
    QRectF mirrored(const QRectF &rect) const;
    void applyDirection();
    // Where the lines go (beside the status dot, up to the settings button).
    QRectF textArea() const;
    // Pixels of the plate's picture per unit of the drawing.
    qreal pixelsPerUnit() const;
    // The lines laid out for a picture of that many pixels per unit.
    QList<Line> lines(qreal pixelsPerUnit) const;

    SvgButton *m_dragElement;
    SvgButton *m_configButton;
    QString m_title;
    QString m_detail;
};

} // namespace Gadgets
} // namespace Kelvora
