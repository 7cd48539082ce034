/*
 * Draws a list of theme elements into one Qt Quick item and routes scene events to them.
 * reloadDrawing() fetches the renderer and fixes the origin that boundsOnElement() subtracts;
 * painting and hit testing both build on those bounds. Elements are painted in list order and
 * searched in reverse, so the one on top answers first. A press hands its element to the consumer,
 * and the later drag and release get that pointer back and check it with ownsElement() before use.
 * Elements are owned by the control, child controls are only watched through QPointer.
 */
#include "gadgets/SvgControl.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/PaintedTexture_p.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

namespace {
// Largest texture edge a control asks for, whatever the scale.
const int MAX_TEXTURE_EDGE = 4096;

// Offers an event to the child controls, the last added first, until one accepts it.
template<class Event, class Handler>
bool childAccepts(const QList<SvgControl *> &children, Event *event, Handler handle)
{
    // The accepted flag is read here and not cleared, so the event has to arrive unaccepted;
    // otherwise the first visible child would end the search without having taken it.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // A hidden control takes no input.
        if (!(*it)->isVisible())
            continue;
        handle(*it);
        if (event->isAccepted())
            return true;
    }
    return false;
}
} // namespace

SvgControl::SvgControl(const QString &drawingId, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_drawingId(drawingId)
    , m_texture(std::make_unique<Utilities::PaintedTexture>())
{
    setAntialiasing(true);
    setMipmap(false);
    setFillColor(Qt::transparent);
    setAcceptedMouseButtons(Qt::NoButton);
    reloadDrawing();
}

// Only a container without an id is kept as it is, and it must outlive the control. One with an id
// is looked up again by that id at each reload, like a control made from a drawing id.
SvgControl::SvgControl(RendererContainer *renderer, QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_drawingId(renderer ? renderer->id() : QString())
    , m_fixedRenderer(renderer && renderer->id().isEmpty() ? renderer : nullptr)
    , m_texture(std::make_unique<Utilities::PaintedTexture>())
{
    setAntialiasing(true);
    setMipmap(false);
    setFillColor(Qt::transparent);
    setAcceptedMouseButtons(Qt::NoButton);
    reloadDrawing();
}

// Defined here because the header only declares PaintedTexture, and the unique_ptr needs the
// complete type to delete it.
SvgControl::~SvgControl() = default;

// The order matters: the element bounds depend on m_renderer and m_origin, so both are set first.
// The item goes back to the size of the drawing, whatever size it was given before.
void SvgControl::reloadDrawing()
{
    const QSizeF before = m_renderer ? defaultSize() : QSizeF();
    m_renderer = m_fixedRenderer ? m_fixedRenderer : ThemeProvider::getRendererFor(m_drawingId);
    // A drawing that is one element of a file starts at that element's corner. If it lies at (100,
    // 50) in the file, a part at (110, 60) gets bounds at (10, 10). A whole file keeps its own
    // origin.
    m_origin = m_renderer->elementId().isEmpty() ? QPointF(0, 0) : m_renderer->bounds().topLeft();
    const QSizeF size = defaultSize();
    setSize(size);
    updateElementBounds();
    // setSize() gets here through geometryChange() only when the size differs, so the texture is
    // set explicitly for an unchanged size.
    updateTextureSize();
    if (size != before)
        Q_EMIT originalSizeChanged();
    update();
}

QSizeF SvgControl::defaultSize() const
{
    if (!m_renderer || !m_renderer->isValid())
        return QSizeF(0, 0);
    return m_renderer->bounds().size();
}

QRectF SvgControl::boundsOnElement(const QString &id) const
{
    if (!m_renderer || !m_renderer->isValid() || id.isEmpty())
        return QRectF();
    QSvgRenderer *r = m_renderer->renderer();
    if (!r->elementExists(id))
        return QRectF();
    // The renderer's bounds leave out the transforms of the parent elements; without
    // transformForElement() an element inside a moved or scaled group would land in the wrong
    // place.
    return r->transformForElement(id).mapRect(r->boundsOnElement(id)).translated(-m_origin);
}

bool SvgControl::hasElement(const QString &id) const
{
    return m_renderer && m_renderer->isValid() && m_renderer->renderer()->elementExists(id);
}

// The pointer stays valid until removeElement() or the end of the control, because the list holds
// pointers and its growth does not move the elements. An id the theme lacks gives an element with
// empty bounds, which is not drawn. Ids may repeat; element() then finds the first.
SvgElement *SvgControl::addElement(const QString &id)
{
    m_elements.push_back(std::make_unique<SvgElement>(id, this));
    SvgElement *element = m_elements.back().get();
    element->setBounds(boundsOnElement(id));
    update();
    return element;
}

SvgButton *SvgControl::addButton(const QString &id, bool round)
{
    auto button = std::make_unique<SvgButton>(id, this,
                                              round ? SvgButton::ShapeRound
                                                    : SvgButton::ShapeRectangular);
    SvgButton *raw = button.get();
    raw->setBounds(boundsOnElement(id));
    m_elements.push_back(std::move(button));
    update();
    return raw;
}

// Destroys the element, so the caller's pointer is dead afterwards. A gesture may still carry it,
// which is why drag and release go through ownsElement(). A pointer that is not in the list
// removes nothing.
void SvgControl::removeElement(SvgElement *element)
{
    if (m_pressedElement == element)
        m_pressedElement = nullptr;
    m_elements.erase(std::remove_if(m_elements.begin(), m_elements.end(),
                                    [element](const std::unique_ptr<SvgElement> &e) {
                                        return e.get() == element;
                                    }),
                     m_elements.end());
    update();
}

QList<SvgElement *> SvgControl::elements() const
{
    QList<SvgElement *> list;
    for (const auto &e : m_elements)
        list.append(e.get());
    return list;
}

SvgElement *SvgControl::element(const QString &id) const
{
    for (const auto &e : m_elements)
        if (e->id() == id)
            return e.get();
    return nullptr;
}

// Compares addresses and never looks into the element, so it can be asked about one that was
// removed or belongs to another control. Null is not owned.
bool SvgControl::ownsElement(const SvgElement *element) const
{
    return element
            && std::any_of(m_elements.begin(), m_elements.end(),
                           [element](const std::unique_ptr<SvgElement> &e) {
                               return e.get() == element;
                           });
}

SvgElement *SvgControl::elementAt(const QPointF &point) const
{
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
        SvgElement *e = it->get();
        if (e->isInteractive() && e->isVisible() && e->isEnabled() && e->contains(point))
            return e;
    }
    return nullptr;
}

// Adding a child again changes nothing, not even its place in the event order. A new child takes
// over the current render scale.
void SvgControl::addChildControl(SvgControl *control)
{
    if (!control || control == this)
        return;
    for (const auto &c : m_children)
        if (c == control)
            return;
    m_children.append(control);
    control->setRenderScale(m_renderScale);
}

void SvgControl::removeChildControl(SvgControl *control)
{
    // Entries of children destroyed in the meantime are dropped along the way.
    m_children.removeIf([control](const QPointer<SvgControl> &c) { return !c || c == control; });
}

QList<SvgControl *> SvgControl::childControls() const
{
    QList<SvgControl *> list;
    for (const auto &c : m_children)
        if (c)
            list.append(c);
    return list;
}

void SvgControl::setRenderScale(double scale)
{
    if (scale <= 0)
        scale = 1.0;
    if (m_renderScale != scale) {
        m_renderScale = scale;
        updateTextureSize();
    }
    // Children are told even when this control's scale is unchanged, since a child may have been
    // given another one directly.
    for (SvgControl *child : childControls())
        child->setRenderScale(scale);
}

void SvgControl::updateTextureSize()
{
    const double w = std::max(1.0, width() * m_renderScale);
    const double h = std::max(1.0, height() * m_renderScale);
    // Both edges shrink by the same factor, which keeps the proportions. An item of 1024 by 512 at
    // scale 8 would need 8192 by 4096; fit is 0.5 and the texture becomes 4096 by 2048. The lower
    // limit of 1 keeps an empty item from asking for a texture without pixels.
    const double fit = std::min(1.0, MAX_TEXTURE_EDGE / std::max(w, h));
    setTextureSize(QSize(int(std::ceil(w * fit)), int(std::ceil(h * fit))));
    update();
}

void SvgControl::updateElementBounds()
{
    for (const auto &e : m_elements)
        e->setBounds(boundsOnElement(e->id()));
}

void SvgControl::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        updateTextureSize();
}

QSGNode *SvgControl::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The callback goes through the virtual paint(), so a subclass's own drawing and its
    // paintedArea() are used together. An area that is too small would cut the drawing off.
    return m_texture->update(this, oldNode, [this](QPainter *painter) { paint(painter); }, paintedArea());
}

QRectF SvgControl::paintedArea() const
{
    // An empty rectangle stands for the whole control, so an override with nothing to draw needs a
    // small area instead, as elementsArea() returns.
    return QRectF();
}

QRectF SvgControl::elementsArea() const
{
    const QSizeF drawing = defaultSize();
    if (drawing.width() <= 0 || drawing.height() <= 0)
        return QRectF();
    QRectF area;
    for (const auto &e : m_elements) {
        if (!e->isVisible())
            continue;
        // Measured on the variant drawn now and not on the stored bounds, because a pressed or
        // suffixed drawing can be larger or lie elsewhere.
        area = area.united(boundsOnElement(renderIdFor(e.get())));
    }
    if (area.isEmpty())
        return QRectF(0, 0, 1, 1); // nothing to draw: one empty pixel
    // In the item's coordinates (the drawing is scaled to the item), with a pixel for
    // smoothed edges.
    const qreal fx = width() / drawing.width();
    // With a drawing of 100 by 50 shown at 200 by 100, both factors are 2: an element at (10, 10)
    // of 20 by 10 becomes (20, 20) of 40 by 20, and with the extra pixel (19, 19) of 42 by 22.
    const qreal fy = height() / drawing.height();
    return QRectF(area.left() * fx, area.top() * fy, area.width() * fx, area.height() * fy).adjusted(-1, -1, 1, 1);
}

// Changes only what is painted: the stored bounds used for hit testing stay those of the plain id.
void SvgControl::setElementsSuffixInternal(const QString &suffix)
{
    if (m_suffix == suffix)
        return;
    m_suffix = suffix;
    update();
}

void SvgControl::setActiveInternal(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
}

QString SvgControl::renderIdFor(const SvgElement *element) const
{
    // With id "close" and suffix "_dark", "close_dark" is the base if the theme has it, else
    // "close". The state is then looked up on that base alone: a pressed "close_dark" without
    // "close_dark_pressed" does not fall back to "close_pressed". Pressed goes before inactive.
    const QString base = hasElement(element->id() + m_suffix) ? element->id() + m_suffix
                                                              : element->id();
    if (element->isPressed() && hasElement(base + QStringLiteral("_pressed")))
        return base + QStringLiteral("_pressed");
    if (!m_active && hasElement(base + QStringLiteral("_inactive")))
        return base + QStringLiteral("_inactive");
    return base;
}

void SvgControl::paint(QPainter *painter)
{
    if (!m_renderer || !m_renderer->isValid())
        return;
    const QSizeF drawing = defaultSize();
    // The target rectangles below are in drawing units, so the painter is scaled once for all of
    // them when the item has another size.
    if (drawing.width() > 0 && drawing.height() > 0
        && (drawing.width() != width() || drawing.height() != height()))
        painter->scale(width() / drawing.width(), height() / drawing.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    QSvgRenderer *r = m_renderer->renderer();
    for (const auto &e : m_elements) {
        if (!e->isVisible())
            continue;
        const QString id = renderIdFor(e.get());
        const QRectF target = boundsOnElement(id);
        if (!target.isEmpty())
            Utilities::SvgRenderCache::draw(painter, r, id, target);
    }
}

// Tooltips

QString SvgControl::toolTipAt(const QPointF &point) const
{
    // Unlike elementAt(), this also answers for disabled elements and for those that take no
    // presses.
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
        const SvgElement *e = it->get();
        if (e->isVisible() && !e->toolTip().isEmpty() && e->contains(point))
            return e->toolTip();
    }
    return QString();
}

// Works depth first. A hidden or fully transparent item rules out everything below it, while items
// that are not controls are still searched for controls inside them.
QString SvgControl::toolTipInScene(QQuickItem *root, const QPointF &scenePos)
{
    if (!root || !root->isVisible() || root->opacity() <= 0.0)
        return QString();
    // Children painted last lie on top: ask them first.
    QList<QQuickItem *> children = root->childItems();
    // The sort has to be stable: siblings with equal z are painted in child order, and that order
    // must survive.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const QString text = toolTipInScene(*it, scenePos);
        if (!text.isEmpty())
            return text;
    }
    // The control's own elements lie under its children, so they are asked only after no child had
    // a text.
    const auto *control = qobject_cast<const SvgControl *>(root);
    if (!control)
        return QString();
    return control->toolTipAt(control->mapFromScene(scenePos));
}

// Input: children first, then this control's own elements.

void SvgControl::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer)
{
    if (childAccepts(childControls(), event,
                     [&](SvgControl *child) { child->handleMousePress(event, consumer); }))
        return;
    SvgElement *e = elementAt(mapFromScene(event->scenePos()));
    if (!e)
        return;
    // The element is marked and handed to the consumer before the signal, and not touched after
    // it, so a slot may remove it.
    m_pressedElement = e;
    e->setPressed(true);
    consumer.setElement(e);
    event->setAccepted(true);
    Q_EMIT elementPress(e);
}

// Finds the element by the consumer pointer and not by position, so a button is released even when
// the pointer has left it. The consumer must be null or the SvgElement pointer stored at the
// press, as the cast cannot check it.
void SvgControl::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer)
{
    if (childAccepts(childControls(), event,
                     [&](SvgControl *child) { child->handleMouseRelease(event, consumer); }))
        return;
    auto *e = static_cast<SvgElement *>(consumer);
    if (!ownsElement(e))
        return;
    e->setPressed(false);
    m_pressedElement = nullptr;
    event->setAccepted(true);
    Q_EMIT elementRelease(e);
}

void SvgControl::handleMouseClick(QGraphicsSceneMouseEvent *event)
{
    if (childAccepts(childControls(), event,
                     [&](SvgControl *child) { child->handleMouseClick(event); }))
        return;
    // A click is matched by position again, independently of the pressed element.
    SvgElement *e = elementAt(mapFromScene(event->scenePos()));
    if (!e)
        return;
    event->setAccepted(true);
    Q_EMIT elementClick(e);
}

// Elements take no double clicks, so the event stays unaccepted unless a child takes it. The
// holding, hovering, swipe, key and wheel handlers follow the same pattern, and a subclass that
// wants such an event overrides the handler and sets the accepted flag.
void SvgControl::handleMouseDoubleClick(QGraphicsSceneMouseEvent *event)
{
    childAccepts(childControls(), event,
                 [&](SvgControl *child) { child->handleMouseDoubleClick(event); });
}

void SvgControl::handleMousePressAndHold(QGraphicsSceneMouseEvent *event)
{
    childAccepts(childControls(), event,
                 [&](SvgControl *child) { child->handleMousePressAndHold(event); });
}

void SvgControl::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                         void *consumer)
{
    if (childAccepts(childControls(), event, [&](SvgControl *child) {
            child->handleMousePressAndMove(pressScenePos, event, consumer);
        }))
        return;
    // The element pressed first keeps receiving the drag wherever the pointer is now. The press
    // position is only passed on to the children.
    auto *e = static_cast<SvgElement *>(consumer);
    if (!ownsElement(e))
        return;
    event->setAccepted(true);
    Q_EMIT elementDrag(e, event);
}

void SvgControl::handleEndPressAndMove(QGraphicsSceneMouseEvent *event)
{
    childAccepts(childControls(), event,
                 [&](SvgControl *child) { child->handleEndPressAndMove(event); });
}

void SvgControl::handleMousePressMoveAndHover(QGraphicsSceneMouseEvent *event)
{
    childAccepts(childControls(), event,
                 [&](SvgControl *child) { child->handleMousePressMoveAndHover(event); });
}

void SvgControl::handleSwipe(double angle, double speed, const QPoint &pressScenePos,
                             QGraphicsSceneMouseEvent *event)
{
    childAccepts(childControls(), event, [&](SvgControl *child) {
        child->handleSwipe(angle, speed, pressScenePos, event);
    });
}

void SvgControl::handleKeyPress(QKeyEvent *event)
{
    // Focus plays no part: the visible child added last is asked first.
    childAccepts(childControls(), event, [&](SvgControl *child) { child->handleKeyPress(event); });
}

void SvgControl::handleKeyRelease(QKeyEvent *event)
{
    childAccepts(childControls(), event,
                 [&](SvgControl *child) { child->handleKeyRelease(event); });
}

void SvgControl::handleMouseWheel(QGraphicsSceneWheelEvent *event)
{
    childAccepts(childControls(), event,
                 [&](SvgControl *child) { child->handleMouseWheel(event); });
}

} // namespace Gadgets
} // namespace Kelvora
