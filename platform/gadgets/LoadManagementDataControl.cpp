#include "gadgets/LoadManagementDataControl.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgElement.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace Kelvora {
namespace Gadgets {

const QString LoadManagementDataControl::TITLE_CONTROL_ID = QStringLiteral("loadTitle");
const QString LoadManagementDataControl::BACKGROUND_ID = QStringLiteral("loadBackground");
const QString LoadManagementDataControl::FIELDS_ID = QStringLiteral("loadFields");
const QString LoadManagementDataControl::REFRESH_BUTTON_ID = QStringLiteral("loadRefresh");
const QString LoadManagementDataControl::RESET_COUNTER1_BUTTON_ID = QStringLiteral("loadResetCounter1");
const QString LoadManagementDataControl::RESET_COUNTER2_BUTTON_ID = QStringLiteral("loadResetCounter2");
const QString LoadManagementDataControl::CYCLE_BUTTON_ID = QStringLiteral("loadCycle");

namespace {

const QColor TITLE_COLOR(0xd8, 0xee, 0xfb);
const QColor LABEL_COLOR(0xa9, 0xcf, 0xe6);
const QColor VALUE_COLOR(0xff, 0xff, 0xff);
const QString DATE_TIME_FORMAT = QStringLiteral("dd/MM/yyyy HH:mm");

} // namespace

LoadManagementDataControl::LoadManagementDataControl(RendererContainer *renderer, QQuickItem *parent)
    : SvgControlObject(renderer, parent)
{
    addElement(BACKGROUND_ID);
    addElement(REFRESH_BUTTON_ID);
    addElement(RESET_COUNTER1_BUTTON_ID);
    addElement(RESET_COUNTER2_BUTTON_ID);
    addElement(CYCLE_BUTTON_ID);
    connect(this, &SvgControl::elementClick, this, &LoadManagementDataControl::onElementClick);
    updateButtons();
}

LoadManagementDataControl::~LoadManagementDataControl() = default;

void LoadManagementDataControl::onElementClick(SvgElement *const element)
{
    if (!element || !element->isVisible())
        return;
    const QString id = element->id();
    if (id == REFRESH_BUTTON_ID)
        Q_EMIT refreshClicked();
    else if (id == RESET_COUNTER1_BUTTON_ID)
        Q_EMIT resetCounter1Clicked();
    else if (id == RESET_COUNTER2_BUTTON_ID)
        Q_EMIT resetCounter2Clicked();
    else if (id == CYCLE_BUTTON_ID)
        Q_EMIT cycleClicked();
}

void LoadManagementDataControl::updateButtons()
{
    for (const QString &id : { REFRESH_BUTTON_ID, RESET_COUNTER1_BUTTON_ID, RESET_COUNTER2_BUTTON_ID }) {
        if (SvgElement *button = element(id))
            button->setVisible(m_supportsInfo);
    }
    if (SvgElement *cycle = element(CYCLE_BUTTON_ID))
        cycle->setVisible(m_economicEvaluationEnabled);
    update();
}

void LoadManagementDataControl::setSupportsInfo(bool supports)
{
    m_supportsInfo = supports;
    updateButtons();
}

void LoadManagementDataControl::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    update();
    Q_EMIT titleTextChanged(m_title);
}

void LoadManagementDataControl::setIsEconomicEvaluationEnabled(bool enabled)
{
    m_economicEvaluationEnabled = enabled;
    if (!enabled)
        m_showEconomicEvaluation = false;
    updateButtons();
}

void LoadManagementDataControl::setShowEconomicEvaluation(bool show)
{
    m_showEconomicEvaluation = show && m_economicEvaluationEnabled;
    update();
}

void LoadManagementDataControl::setInstantData(double value, const QString &unit)
{
    m_instantValue = value;
    m_instantUnit = unit;
    update();
}

void LoadManagementDataControl::setCounterData(int counter, const QDateTime &since, double value,
                                               const QString &unit)
{
    if (counter < 0 || counter >= COUNTER_COUNT)
        return;
    m_counters[counter].since = since;
    m_counters[counter].value = value;
    m_counters[counter].unit = unit;
    update();
}

QDateTime LoadManagementDataControl::counterSince(int counter) const
{
    return counter >= 0 && counter < COUNTER_COUNT ? m_counters[counter].since : QDateTime();
}

double LoadManagementDataControl::counterValue(int counter) const
{
    return counter >= 0 && counter < COUNTER_COUNT ? m_counters[counter].value : 0.0;
}

QString LoadManagementDataControl::counterUnit(int counter) const
{
    return counter >= 0 && counter < COUNTER_COUNT ? m_counters[counter].unit : QString();
}

void LoadManagementDataControl::setUpdateTime(const QDateTime &time)
{
    m_updateTime = time;
    update();
}

QString LoadManagementDataControl::valueText(double value, const QString &unit)
{
    if (!std::isfinite(value))
        return QString();
    const QString number = QString::number(value, 'f', 2);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QStringList LoadManagementDataControl::fieldTexts() const
{
    QStringList texts;
    texts << tr("Instant power") << valueText(m_instantValue, m_instantUnit);
    if (!m_supportsInfo)
        return texts;
    for (int counter = 0; counter < COUNTER_COUNT; ++counter) {
        const Counter &data = m_counters[counter];
        texts << tr("Counter %1").arg(counter + 1) << valueText(data.value, data.unit);
        texts << tr("Since") << (data.since.isValid() ? data.since.toString(DATE_TIME_FORMAT) : QString());
    }
    texts << tr("Last update") << (m_updateTime.isValid() ? m_updateTime.toString(DATE_TIME_FORMAT) : QString());
    return texts;
}

void LoadManagementDataControl::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    update();
}

void LoadManagementDataControl::updateCache()
{
    SvgControlObject::updateCache();
    update();
}

void LoadManagementDataControl::paint(QPainter *painter)
{
    SvgControlObject::paint(painter);
    painter->save();
    const QSizeF drawing = defaultSize();
    // SvgControlObject::paint has scaled the painter to the drawing already.
    QRectF title = boundsOnElement(TITLE_CONTROL_ID);
    QRectF fields = boundsOnElement(FIELDS_ID);
    if (title.isEmpty())
        title = QRectF(10, 8, drawing.width() - 20, 30);
    if (fields.isEmpty())
        fields = QRectF(10, 44, drawing.width() - 20, drawing.height() - 90);
    QFont font = painter->font();
    font.setPixelSize(16);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(TITLE_COLOR);
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, title.width()));
    const QStringList texts = fieldTexts();
    const int rows = int(texts.size() / 2);
    const qreal rowHeight = fields.height() / qMax(1, rows);
    font.setBold(false);
    font.setPixelSize(qBound(9, int(rowHeight * 0.55), 16));
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const qreal labelWidth = fields.width() * 0.45;
    for (int row = 0; row < rows; ++row) {
        const QRectF line(fields.x(), fields.y() + row * rowHeight, fields.width(), rowHeight);
        const QRectF label(line.x(), line.y(), labelWidth, line.height());
        const QRectF value(line.x() + labelWidth, line.y(), line.width() - labelWidth, line.height());
        painter->setPen(LABEL_COLOR);
        painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(texts.at(2 * row), Qt::ElideRight, label.width() - 4));
        painter->setPen(VALUE_COLOR);
        painter->drawText(value, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(texts.at(2 * row + 1), Qt::ElideRight, value.width()));
    }
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
