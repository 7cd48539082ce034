#pragma once

#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/DrawnText.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Gadgets {

class RendererContainer;

/*
 * The data panel of a load: its name as the title, the instant power, the two energy
 * counters with the moment each counts from, and the time of the last counter report,
 * each a label and a value drawn over the theme drawing. Values come with their unit
 * text (energy units, or a currency in money mode).
 *
 * Its buttons ask for a refresh of the counters, reset counter 1 or 2, or switch the
 * panel between energy and money (cycle); the panel itself only signals the clicks.
 * A panel without info (setSupportsInfo(false)) shows the instant power alone and
 * offers no counter buttons.
 *
 * The title goes to a window frame through titleTextChanged(); titleControlId() is the
 * element the frame binds its title to. The panel does not draw the title itself (the
 * frame shows it). Its buttons carry tooltips; the reset buttons show their text.
 *
 * Right to left the panel is its own mirror: the labels at the right, their values at
 * their left, the row of buttons the other way round (each taking clicks where it is
 * drawn). Labels run in the layout's direction; values, dates and units in their own.
 */
class LoadManagementDataControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString TITLE_CONTROL_ID;
    static const QString BACKGROUND_ID;
    static const QString FIELDS_ID;
    static const QString REFRESH_BUTTON_ID;
    static const QString RESET_COUNTER1_BUTTON_ID;
    static const QString RESET_COUNTER2_BUTTON_ID;
    static const QString CYCLE_BUTTON_ID;
    static constexpr int COUNTER_COUNT = 2;

    explicit LoadManagementDataControl(RendererContainer *renderer, QQuickItem *parent = nullptr);
    ~LoadManagementDataControl() override;

    QString titleControlId() const { return TITLE_CONTROL_ID; }
    void setElementId(const QString &id) { m_elementId = id; }
    QString elementId() const { return m_elementId; }

    void setSupportsInfo(bool supports);
    bool supportsInfo() const { return m_supportsInfo; }
    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setIsEconomicEvaluationEnabled(bool enabled);
    bool isEconomicEvaluationEnabled() const { return m_economicEvaluationEnabled; }
    void setShowEconomicEvaluation(bool show);

    void setInstantData(double value, const QString &unit);
    double instantValue() const { return m_instantValue; }
    QString instantUnit() const { return m_instantUnit; }
    // Counter slots 0 and 1; other slots are ignored.
    void setCounterData(int counter, const QDateTime &since, double value, const QString &unit);
    QDateTime counterSince(int counter) const;
    double counterValue(int counter) const;
    QString counterUnit(int counter) const;
    void setUpdateTime(const QDateTime &time);
    QDateTime updateTime() const { return m_updateTime; }

    // The rows drawn, "label" and "value" alternating, in order; and as they are drawn (a
    // smaller font before any is shortened, which then carries its "…").
    QStringList fieldTexts() const;
    QStringList drawnFieldTexts() const;
    // Every text drawn (the rows' labels and values alternating, then the reset buttons'
    // texts), with its place, alignment and direction.
    QList<Utilities::DrawnText> drawnTexts() const;
    // The text on the button that resets a counter (slot 0 or 1).
    static QString resetButtonText(int counter);
    // A value with its unit, two decimals; empty for a value that is not finite.
    static QString valueText(double value, const QString &unit);

    void retranslateTexts() override;
    void updateCache() override;
    void paint(QPainter *painter) override;

    // Money mode (true) or energy mode; set by setShowEconomicEvaluation.
    bool m_showEconomicEvaluation = false;

Q_SIGNALS:
    void titleTextChanged(QString text);
    void refreshClicked();
    void resetCounter1Clicked();
    void resetCounter2Clicked();
    void cycleClicked();

private:
    struct Counter {
        QDateTime since;
        double value = 0.0;
        QString unit;
    };

    // The rows' places, their font, the width of the label column and the texts drawn.
    struct Fields {
        QList<QRectF> rows;
        QFont font;
        qreal labelWidth = 0.0;
        QStringList texts;
    };
    Fields fieldsLayout() const;
    // The buttons take clicks where the layout's direction draws them.
    void applyDirection();
    void onElementClick(SvgElement *const element);
    void updateButtons();
    void updateToolTips();

    QString m_elementId;
    bool m_supportsInfo = false;
    QString m_title;
    bool m_economicEvaluationEnabled = false;
    double m_instantValue = 0.0;
    QString m_instantUnit;
    Counter m_counters[COUNTER_COUNT];
    QDateTime m_updateTime;
};

} // namespace Gadgets
} // namespace Kelvora
