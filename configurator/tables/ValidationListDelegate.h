#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The delegate of the validation list: paints as QStyledItemDelegate does and remembers
 * the size of each finding's row, by its text and icon, for the font and icon size it was
 * measured with. The list lays all its rows out again after every validation; most
 * findings stay the same from one edit to the next, so they are not measured again.
 */
class ValidationListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ValidationListDelegate(QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    mutable QHash<QString, QSize> m_sizes;
    mutable QFont m_font;
    mutable QSize m_decorationSize;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
