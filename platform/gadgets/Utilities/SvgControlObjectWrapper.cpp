/*
 * Takes a control in as a visual child and lets it go on replacement or destruction, holding it
 * through a QPointer so that a control deleted elsewhere reads as null.
 */
#include "gadgets/Utilities/SvgControlObjectWrapper.h"

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

SvgControlObjectWrapper::SvgControlObjectWrapper(QQuickItem *parent)
    : QQuickItem(parent)
{
}

SvgControlObjectWrapper::~SvgControlObjectWrapper()
{
    setControlObject(nullptr);
}

SvgControlObject *SvgControlObjectWrapper::control() const
{
    return m_control;
}

QObject *SvgControlObjectWrapper::controlObject() const
{
    return m_control.data();
}

void SvgControlObjectWrapper::setControlObject(QObject *object)
{
    // An object of another type casts to null, which clears the wrapper.
    auto *control = qobject_cast<SvgControlObject *>(object);
    if (control == m_control)
        return;
    // A control that another item has taken meanwhile keeps that parent.
    if (m_control && m_control->parentItem() == this)
        m_control->setParentItem(nullptr);
    m_control = control;
    if (m_control) {
        m_control->setParentItem(this);
        m_control->setPosition(QPointF(0, 0));
    }
    Q_EMIT controlObjectChanged();
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
