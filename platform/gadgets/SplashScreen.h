#pragma once

#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;

namespace Kelvora {
namespace Gadgets {

/*
 * A frameless window with the program's picture, name and version: the start-up splash
 * screen and the about screen. fade() lets it fade out and then close; a click or the
 * Escape key closes it at once. closed() follows every close.
 */
class SplashScreen : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal fadeLevel READ fadeLevel WRITE setFadeLevel)

public:
    static const int WIDTH = 420;
    static const int HEIGHT = 260;

    explicit SplashScreen(QWidget *parent);

    // Fades out over the given time, then closes.
    void fade(int milliseconds);
    bool isFading() const;
    // 1 shown in full, 0 faded out; the window's opacity where the platform has one.
    qreal fadeLevel() const { return m_fadeLevel; }
    void setFadeLevel(qreal level);

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void finish();

    QPixmap m_picture;
    QPropertyAnimation *m_fade;
    bool m_closing;
    qreal m_fadeLevel;
};

} // namespace Gadgets
} // namespace Kelvora
