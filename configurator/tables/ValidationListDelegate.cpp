#include "configurator/tables/ValidationListDelegate.h"

#include <QIcon>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {

// Enough for every finding of a large project several times over.
const int MAX_REMEMBERED = 4096;

} // namespace

ValidationListDelegate::ValidationListDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QSize ValidationListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (option.font != m_font || option.decorationSize != m_decorationSize) {
        m_sizes.clear();
        m_font = option.font;
        m_decorationSize = option.decorationSize;
    }
    const QVariant decoration = index.data(Qt::DecorationRole);
    const QIcon icon = decoration.value<QIcon>();
    // The icon's key tells the warning and error icons apart; no icon has key 0.
    const QString key = QString::number(decoration.isValid() ? icon.cacheKey() : 0) + QLatin1Char('\n')
            + index.data(Qt::DisplayRole).toString();
    const auto known = m_sizes.constFind(key);
    if (known != m_sizes.constEnd())
        return known.value();
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_sizes.size() >= MAX_REMEMBERED)
        m_sizes.clear();
    m_sizes.insert(key, size);
    return size;
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
