#pragma once

#include "configurator/shell/HelpMessage.h"

#include <QModelIndex>

namespace Kelvora {
namespace Configurator {

/*
 * The help contract of every configurator model: a help message per index. Never
 * deleted through this base, so its destructor is protected and not virtual.
 */
class BaseMessageProvider
{
public:
    static const HelpMessage s_emptyMessage;

    virtual HelpMessage getHelpMessage(const QModelIndex &index) const;

protected:
    BaseMessageProvider() = default;
    BaseMessageProvider(const BaseMessageProvider &) = default;
    BaseMessageProvider &operator=(const BaseMessageProvider &) = default;
    ~BaseMessageProvider() = default;
};

} // namespace Configurator
} // namespace Kelvora
