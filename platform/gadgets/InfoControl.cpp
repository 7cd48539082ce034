#include "gadgets/InfoControl.h"

#include "gadgets/SvgButton.h"

namespace Kelvora {
namespace Gadgets {

const QString InfoControl::PANEL_ID = QStringLiteral("infoPanel");
const QString InfoControl::DRAG_ID = QStringLiteral("infoDrag");
const QString InfoControl::CONFIG_BUTTON_ID = QStringLiteral("infoConfig");

InfoControl::InfoControl(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
{
    addElement(PANEL_ID);
    m_dragElement = addButton(DRAG_ID, false);
    m_configButton = addButton(CONFIG_BUTTON_ID);
    connect(this, &SvgControl::elementClick, this, [this](SvgElement *const element) {
        if (element == m_configButton)
            Q_EMIT configButtonClicked();
    });
}

SvgElement *InfoControl::dragElement() const
{
    return m_dragElement;
}

QRectF InfoControl::paintedArea() const
{
    return elementsArea();
}

} // namespace Gadgets
} // namespace Kelvora
