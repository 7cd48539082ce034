/*
 * Supplies the default help answer: a model that does not override getHelpMessage() returns the
 * shared empty message.
 */
#include "configurator/shell/BaseMessageProvider.h"

namespace Kelvora {
namespace Configurator {

const HelpMessage BaseMessageProvider::s_emptyMessage(QStringLiteral(""), QStringLiteral(""));

HelpMessage BaseMessageProvider::getHelpMessage(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return s_emptyMessage;
}

} // namespace Configurator
} // namespace Kelvora
