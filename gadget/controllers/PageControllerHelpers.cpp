/*
 * Puts pages and command controls on the navigation wheel for the page controllers. The functions
 * keep no state: the wheel, the window and the control come in as arguments, and the order of
 * calls inside each function is what the pages share.
 */
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "gadget/shell/NavigationWindow.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {
namespace PageControllerHelpers {

using Gadgets::CommandControl;
using Gadgets::NavigationControl;
using Gadgets::ThemeProvider;

CommandControl *createCommandControl(NavigationControl *wheel)
{
    // With a null wheel the control is centred on (0, 0). It has no parent, so
    // releaseCommandControl must delete it.
    auto *control = new CommandControl(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL),
                                       wheel ? wheel->m_center : QPointF(), nullptr);
    control->setAutoArrangeButtons(true);
    return control;
}

void releaseCommandControl(NavigationControl *wheel, CommandControl *control)
{
    // The wheel must let go before the delete, or it would keep a pointer to a destroyed control.
    if (wheel && wheel->m_commandControl1 == control)
        wheel->clearCommandControls();
    delete control;
}

// Labels, window and main control may each be missing and are then skipped; the wheel itself must
// not be null.
void showPageLabels(NavigationControl *wheel, NavigationWindow *window, const QString &elementsSuffix,
                    bool refreshButtonsVisible)
{
    if (wheel->m_labels) {
        wheel->m_labels->setLabelsRefreshButtonsVisible(refreshButtonsVisible);
        wheel->m_labels->setCanEditLabels(true);
    }
    if (window && window->mainControl())
        window->mainControl()->setElementsSuffix(elementsSuffix);
}

void showPage(NavigationControl *wheel, NavigationWindow *window, const QList<Gadgets::Models::NavigationIcon> &icons,
              const QString &centralRendererId, int pageId, const QString &elementsSuffix, bool refreshButtonsVisible)
{
    wheel->setIcons(icons, false);
    wheel->setCentralContent(ThemeProvider::getRendererFor(centralRendererId), QString());
    wheel->setCurrentPageId(pageId);
    showPageLabels(wheel, window, elementsSuffix, refreshButtonsVisible);
}

void openCommandControl(NavigationControl *wheel, CommandControl *control,
                        const QList<CommandControl::ButtonData> &buttons, const Gadgets::Models::NavigationIcon &icon,
                        int segment)
{
    // The buttons are set for this segment's centre before the wheel receives the control, since
    // the same control may still hold another device's buttons.
    control->setActiveButtons(buttons, wheel->getSegmentCenter(segment));
    wheel->setCommandControl1(control, segment);
    wheel->setSelectedIcon(icon, false);
}

void closeCommandControl(NavigationControl *wheel)
{
    wheel->clearCommandControls();
    wheel->showLabels();
}

} // namespace PageControllerHelpers
} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
