/*
 * Keeps an icon's state within its enum, turns that state into a picture variant for the renderer,
 * and formats the icon's value as text. The variant and format helpers are static, so they also
 * work without an icon.
 */
#include "gadgets/Models/NavigationIcon.h"

namespace Kelvora {
namespace Gadgets {
namespace Models {

namespace {
// Runs at static initialisation, so queued signal connections can carry icons by value.
const int METATYPE_ID = qRegisterMetaType<NavigationIcon>();
}

NavigationIcon::NavigationIcon()
{
    Q_UNUSED(METATYPE_ID);
}

NavigationIcon::NavigationIcon(const Utilities::IconRenderer &renderer, const QString &text, int id)
    : m_id(id)
    , m_renderer(renderer)
    , m_text(text)
{
}

QString NavigationIcon::labelText() const
{
    return m_tooltip.isEmpty() ? m_text : m_tooltip;
}

void NavigationIcon::setState(int state)
{
    // Relies on StateNormal being the lowest and StateDisabled the highest enumerator; 7 or -1
    // becomes StateNormal.
    m_state = (state >= StateNormal && state <= StateDisabled) ? state : StateNormal;
}

QString NavigationIcon::stateVariant(int state)
{
    return state == StateOff || state == StateNoStatus ? QStringLiteral("_off") : QString();
}

void NavigationIcon::render(QPainter *painter, const QRectF &target) const
{
    m_renderer.render(painter, target, stateVariant(m_state));
}

QString NavigationIcon::formattedValue() const
{
    return formatValue(m_value, m_valuePrecision, m_valueFormat);
}

QString NavigationIcon::formatValue(double value, int precision, const QString &format)
{
    // Precision is held to 0 to 9 decimals: 21.46 with precision 1 gives "21.5", and precision -2
    // acts as 0.
    const QString number = QString::number(value, 'f', qBound(0, precision, 9));
    if (format.isEmpty())
        return number;
    // Without "%1", arg() would warn or fill another marker such as "%2", so the format is
    // returned unchanged.
    if (!format.contains(QStringLiteral("%1")))
        return format;
    return format.arg(number);
}

bool NavigationIcon::operator==(const NavigationIcon &other) const
{
    // Drop-down models are compared by pointer, not by content.
    return m_id == other.m_id && m_renderer == other.m_renderer && m_text == other.m_text
            && m_tooltip == other.m_tooltip && m_textUnit == other.m_textUnit && m_state == other.m_state
            && m_supportsValue == other.m_supportsValue && m_value == other.m_value
            && m_valueStep == other.m_valueStep && m_valuePrecision == other.m_valuePrecision
            && m_valueFormat == other.m_valueFormat && m_minValue == other.m_minValue
            && m_maxValue == other.m_maxValue && m_invalidValueSteps == other.m_invalidValueSteps
            && m_supportsExtendedInfo == other.m_supportsExtendedInfo
            && m_dropDownText == other.m_dropDownText
            && m_dropDownItemsModels == other.m_dropDownItemsModels
            && m_willExpand == other.m_willExpand;
}

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
