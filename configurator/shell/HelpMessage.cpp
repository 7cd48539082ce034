/*
 * Holds a caption and a text for the help display and joins them into a small piece of HTML.
 */
#include "configurator/shell/HelpMessage.h"

namespace Kelvora {
namespace Configurator {

HelpMessage::HelpMessage(const QString &caption, const QString &text)
    : m_caption(caption), m_text(text)
{
}

QString HelpMessage::toHtml() const
{
    if (m_caption.isEmpty() && m_text.isEmpty())
        return QString();
    // A text without a caption still gets the bold pair, for example "<b></b><br>text".
    QString html = QStringLiteral("<b>") + m_caption + QStringLiteral("</b>");
    if (!m_text.isEmpty())
        html += QStringLiteral("<br>") + m_text;
    return html;
}

} // namespace Configurator
} // namespace Kelvora
