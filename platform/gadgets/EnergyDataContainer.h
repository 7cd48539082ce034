#pragma once

#include "gadgets/SvgControlObject.h"

#include <QDateTime>
#include <QPointF>
#include <QString>

namespace Kelvora {
namespace Gadgets {

class EnergyDataTariffControl;
class EnergyDataViewControl;
class SvgWindowFrame;

/*
 * The data window of one energy meter: the view (EnergyDataViewControl) in a window
 * frame, and beside it, when its tariff button is used, the tariff table
 * (EnergyDataTariffControl) in a second frame, closed with its own close button. The
 * container's size is that of what it shows.
 *
 * Dragging the title bar of either frame moves the whole container (when moving is
 * enabled). The view frame's close button emits closeClicked(), its resize handle
 * resizeRequested(factor) and, at the end of the gesture, resizeFinished(). The meter's
 * name goes in with setItemName(), which tells the window's title through
 * titleTextChanged(); setTitleText() puts a title on the frames (its owner connects the
 * two). The view's buttons are passed on as the container's signals, so its owner
 * listens to the container only.
 */
class EnergyDataContainer : public SvgControlObject
{
    Q_OBJECT

public:
    explicit EnergyDataContainer(QQuickItem *parent = nullptr);
    ~EnergyDataContainer() override;

    EnergyDataViewControl *energyDataViewControl() const { return m_viewControl; }
    EnergyDataTariffControl *energyDataTariffControl() const { return m_tariffControl; }
    SvgWindowFrame *energyDataViewFrame() const { return m_viewFrame; }
    SvgWindowFrame *energyDataTariffFrame() const { return m_tariffFrame; }

    void setItemName(const QString &name);
    QString itemName() const { return m_itemName; }
    QString titleText() const { return m_titleText; }

    // Moving and resizing (the view frame's).
    void setIsMoveEnabled(bool enabled);
    void setIsResizeEnabled(bool enabled);
    void setResizeOrigin(int origin);
    void setIsResizeHandleVisible(bool visible);

    // Date bounds of the view.
    void setEndDate(const QDateTime &date);
    void setDailyViewMinDate(const QDateTime &date);
    void setMonthlyViewMinDate(const QDateTime &date);

    bool isTariffShown() const;
    void setTariffShown(bool shown);

    // Lays the window out again for its present scale and asks for its data to be
    // drawn again (energyDataCacheRequested), as after a resize.
    virtual void refreshDataControl();

    bool isMoveEnabled() const { return m_moveEnabled; }

    void setCustomScale(double scale) override;
    void applyCustomScale() override;
    void updateCache() override;
    void retranslateTexts() override;
    void handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) override;
    void handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                 void *consumer) override;

public Q_SLOTS:
    void setTitleText(const QString &text);

Q_SIGNALS:
    void closeClicked();
    void resizeRequested(qreal factor);
    void resizeFinished();
    void titleTextChanged(QString text);
    void energyDataViewOkClicked();
    void cycleTimespanViewClicked();
    void dateChanged();
    void cycleCurrencyUnitClicked();
    void cycleMonthlyViewClicked();
    void energyDataCacheRequested();

private:
    void layout();
    bool isTitleBar(const void *consumer) const;

    EnergyDataViewControl *m_viewControl;
    EnergyDataTariffControl *m_tariffControl;
    SvgWindowFrame *m_viewFrame;
    SvgWindowFrame *m_tariffFrame;
    QString m_itemName;
    QString m_titleText;
    bool m_moveEnabled = true;
    QPointF m_moveStartPosition;
};

} // namespace Gadgets
} // namespace Kelvora
