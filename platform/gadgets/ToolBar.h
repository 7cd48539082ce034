#pragma once

#include <QPixmap>
#include <QToolBar>

namespace Kelvora {
namespace Gadgets {

// A tool bar that shows a logo at its far end, the margin away from the edge.
class ToolBar : public QToolBar
{
    Q_OBJECT

public:
    ToolBar(const QPixmap &logo, int margin, QWidget *parent);

    QPixmap logo() const { return m_logo; }
    int margin() const { return m_margin; }
    // Where the logo is drawn (empty without a logo).
    QRect logoRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_logo;
    int m_margin;
};

} // namespace Gadgets
} // namespace Kelvora
