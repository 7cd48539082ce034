/*
 * Keeps gadget-wide settings and passes them down the tree of child controls. Each recursive call
 * goes through a virtual method, so an override takes part when its parent is told. Children that
 * are plain SvgControl objects are skipped, with everything below them; only the render scale
 * reaches them.
 */
#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {

SvgControlObject::SvgControlObject(const QString &drawingId, QQuickItem *parent)
    : SvgControl(drawingId, parent)
{
}

SvgControlObject::SvgControlObject(RendererContainer *renderer, QQuickItem *parent)
    : SvgControl(renderer, parent)
{
}

// The children get the render scale but keep their own customScale(). A scale of 0 or less is
// stored as given, while drawing then uses 1.
void SvgControlObject::setCustomScale(double scale)
{
    m_customScale = scale;
    setRenderScale(scale);
}

void SvgControlObject::applyCustomScale()
{
    setRenderScale(m_customScale);
}

void SvgControlObject::setWindowActive(bool active)
{
    m_windowActive = active;
    setActiveInternal(active);
    for (SvgControl *child : childControls())
        if (auto *object = qobject_cast<SvgControlObject *>(child))
            object->setWindowActive(active);
}

void SvgControlObject::setElementsSuffix(const QString &suffix)
{
    m_elementsSuffix = suffix;
    setElementsSuffixInternal(suffix);
    for (SvgControl *child : childControls())
        if (auto *object = qobject_cast<SvgControlObject *>(child))
            object->setElementsSuffix(suffix);
}

void SvgControlObject::updateCache()
{
    reloadDrawing();
    for (SvgControl *child : childControls())
        if (auto *object = qobject_cast<SvgControlObject *>(child))
            object->updateCache();
}

// Has no text of its own to renew; a subclass with texts overrides it and calls this version to
// reach its children.
void SvgControlObject::retranslateTexts()
{
    for (SvgControl *child : childControls())
        if (auto *object = qobject_cast<SvgControlObject *>(child))
            object->retranslateTexts();
}

} // namespace Gadgets
} // namespace Kelvora
