#pragma once

#include <QProgressBar>

namespace Kelvora {
namespace Updater {

/*
 * The progress bar of the updater's progress dialog. A horizontal bar that fills from the
 * right (a right-to-left language, or an inverted bar) draws its percentage itself: Qt's
 * Fusion style gives such a bar the text colours of the filled and the empty part the wrong
 * way round, so the percentage is white on white until the bar is half full. Here the part
 * of the text over the filled part takes the highlighted-text colour and the rest the text
 * colour, in either direction, as the style does for a bar that fills from the left.
 */
class ProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget *parent = nullptr);

    // True when the bar fills from the right and draws its text itself.
    bool fillsFromRight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Updater
} // namespace Kelvora
