/*
 * Paints a right-filling bar in two stages: the style draws the bar without text, then the label
 * is drawn twice under complementary clips, once for each background. Other bars, and bars with
 * hidden text, go to QProgressBar unchanged.
 */
#include "updater/ProgressBar.h"

#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace Kelvora {
namespace Updater {

ProgressBar::ProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
}

bool ProgressBar::fillsFromRight() const
{
    // Right-to-left layout and inversion cancel each other out: either one alone fills from the
    // right, both together from the left.
    return orientation() == Qt::Horizontal
            && ((layoutDirection() == Qt::RightToLeft) != invertedAppearance());
}

void ProgressBar::paintEvent(QPaintEvent *event)
{
    if (!fillsFromRight() || !isTextVisible()) {
        QProgressBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const QString label = option.text;
    option.textVisible = false;
    painter.drawControl(QStyle::CE_ProgressBar, option);
    if (label.isEmpty())
        return;

    // The filled part: the right end of the contents, as wide as the progress.
    option.textVisible = true;
    // Measured with textVisible true again, as a style may place these rectangles differently for
    // a bar without text.
    const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    const QRect labelRect = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
    // At least 1, so an empty range cannot divide by zero; 64 bits keep the subtraction and the
    // product below from overflowing int.
    const qint64 steps = qMax<qint64>(1, qint64(maximum()) - minimum());
    const qint64 done = qBound<qint64>(0, qint64(value()) - minimum(), steps);
    const int filledWidth = int(done * contents.width() / steps);
    // QRect::right() is the last pixel inside, hence the + 1. At 30 of 0..100 with contents 200
    // wide from x = 0, filledWidth is 60 and the rectangle starts at 199 + 1 - 60 = 140.
    const QRect filled(contents.right() + 1 - filledWidth, contents.top(), filledWidth,
            contents.height());

    const QTextOption textOption(Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter);
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(filled));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(labelRect, label, textOption);
    if (!filled.isEmpty()) {
        painter.setClipRect(filled);
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(labelRect, label, textOption);
    }
    painter.restore();
}

} // namespace Updater
} // namespace Kelvora
