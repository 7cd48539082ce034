#include "gadgets/CommandControl.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"

namespace Kelvora {
namespace Gadgets {

CommandControl::CommandControl(RendererContainer *renderer, const QPointF &position,
                               QQuickItem *parent)
    : SvgControlObject(renderer, parent)
    , m_plateRenderer(renderer)
    , m_anchor(position)
    , m_center(position)
{
}

CommandControl::~CommandControl() = default;

void CommandControl::setAnchor(const QPointF &anchor) { m_anchor = anchor; layoutButtons(); }
void CommandControl::setRadialOffset(qreal offset) { m_radialOffset = offset; layoutButtons(); }
void CommandControl::setAutoArrangeButtons(bool on) { m_autoArrangeButtons = on; }

void CommandControl::setActiveButtons(const QList<ButtonData> &buttons, const QPointF &center)
{
    setActiveButtons(buttons, m_autoArrangeButtons ? (buttons.size() % 2 == 1) : true, center);
}

void CommandControl::setActiveButtons(const QList<ButtonData> &buttons, bool arrangementFlag,
                                      const QPointF &center)
{
    m_buttons = buttons;
    m_arrangementFlag = arrangementFlag;
    m_center = center;
    layoutButtons();
}

QString CommandControl::getButtonId(SvgElement *element) const
{
    const int i = m_buttonElements.indexOf(static_cast<SvgButton *>(element));
    return i >= 0 && i < m_buttons.size() ? m_buttons.at(i).m_buttonId : QString();
}

int CommandControl::getButtonIndex(const QString &buttonId) const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i).m_buttonId == buttonId)
            return i;
    return -1;
}

QPointF CommandControl::getButtonCenter(int index) const
{
    return index >= 0 && index < m_buttonRects.size() ? m_buttonRects.at(index).center() : position();
}

SvgButton *CommandControl::buttonAt(int index) const
{
    return index >= 0 && index < m_buttonElements.size() ? m_buttonElements.at(index) : nullptr;
}

void CommandControl::setSelectedButton(const QString &buttonId) { m_chosenIndex = getButtonIndex(buttonId); update(); }
QString CommandControl::selectedButtonId() const
{
    return m_selectedIndex >= 0 && m_selectedIndex < m_buttons.size() ? m_buttons.at(m_selectedIndex).m_buttonId : QString();
}

void CommandControl::setButtonIcon(const QString &buttonId, const Models::NavigationIcon &icon)
{
    for (ButtonData &b : m_buttons)
        if (b.m_buttonId == buttonId)
            b.m_icon = icon;
    update();
}

void CommandControl::selectPreviousButton() {}
void CommandControl::selectNextButton() {}
void CommandControl::pressSelectedButton() {}
void CommandControl::releaseSelectedButton() {}
void CommandControl::updateCache() { SvgControlObject::updateCache(); layoutButtons(); }
void CommandControl::setCustomScale(double scale) { SvgControlObject::setCustomScale(scale); }
void CommandControl::handleMouseClick(QGraphicsSceneMouseEvent *event) { SvgControlObject::handleMouseClick(event); }
void CommandControl::paint(QPainter *painter) { Q_UNUSED(painter); }
void CommandControl::layoutButtons() {}
void CommandControl::updateAccessibility() {}

} // namespace Gadgets
} // namespace Kelvora
