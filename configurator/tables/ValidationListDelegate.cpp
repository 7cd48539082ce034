#include "configurator/tables/ValidationListDelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QIcon>
#include <QScrollBar>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {

// Enough for every finding of a large project several times over.
const int MAX_REMEMBERED = 4096;

// How long a new width of the list is kept before the rows are laid out again for it.
const int RELAYOUT_DELAY_MS = 100;

// The width that the rows of the view are wrapped to: its viewport's with the vertical
// scroll bar shown. -1 without a view.
int wrapWidth(const QWidget *widget)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(widget);
    if (!view)
        return -1;
    int width = view->viewport()->width();
    const QScrollBar *bar = view->verticalScrollBar();
    if (!bar->isVisibleTo(view) && view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width -= bar->sizeHint().width();
    return qMax(width, 1);
}

} // namespace

ValidationListDelegate::ValidationListDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    m_relayout.setSingleShot(true);
    m_relayout.setInterval(RELAYOUT_DELAY_MS);
    if (auto *view = qobject_cast<QAbstractItemView *>(parent)) {
        view->installEventFilter(this);
        connect(&m_relayout, &QTimer::timeout, view, [this, view]() {
            const int width = wrapWidth(view);
            if (width != m_laidOutWidth) {
                m_laidOutWidth = width;
                view->doItemsLayout();
            }
        });
    }
}

bool ValidationListDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The view is watched for its width only: its keys and focus are its own. An item
    // delegate's own filter takes whatever it watches for an open editor, and would eat the
    // view's Tab and close an "editor" at every change of focus.
    if (watched == parent()) {
        // The viewport takes its new size after the view's resize event: the width is
        // compared when the timer runs out.
        if (event->type() == QEvent::Resize && m_laidOutWidth > 0)
            m_relayout.start();
        return false;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QString ValidationListDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    if (value.userType() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.size() > MAX_SHOWN_CHARACTERS) {
            qsizetype length = MAX_SHOWN_CHARACTERS;
            if (text.at(length - 1).isHighSurrogate())
                --length;
            return QStyledItemDelegate::displayText(QString(text.constData(), length), locale)
                    + QChar(0x2026);
        }
    }
    return QStyledItemDelegate::displayText(value, locale);
}

void ValidationListDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->features |= QStyleOptionViewItem::WrapText;
}

QSize ValidationListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = wrapWidth(option.widget);
    if (m_laidOutWidth < 0)
        m_laidOutWidth = width;
    if (option.font != m_font || option.decorationSize != m_decorationSize || width != m_width) {
        m_sizes.clear();
        m_font = option.font;
        m_decorationSize = option.decorationSize;
        m_width = width;
    }
    const QVariant decoration = index.data(Qt::DecorationRole);
    const QIcon icon = decoration.value<QIcon>();
    const QVariant display = index.data(Qt::DisplayRole);
    const QString text = display.toString();
    // The icon's key tells the warning and error icons apart; no icon has key 0. Only the
    // part of a text that is shown is measured, and only that part is the key.
    const QString key = QString::number(decoration.isValid() ? icon.cacheKey() : 0) + QLatin1Char('\n')
            + (text.size() > MAX_SHOWN_CHARACTERS ? displayText(display, option.locale) : text);
    const auto known = m_sizes.constFind(key);
    if (known != m_sizes.constEnd())
        return known.value();
    QSize size;
    if (width > 0) {
        // Wrapped to the list's width; a word longer than that is elided when painted.
        QStyleOptionViewItem wrapped = option;
        wrapped.rect = QRect(0, 0, width, qMax(option.rect.height(), 1));
        size = QStyledItemDelegate::sizeHint(wrapped, index);
        size.setWidth(qMin(size.width(), width));
    } else {
        size = QStyledItemDelegate::sizeHint(option, index);
    }
    if (m_sizes.size() >= MAX_REMEMBERED)
        m_sizes.clear();
    m_sizes.insert(key, size);
    return size;
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
