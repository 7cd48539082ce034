#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

namespace Kelvora {
namespace Gadgets {

class SvgControlObject;

namespace Utilities {

/*
 * Root item of a scene window's QML file: it holds the window's root control as its
 * child item. The window scales and moves this item; `onPositionChanged` tells it where
 * the gadget now stands (the global centre of the gadget).
 */
class BaseQMLWrapper : public QQuickItem
{
    Q_OBJECT

public:
    explicit BaseQMLWrapper(QQuickItem *parent = nullptr);
    ~BaseQMLWrapper() override;

    // The root control; null once it has been deleted.
    SvgControlObject *control() const;
    QPointF lastCenter() const { return m_lastCenter; }

public Q_SLOTS:
    virtual void onPositionChanged(QPointF center);

protected:
    // Takes the control (a child item of the wrapper, owned by it).
    void setControl(SvgControlObject *control);

private:
    QPointer<SvgControlObject> m_control;
    QPointF m_lastCenter;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
