#include "configurator/tables/BaseModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

BaseModel::BaseModel(QObject *parent) : QAbstractTableModel(parent)
{
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
