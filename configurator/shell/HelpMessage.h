#pragma once

#include <QString>

namespace Kelvora {
namespace Configurator {

// The help of one cell or node: a caption (shown in bold) and a text.
class HelpMessage
{
public:
    HelpMessage(const QString &caption = QString(), const QString &text = QString());

    QString caption() const { return m_caption; }
    QString text() const { return m_text; }

    // Empty when both texts are empty; otherwise "<b>caption</b>" and, with a text,
    // "<br>text". The texts are translated phrases and go in as they are.
    QString toHtml() const;

private:
    QString m_caption;
    QString m_text;
};

} // namespace Configurator
} // namespace Kelvora
