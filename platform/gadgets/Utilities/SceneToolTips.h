#pragma once

#include <QObject>

class QQuickItem;
class QWidget;

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * Shows the tooltips of the gadget's controls (SvgControl::toolTipAt) in a Qt Quick view:
 * installed on the view, it answers the view's tooltip events with the text of the
 * topmost control under the pointer, and hides the tooltip where there is none. The
 * view's window should show tooltips also while inactive (Qt::WA_AlwaysShowToolTips),
 * as a desktop gadget seldom is the active window.
 */
class SceneToolTips : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the view (the widget showing the scene whose content item is
    // root, filling the widget); a child of the view.
    SceneToolTips(QWidget *view, QQuickItem *root);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_view;
    QQuickItem *m_root;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
