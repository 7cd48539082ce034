#include "gadgets/NavigationLabels.h"

#include <QTimer>

namespace Kelvora {
namespace Gadgets {

const QString NavigationLabels::SLIDER_PLACEHOLDER = QStringLiteral("slider%1");
const QString NavigationLabels::LABEL_REFRESH_ID = QStringLiteral("labelRefresh");
const QString NavigationLabels::SLIDER_BAR_ID = QStringLiteral("sliderBar");
const QString NavigationLabels::SLIDER_FILL_ID = QStringLiteral("sliderFill");
const QString NavigationLabels::LABEL_EDIT_ID = QStringLiteral("labelEdit");

NavigationLabels::NavigationLabels(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
    , m_scrollTimer(new QTimer(this))
{
    rebuildPlaces();
}

NavigationLabels::~NavigationLabels() = default;

int NavigationLabels::count() const { return m_slots.size(); }
QRectF NavigationLabels::labelRect(int segment) const { const Slot *s = slot(segment); return s ? s->place : QRectF(); }
NavigationLabels::Slot *NavigationLabels::slot(int segment) { return segment >= 0 && segment < m_slots.size() ? &m_slots[segment] : nullptr; }
const NavigationLabels::Slot *NavigationLabels::slot(int segment) const { return segment >= 0 && segment < m_slots.size() ? &m_slots[segment] : nullptr; }
void NavigationLabels::setLabel(int segment, const Models::NavigationIcon &icon) { if (Slot *s = slot(segment)) { s->hasLabel = true; s->icon = icon; update(); } }
void NavigationLabels::clearLabel(int segment) { if (Slot *s = slot(segment)) { s->hasLabel = false; update(); } }
void NavigationLabels::clearLabels() { for (int i = 0; i < m_slots.size(); ++i) clearLabel(i); }
QString NavigationLabels::labelText(int segment) const { const Slot *s = slot(segment); return s && s->hasLabel ? s->icon.labelText() : QString(); }
bool NavigationLabels::hasLabel(int segment) const { const Slot *s = slot(segment); return s && s->hasLabel; }
void NavigationLabels::showAllSliders() {}
void NavigationLabels::hideAllSliders() {}
void NavigationLabels::setSliderImageVisible(int segment, bool visible) { if (Slot *s = slot(segment)) s->sliderVisible = visible; }
bool NavigationLabels::isSliderImageVisible(int segment) const { const Slot *s = slot(segment); return s && s->sliderVisible; }
void NavigationLabels::setSliderValue(int segment, double value) { if (Slot *s = slot(segment)) s->value = value; }
double NavigationLabels::sliderValue(int segment) const { const Slot *s = slot(segment); return s ? s->value : 0.0; }
void NavigationLabels::setSliderValueStep(int, double) {}
void NavigationLabels::setSliderValuePrecision(int, int) {}
void NavigationLabels::setSliderValueFormat(int, const QString &) {}
void NavigationLabels::setSliderValueBounds(int, double, double, double) {}
void NavigationLabels::setSliderInvalidValueSteps(int, const QSet<int> &) {}
QString NavigationLabels::sliderText(int) const { return QString(); }
void NavigationLabels::moveSliderDown(int) {}
void NavigationLabels::moveSliderUp(int) {}
void NavigationLabels::applyCurrentValue(int) {}
void NavigationLabels::setLabelsRefreshButtonsVisible(bool visible) { m_refreshButtonsVisible = visible; }
void NavigationLabels::setCanEditLabels(bool canEdit) { m_canEditLabels = canEdit; }
bool NavigationLabels::startEditing(int) { return false; }
void NavigationLabels::endEditing(bool) {}
QString NavigationLabels::editedTextAt(int) const { return QString(); }
void NavigationLabels::setSelectedSegment(int segment) { m_selectedSegment = segment; }
QString NavigationLabels::cleanLabelText(const QString &text) { return text.trimmed(); }
void NavigationLabels::updateCache() { SvgControlObject::updateCache(); rebuildPlaces(); }
void NavigationLabels::retranslateTexts() {}
void NavigationLabels::paint(QPainter *) {}
void NavigationLabels::handleMousePress(QGraphicsSceneMouseEvent *, EventConsumer &) {}
void NavigationLabels::handleMouseRelease(QGraphicsSceneMouseEvent *, void *) {}
void NavigationLabels::handleMouseClick(QGraphicsSceneMouseEvent *) {}
void NavigationLabels::handleMouseDoubleClick(QGraphicsSceneMouseEvent *) {}
void NavigationLabels::handleMousePressAndMove(QPointF, QGraphicsSceneMouseEvent *, void *) {}
void NavigationLabels::handleKeyPress(QKeyEvent *) {}
void NavigationLabels::handleKeyRelease(QKeyEvent *) {}
void NavigationLabels::rebuildPlaces() {}
int NavigationLabels::segmentAt(const QPointF &) const { return -1; }
void NavigationLabels::setValueFromPoint(int, const QPointF &) {}
void NavigationLabels::stepSlider(int, int) {}
void NavigationLabels::onScrollTick() {}
void NavigationLabels::updateScrolling() {}

} // namespace Gadgets
} // namespace Kelvora
