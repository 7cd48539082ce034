#include "gadgets/FavoriteControl.h"

#include "gadgets/SvgButton.h"

namespace Kelvora {
namespace Gadgets {

const QString FavoriteControl::BACKGROUND_ID = QStringLiteral("favoriteBackground");
const QString FavoriteControl::CENTER_BUTTON_ID = QStringLiteral("favoriteCenter");
const QString FavoriteControl::RESIZE_BUTTON_ID = QStringLiteral("favoriteResize");
const QString FavoriteControl::CLOSE_BUTTON_ID = QStringLiteral("favoriteClose");
const QString FavoriteControl::SIZE_ID = QStringLiteral("favoriteSize");

FavoriteControl::FavoriteControl(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("favorite"), parent)
{
    m_sizeItem = addElement(SIZE_ID);
    addElement(BACKGROUND_ID);
    m_iconElement = addButton(CENTER_BUTTON_ID);
    addButton(RESIZE_BUTTON_ID);
    m_closeElement = addButton(CLOSE_BUTTON_ID);
    m_hotSpot = m_iconElement->bounds().center() + position();
}

void FavoriteControl::updateCache()
{
    SvgControlObject::updateCache();
    m_hotSpot = m_iconElement->bounds().center() + position();
}

} // namespace Gadgets
} // namespace Kelvora
