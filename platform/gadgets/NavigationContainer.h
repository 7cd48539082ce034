#pragma once

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {

class InfoControl;
class NavigationControl;
class SvgButton;

/*
 * The root control of the main window: the wheel, the information plate and the
 * full-screen controls.
 */
class NavigationContainer : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString FULLSCREEN_CLOSE_ID;

    explicit NavigationContainer(QQuickItem *parent = nullptr);

    NavigationControl *navigationControl() const { return m_navigationControl; }
    InfoControl *infoControl() const { return m_infoControl; }

    bool isInFullScreenMode() const;
    void setIsInFullScreenMode(bool on);

    void updateCache() override;

    // The container's own rectangle, in root-item coordinates.
    QRectF m_rect;

private:
    NavigationControl *m_navigationControl;
    InfoControl *m_infoControl;
    SvgButton *m_fullScreenClose;
};

} // namespace Gadgets
} // namespace Kelvora
