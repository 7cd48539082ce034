#pragma once

#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/SvgControlObject.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QTimer>

namespace Kelvora {
namespace Gadgets {

class RendererContainer;
class SvgButton;

/*
 * A row of command buttons that opens beside the wheel (or on a favorite): each button
 * is a plate drawn from the control's theme element with a button icon on it, and
 * carries a button id text.
 *
 * Layout: the buttons lie on the arc around the control's anchor (the position given to
 * the constructor) that passes through the centre given with the buttons (the selected
 * icon's middle), or, with a radial offset (a second row), on the arc that much further
 * out. No button's square meets another's, the obstacles' (setObstacles: the selected
 * device's slider bar, and for a second row the selected icon, its label and the first
 * row's buttons) or, on the icons' own ring, the selected icon's place:
 * the buttons stand as near the centre's direction as that allows, alternately after and
 * before it (with the arrangement flag set the first one after it, and an odd count has
 * its middle button on the centre where that is free), in clockwise order. When the
 * centre is the anchor itself the buttons form a horizontal row about it, with the flag
 * set on whole pitches (an odd count has its middle button on the centre), with the
 * flag clear on half pitches (an even count straddles it). The control's coordinates
 * are those of the item it is shown in.
 *
 * Input: a click emits elementPress, elementRelease and elementClick (in that order) for
 * the button; the keyboard selection (selectPrevious/NextButton) marks one button, and
 * pressSelectedButton / releaseSelectedButton emit the press, then the release and the
 * click, of that button.
 *
 * Each button names its command: the pointer resting on it shows the command's name
 * (commandName of its button id, or the tooltip of its icon when the page gave one). A
 * click on a button that sends a command (one whose icon does not open a second row)
 * marks the button as sent for SENT_MARK_TIME milliseconds.
 */
class CommandControl : public SvgControlObject
{
    Q_OBJECT

public:
    // A button: the icon drawn on the plate and the button id.
    struct ButtonData
    {
        ButtonData() = default;
        ButtonData(const Models::NavigationIcon &icon, const QString &buttonId)
            : m_icon(icon)
            , m_buttonId(buttonId)
        {
        }

        Models::NavigationIcon m_icon;
        QString m_buttonId;
    };

    // How long a button shows that its command was sent.
    static const int SENT_MARK_TIME;

    CommandControl(RendererContainer *renderer, const QPointF &position,
                   QQuickItem *parent = nullptr);
    ~CommandControl() override;

    // The translated name of the command of a button id ("FAN_LOW": "Low fan speed");
    // empty for an id the gadget does not use.
    static QString commandName(const QString &buttonId);
    // What the button at that index tells when the pointer rests on it: its icon's
    // tooltip when set, else the command's name, else the button id; empty out of range.
    QString buttonToolTip(int index) const;
    // The button that shows its command was sent, or -1.
    int sentButtonIndex() const { return m_sentIndex; }

    // The point around which the buttons are arranged (the wheel's centre).
    QPointF anchor() const { return m_anchor; }
    void setAnchor(const QPointF &anchor);
    // Distance added to the arc's radius (a second control lies outside the first).
    qreal radialOffset() const { return m_radialOffset; }
    void setRadialOffset(qreal offset);
    // Places the buttons keep clear of (the selected device's slider bar; for a second row
    // also the selected icon, its label and the first row's buttons), in the coordinates
    // of the item the control is shown in.
    QList<QRectF> obstacles() const { return m_obstacles; }
    void setObstacles(const QList<QRectF> &obstacles);

    // When on, setActiveButtons without a flag chooses it from the button count (set for
    // an odd count).
    void setAutoArrangeButtons(bool on);
    bool autoArrangeButtons() const { return m_autoArrangeButtons; }
    void setActiveButtons(const QList<ButtonData> &buttons, const QPointF &center);
    void setActiveButtons(const QList<ButtonData> &buttons, bool arrangementFlag,
                          const QPointF &center);
    QList<ButtonData> activeButtons() const { return m_buttons; }
    int buttonCount() const { return m_buttons.size(); }

    // The button id of one of this control's buttons; empty for any other element.
    QString getButtonId(SvgElement *element) const;
    // Index of the button with that id, or -1.
    int getButtonIndex(const QString &buttonId) const;
    // Centre of a button, in the coordinates of the item the control is shown in; the
    // control's position when the index is out of range.
    QPointF getButtonCenter(int index) const;
    SvgButton *buttonAt(int index) const;
    // The arrangement flag of the last setActiveButtons.
    bool m_arrangementFlag = false;

    // Marks a button as chosen (drawn selected); an unknown id clears the mark.
    void setSelectedButton(const QString &buttonId);
    QString selectedButtonId() const;
    int selectedButtonIndex() const { return m_selectedIndex; }
    // Replaces the icon of the buttons with that id.
    void setButtonIcon(const QString &buttonId, const Models::NavigationIcon &icon);

    // Keyboard: move the selection (wrapping; from none, to the last or the first button).
    void selectPreviousButton();
    void selectNextButton();
    // Press and release of the selected button (nothing without a selection).
    void pressSelectedButton();
    void releaseSelectedButton();

    void updateCache() override;
    void setCustomScale(double scale) override;
    void retranslateTexts() override;
    void handleMouseClick(QGraphicsSceneMouseEvent *event) override;
    QString toolTipAt(const QPointF &point) const override;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void buttonsChanged();
    void selectedButtonChanged(int index);

private:
    void layoutButtons();
    void updateAccessibility();
    void markSent(SvgElement *element);
    void clearSentMark();

    RendererContainer *m_plateRenderer;
    QPointF m_anchor;
    QPointF m_center;
    qreal m_radialOffset = 0.0;
    QList<QRectF> m_obstacles;
    bool m_autoArrangeButtons = false;
    QList<ButtonData> m_buttons;
    QList<SvgButton *> m_buttonElements;
    QList<QRectF> m_buttonRects;
    int m_selectedIndex = -1;
    int m_chosenIndex = -1;
    SvgButton *m_keyPressed = nullptr;
    int m_sentIndex = -1;
    QTimer m_sentTimer;
};

} // namespace Gadgets
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::Gadgets::CommandControl::ButtonData)
