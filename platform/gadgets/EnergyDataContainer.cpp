/*
 * Joins an energy view and a tariff table, each in its own window frame, into one item that moves
 * and scales as a whole. Size changes of either frame lead to layout(), which places the frames
 * and fits the container around what is visible. Most signals of the view and its frame are passed
 * straight on, while showing and hiding the tariff frame is handled here. A title bar drag needs
 * the press first, because that records the position the move starts from.
 */
#include "gadgets/EnergyDataContainer.h"

#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionDisplayControl.h"
#include "gadgets/EnergyDataTariffControl.h"
#include "gadgets/EnergyDataViewControl.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"

#include <QGraphicsSceneMouseEvent>

namespace Kelvora {
namespace Gadgets {

namespace {
// Space between the view frame and the tariff frame.
const qreal FRAME_GAP = 6.0;
} // namespace

// The frames are built from the two controls, so the controls must stay declared before the frames
// in the class: members are initialised in declaration order.
EnergyDataContainer::EnergyDataContainer(QQuickItem *parent)
    : SvgControlObject(QString(), parent)
    , m_viewControl(new EnergyDataViewControl())
    , m_tariffControl(new EnergyDataTariffControl())
    , m_viewFrame(new SvgWindowFrame(m_viewControl, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME), this))
    , m_tariffFrame(new SvgWindowFrame(m_tariffControl, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME), this))
{
    // The container draws nothing itself (its frames do): no texture for it.
    setFlag(QQuickItem::ItemHasContents, false);
    m_viewFrame->setParent(this);
    m_tariffFrame->setParent(this);
    addChildControl(m_viewFrame);
    addChildControl(m_tariffFrame);
    // The container moves as a whole; the frames stay where it lays them.
    m_viewFrame->setIsMoveEnabled(false);
    m_tariffFrame->setIsMoveEnabled(false);
    m_tariffFrame->setIsResizeEnabled(false);
    m_tariffFrame->setIsResizeHandleVisible(false);
    // Hidden before the first layout(), so the container starts at the size of the view frame
    // alone.
    m_tariffFrame->setVisible(false);

    connect(m_viewFrame, &SvgWindowFrame::closeClicked, this, &EnergyDataContainer::closeClicked);
    connect(m_viewFrame, &SvgWindowFrame::resizeRequested, this, &EnergyDataContainer::resizeRequested);
    connect(m_viewFrame, &SvgWindowFrame::resizeFinished, this, &EnergyDataContainer::resizeFinished);
    // Closing the tariff frame just hides it; closeClicked() is left to the view frame.
    connect(m_tariffFrame, &SvgWindowFrame::closeClicked, this, [this] { setTariffShown(false); });
    // layout() moves the frames but does not resize them, so these connections do not trigger
    // themselves.
    connect(m_viewFrame, &QQuickItem::widthChanged, this, &EnergyDataContainer::layout);
    connect(m_viewFrame, &QQuickItem::heightChanged, this, &EnergyDataContainer::layout);
    connect(m_tariffFrame, &QQuickItem::widthChanged, this, &EnergyDataContainer::layout);
    connect(m_tariffFrame, &QQuickItem::heightChanged, this, &EnergyDataContainer::layout);

    EnergyDataViewControl *view = m_viewControl;
    connect(view, &EnergyDataViewControl::energyDataViewOkClicked, this, &EnergyDataContainer::energyDataViewOkClicked);
    connect(view, &EnergyDataViewControl::cycleTimespanViewClicked, this,
            &EnergyDataContainer::cycleTimespanViewClicked);
    connect(view, &EnergyDataViewControl::dateChanged, this, &EnergyDataContainer::dateChanged);
    connect(view, &EnergyDataViewControl::cycleCurrencyUnitClicked, this,
            &EnergyDataContainer::cycleCurrencyUnitClicked);
    connect(view, &EnergyDataViewControl::cycleMonthlyViewClicked, this,
            &EnergyDataContainer::cycleMonthlyViewClicked);
    connect(view, &EnergyDataViewControl::energyDataCacheRequested, this,
            &EnergyDataContainer::energyDataCacheRequested);
    connect(view, &EnergyDataViewControl::tariffClicked, this, [this] { setTariffShown(!isTariffShown()); });
    m_tariffFrame->setTitleText(tr("Tariffs"));
    // The connections above react to later changes only, so the starting size is set here.
    layout();
}

EnergyDataContainer::~EnergyDataContainer() = default;

// With a view frame of 300 x 200 and a visible tariff frame of 180 x 240, the tariff frame goes to
// x = 306 and the container becomes 486 x 240. With the tariff frame hidden it is 300 x 200.
void EnergyDataContainer::layout()
{
    m_viewFrame->setPosition(QPointF(0, 0));
    QSizeF size(m_viewFrame->width(), m_viewFrame->height());
    if (m_tariffFrame->isVisible()) {
        m_tariffFrame->setPosition(QPointF(m_viewFrame->width() + FRAME_GAP, 0));
        size = QSizeF(m_viewFrame->width() + FRAME_GAP + m_tariffFrame->width(),
                      std::max(m_viewFrame->height(), m_tariffFrame->height()));
    }
    setSize(size);
}

void EnergyDataContainer::setItemName(const QString &name)
{
    m_itemName = name;
    Q_EMIT titleTextChanged(name);
}

void EnergyDataContainer::setTitleText(const QString &text)
{
    m_titleText = text;
    // The tariff frame does not take this title; it has a fixed, translated one.
    m_viewFrame->setTitleText(text);
}

// Read by handleMousePressAndMove(). The frames' own moving stays off whatever is set here, or a
// frame could be dragged out of the container.
void EnergyDataContainer::setIsMoveEnabled(bool enabled)
{
    m_moveEnabled = enabled;
}

void EnergyDataContainer::setIsResizeEnabled(bool enabled)
{
    m_viewFrame->setIsResizeEnabled(enabled);
}

void EnergyDataContainer::setResizeOrigin(int origin)
{
    m_viewFrame->setResizeOrigin(origin);
    // The container's transform origin has to follow the frame's resize origin. Any value other
    // than ResizeOriginCenter gives the top left corner.
    setTransformOrigin(origin == SvgWindowFrame::ResizeOriginCenter ? QQuickItem::Center : QQuickItem::TopLeft);
}

void EnergyDataContainer::setIsResizeHandleVisible(bool visible)
{
    m_viewFrame->setIsResizeHandleVisible(visible);
}

void EnergyDataContainer::setEndDate(const QDateTime &date)
{
    m_viewControl->setEndDate(date);
}

void EnergyDataContainer::setDailyViewMinDate(const QDateTime &date)
{
    m_viewControl->setDailyViewMinDate(date);
}

void EnergyDataContainer::setMonthlyViewMinDate(const QDateTime &date)
{
    m_viewControl->setMonthlyViewMinDate(date);
}

bool EnergyDataContainer::isTariffShown() const
{
    return m_tariffFrame->isVisible();
}

void EnergyDataContainer::setTariffShown(bool shown)
{
    if (m_tariffFrame->isVisible() == shown)
        return;
    m_tariffFrame->setVisible(shown);
    // Needed here because layout() is connected to the frames' width and height, not to their
    // visibility.
    layout();
}

// The order matters: frames first, then the chart's layout if it is due, and last the signal, so
// directly connected slots find the new geometry.
void EnergyDataContainer::refreshDataControl()
{
    layout();
    EnergyConsumptionChartDisplay *chart = m_viewControl->consumptionDisplayControl()->chartDisplay();
    if (chart->isReadyForScaleUpdate())
        chart->updateControlsScale();
    Q_EMIT energyDataCacheRequested();
}

// The tariff frame gets the scale even while hidden, so it matches the view frame when it is
// shown.
void EnergyDataContainer::setCustomScale(double scale)
{
    SvgControlObject::setCustomScale(scale);
    m_viewFrame->setCustomScale(scale);
    m_tariffFrame->setCustomScale(scale);
}

void EnergyDataContainer::applyCustomScale()
{
    SvgControlObject::applyCustomScale();
    m_viewFrame->applyCustomScale();
    m_tariffFrame->applyCustomScale();
}

void EnergyDataContainer::updateCache()
{
    SvgControlObject::updateCache();
    // Comes after the base class, so the container ends with the size of its frames.
    layout();
}

void EnergyDataContainer::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    // The same text as in the constructor; the two must stay alike, or the title changes with the
    // first retranslation.
    m_tariffFrame->setTitleText(tr("Tariffs"));
}

// Compares element pointers, not ids. The null test comes first so that a null consumer cannot
// equal a null element.
bool EnergyDataContainer::isTitleBar(const void *consumer) const
{
    return consumer
            && (consumer == m_viewFrame->element(SvgWindowFrame::TITLE_BAR_ID)
                || consumer == m_tariffFrame->element(SvgWindowFrame::TITLE_BAR_ID));
}

void EnergyDataContainer::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer)
{
    // The base class goes first because it is given the consumer by reference, and the element is
    // read from it afterwards.
    SvgControlObject::handleMousePress(event, consumer);
    if (isTitleBar(consumer.element()))
        m_moveStartPosition = position();
}

void EnergyDataContainer::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                                  void *consumer)
{
    if (isTitleBar(consumer)) {
        // A title bar drag is accepted even when moving is disabled, so it ends here and does not
        // reach the base class.
        event->setAccepted(true);
        if (!m_moveEnabled || !parentItem())
            return;
        // Both points are mapped to the parent's coordinates, the ones setPosition() uses, so a
        // scaled parent does not distort the move. The distance is measured from the press, not
        // from the last event, so rounding does not add up: start (10, 10), press (100, 50) and
        // pointer (130, 45) give (40, 5).
        const QPointF delta = parentItem()->mapFromScene(event->scenePos()) - parentItem()->mapFromScene(pressScenePos);
        setPosition(m_moveStartPosition + delta);
        return;
    }
    SvgControlObject::handleMousePressAndMove(pressScenePos, event, consumer);
}

} // namespace Gadgets
} // namespace Kelvora
