/*
 * Serves a list of validation findings to a view, one row each, with the text and an icon chosen
 * by the finding's type. The whole list is replaced at once; rows are never changed singly.
 */
#include "configurator/tables/ValidationListModel.h"

#include "configurator/common/IconCache.h"
#include <QIcon>

namespace Kelvora {
namespace Configurator {
namespace TableModels {

ValidationListModel::ValidationListModel(QObject *parent) : QAbstractListModel(parent)
{
}

void ValidationListModel::setValidationItems(const QList<Devices::Validation::ValidationItem> &items)
{
    // The swap must stay between the two reset calls: views drop their old indexes, whose rows may
    // no longer exist in the new list.
    beginResetModel();
    m_items = items;
    endResetModel();
}

int ValidationListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_items.size());
}

QVariant ValidationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_items.size())
        return QVariant();
    const Devices::Validation::ValidationItem &item = m_items.at(index.row());
    if (role == Qt::DisplayRole)
        return item.itemString();
    if (role == Qt::DecorationRole) {
        if (item.itemType() == Devices::Validation::ValidationItem::ItemWarning)
            return IconCache::icon(QStringLiteral(":/Images/sign_warning.png"));
        if (item.itemType() == Devices::Validation::ValidationItem::ItemError)
            return IconCache::icon(QStringLiteral(":/Images/error.png"));
    }
    // A finding that is neither a warning nor an error has no icon.
    return QVariant();
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
