#include "gadgets/FavoriteControl.h"

#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"

namespace Kelvora {
namespace Gadgets {

const QString FavoriteControl::BACKGROUND_ID = QStringLiteral("favoriteBackground");
const QString FavoriteControl::CENTER_BUTTON_ID = QStringLiteral("favoriteCenter");
const QString FavoriteControl::RESIZE_BUTTON_ID = QStringLiteral("favoriteResize");
const QString FavoriteControl::CLOSE_BUTTON_ID = QStringLiteral("favoriteClose");
const QString FavoriteControl::REFRESH_BUTTON_ID = QStringLiteral("favoriteRefresh");
const QString FavoriteControl::SIZE_ID = QStringLiteral("favoriteSize");
const QString FavoriteControl::LABEL_ID = QStringLiteral("favoriteLabel");
const QString FavoriteControl::SLIDER_ID = QStringLiteral("favoriteSlider");
const QString FavoriteControl::COMMAND_AREA_ID = QStringLiteral("favoriteCommandArea");
const QString FavoriteControl::COMMAND_BUTTON_ID = QStringLiteral("commandControl");
const QString FavoriteControl::COMMAND_BUTTON_2_ID = QStringLiteral("commandControl2");

FavoriteControl::FavoriteControl(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("favorite"), parent)
{
    m_sizeItem = addElement(SIZE_ID);
    addElement(BACKGROUND_ID);
    m_iconElement = addButton(CENTER_BUTTON_ID);
    m_refreshElement = addButton(REFRESH_BUTTON_ID);
    m_resizeElement = addButton(RESIZE_BUTTON_ID);
    m_closeElement = addButton(CLOSE_BUTTON_ID);
    m_commandControl1 = new CommandControl(ThemeProvider::getRendererFor(COMMAND_BUTTON_ID), QPointF(), this);
    m_commandControl2 = new CommandControl(ThemeProvider::getRendererFor(COMMAND_BUTTON_2_ID), QPointF(), this);
    m_commandControl1->setVisible(false);
    m_commandControl2->setVisible(false);
    updateGeometryInfo();
}

FavoriteControl::~FavoriteControl() = default;

void FavoriteControl::updateContent(const Models::NavigationIcon &icon) { m_icon = icon; update(); }
void FavoriteControl::setIconRenderer(const Utilities::IconRenderer &renderer) { m_icon.setRenderer(renderer); update(); }
void FavoriteControl::setLabelText(const QString &text) { m_labelText = text; update(); }
bool FavoriteControl::startEditing() { return false; }
void FavoriteControl::endEditing(bool) {}
void FavoriteControl::setLabelSupportsExtendedInfo(bool supports) { m_supportsExtendedInfo = supports; }
void FavoriteControl::setLabelExtendedInfo(const QString &text) { m_extendedInfo = text; }
void FavoriteControl::setLabelDropDownItemsModels(const QList<Models::DropDownItemModel *> &models) { m_dropDownModels = models; }
void FavoriteControl::setSliderVisible(bool visible) { m_sliderVisible = visible; }
void FavoriteControl::setHideSliderOnCollapse(bool hide) { m_hideSliderOnCollapse = hide; }
void FavoriteControl::setHideSliderTextOnCollapse(bool hide) { m_hideSliderTextOnCollapse = hide; }
void FavoriteControl::setSliderComponentsVisibility(bool imageVisible, bool textVisible, bool handleVisible)
{
    m_sliderImageVisible = imageVisible;
    m_sliderTextVisible = textVisible;
    m_sliderHandleVisible = handleVisible;
}
void FavoriteControl::setSliderValue(double value) { m_slider.setValue(value); update(); }
void FavoriteControl::setSliderValueStep(double step) { m_slider.setValueStep(step); }
void FavoriteControl::setSliderValuePrecision(int precision) { m_slider.setValuePrecision(precision); }
void FavoriteControl::setSliderValueFormat(const QString &format) { m_slider.setValueFormat(format); }
void FavoriteControl::setSliderValueBounds(double minValue, double maxValue, double step)
{
    m_slider.setMinValue(minValue);
    m_slider.setMaxValue(maxValue);
    m_slider.setValueStep(step);
}
void FavoriteControl::setSliderInvalidValueSteps(const QSet<int> &steps) { m_slider.setInvalidValueSteps(steps); }
QString FavoriteControl::sliderText() const { return m_slider.formattedValue(); }
bool FavoriteControl::isSliderShown() const { return m_sliderVisible; }
void FavoriteControl::setCommand1Buttons(const QList<CommandControl::ButtonData> &buttons) { m_commandControl1->setActiveButtons(buttons, QPointF()); }
void FavoriteControl::showCommandControl1() { m_command1Shown = true; }
void FavoriteControl::setCommand2Buttons(const QList<CommandControl::ButtonData> &buttons, bool arrangementFlag, const QPointF &center)
{
    m_commandControl2->setActiveButtons(buttons, arrangementFlag, center);
}
void FavoriteControl::showCommandControl2() { m_command2Shown = true; }
void FavoriteControl::hideCommandControl2() { m_command2Shown = false; }
void FavoriteControl::hideCommandControls() { m_command1Shown = m_command2Shown = false; m_commandControlsExtent = 0.0; }
void FavoriteControl::setCommand1SelectedButton(const QString &buttonId) { m_commandControl1->setSelectedButton(buttonId); }
QPointF FavoriteControl::getCommandButtonCenter(SvgElement *) const { return QPointF(); }
QString FavoriteControl::getButtonId(SvgElement *element) const
{
    const QString id = m_commandControl1->getButtonId(element);
    return id.isEmpty() ? m_commandControl2->getButtonId(element) : id;
}
void FavoriteControl::setCommandControlButtonIcon(const QString &buttonId, const Models::NavigationIcon &icon)
{
    m_commandControl1->setButtonIcon(buttonId, icon);
    m_commandControl2->setButtonIcon(buttonId, icon);
}

void FavoriteControl::updateCache()
{
    SvgControlObject::updateCache();
    updateGeometryInfo();
}

void FavoriteControl::setCustomScale(double scale) { SvgControlObject::setCustomScale(scale); }
void FavoriteControl::paint(QPainter *painter) { SvgControlObject::paint(painter); }
void FavoriteControl::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) { SvgControlObject::handleMousePress(event, consumer); }
void FavoriteControl::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) { SvgControlObject::handleMouseRelease(event, consumer); }
void FavoriteControl::handleMouseDoubleClick(QGraphicsSceneMouseEvent *event) { SvgControlObject::handleMouseDoubleClick(event); }
void FavoriteControl::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event, void *consumer) { SvgControlObject::handleMousePressAndMove(pressScenePos, event, consumer); }
void FavoriteControl::handleEndPressAndMove(QGraphicsSceneMouseEvent *event) { SvgControlObject::handleEndPressAndMove(event); }
void FavoriteControl::handleKeyPress(QKeyEvent *event) { SvgControlObject::handleKeyPress(event); }
void FavoriteControl::layoutCommandArea() {}

void FavoriteControl::updateGeometryInfo()
{
    m_hotSpot = m_iconElement->bounds().center() + position();
    m_rect = boundsOnElement(BACKGROUND_ID);
}

void FavoriteControl::updateAccessibility() {}
void FavoriteControl::setSliderFromPoint(const QPointF &) {}

} // namespace Gadgets
} // namespace Kelvora
