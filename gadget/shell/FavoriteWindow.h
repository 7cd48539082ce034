#pragma once

#include "gadget/shell/BaseSceneWindow.h"

namespace Kelvora {
namespace Gadgets {
class FavoriteControl;
}

namespace DeviceControl {

// A small window showing one device (or one sub-device of a device) as a favorite.
class FavoriteWindow : public BaseSceneWindow
{
    Q_OBJECT

public:
    FavoriteWindow(int deviceId, int subDeviceId, QWidget *parent = nullptr);
    ~FavoriteWindow() override;

    QPointF hotSpot() const override;

    void themeChanged() override;
    void updateScaleRange() override;
    // Moves the favorite, at its size, wholly onto the screen that holds its hot spot.
    void keepWhollyOnScreen();

protected Q_SLOTS:
    void onElementDrag(Kelvora::Gadgets::SvgElement *const element,
                       QGraphicsSceneMouseEvent *event) override;

public:
    Gadgets::FavoriteControl *m_favoriteControl;
    int m_deviceId;
    int m_subDeviceId;

private:
    bool m_keepingOnScreen = false;
};

} // namespace DeviceControl
} // namespace Kelvora
