#pragma once

#include "configurator/shell/BaseMessageProvider.h"

#include <QAbstractTableModel>

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The base of every configurator item model: a table model that also gives help.
class BaseModel : public QAbstractTableModel, public BaseMessageProvider
{
    Q_OBJECT

public:
    explicit BaseModel(QObject *parent);
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
