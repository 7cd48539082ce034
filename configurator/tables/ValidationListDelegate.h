#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTimer>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The delegate of the validation list, made with the list view as its parent: paints as
 * QStyledItemDelegate does, with each finding wrapped to the width of the list, so that a
 * long finding takes more lines of its own row instead of running past the list's edge. The
 * width leaves room for the vertical scroll bar, shown or not, so that the bar's coming
 * and going does not lay the rows out again; a new width of the list does, once the list
 * has kept it for a moment. A finding of more than MAX_SHOWN_CHARACTERS is shown cut there,
 * with an ellipsis: no text that long is read in a list, and laying it out would take
 * seconds and overflow the text engine's coordinates.
 *
 * It remembers the size of each finding's row, by its text and icon, for the font, icon
 * size and width it was measured with. The list lays all its rows out again after every
 * validation; most findings stay the same from one edit to the next, so they are not
 * measured again.
 */
class ValidationListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int MAX_SHOWN_CHARACTERS = 600;

    explicit ValidationListDelegate(QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    mutable QHash<QString, QSize> m_sizes;
    mutable QFont m_font;
    mutable QSize m_decorationSize;
    mutable int m_width = -1;
    // The width the view's rows were laid out for, as far as the delegate knows.
    mutable int m_laidOutWidth = -1;
    QTimer m_relayout;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
