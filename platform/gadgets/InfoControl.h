#pragma once

#include "gadgets/SvgControlObject.h"

#include <QFont>
#include <QPair>

namespace Kelvora {
namespace Gadgets {

class SvgButton;

/*
 * The information plate under the wheel. Dragging it moves the gadget; it offers the
 * settings dialog through configButtonClicked(). It shows two lines of text that the
 * program gives it: what runs (the project) and how (demo mode, simulated gateways).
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

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void configButtonClicked();

protected:
    // Only the plate and its buttons: a picture of the wheel's size would be empty above.
    QRectF paintedArea() const override;

private:
    // Where the lines go (right of the status dot, left of the settings button).
    QRectF textArea() const;
    QFont lineFont(bool title) const;
    // The font and the text drawn of a line.
    QPair<QFont, QString> fitted(const QString &text, bool title) const;

    SvgButton *m_dragElement;
    SvgButton *m_configButton;
    QString m_title;
    QString m_detail;
};

} // namespace Gadgets
} // namespace Kelvora
