#include "gadgets/Utilities/SceneToolTips.h"

#include "gadgets/SvgControl.h"
#include "utilities/WidgetUtilities.h"

#include <QHelpEvent>
#include <QPointer>
#include <QQuickItem>
#include <QToolTip>
#include <QWidget>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

SceneToolTips::SceneToolTips(QWidget *view, QQuickItem *root)
    : QObject(view)
    , m_view(view)
    , m_root(root)
{
    view->installEventFilter(this);
}

bool SceneToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto *help = static_cast<QHelpEvent *>(event);
    // The scene fills the view: view pixels are scene points.
    const QString text = SvgControl::toolTipInScene(m_root, QPointF(help->pos()));
    if (text.isEmpty())
        QToolTip::hideText();
    else
        // On the view's window, not the view: the view's transparent style sheet would
        // make the tooltip's plate transparent. It goes when the pointer leaves the spot.
        // The names on the wheel are the project's: shown as the text they are, never as markup.
        QToolTip::showText(help->globalPos(), Kelvora::Utilities::WidgetUtilities::plainToolTip(text), m_view->window(),
                           QRect(m_view->mapTo(m_view->window(), help->pos()) - QPoint(6, 6), QSize(12, 12)));
    return true;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
