/*
 * Paints and closes a fixed-size window. fade() animates the fadeLevel property, which drives the
 * window's opacity, and the end of the animation calls finish(), as do a click and the closing
 * keys. finish() hides the window, and hideEvent() then emits closed(), so hiding it by another
 * route is reported too. The level goes back to 1 on closing, ready for the next show.
 */
#include "gadgets/SplashScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>

namespace Kelvora {
namespace Gadgets {

SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_picture(QStringLiteral(":/Images/Configurator.png")), m_fade(nullptr), m_closing(false), m_fadeLevel(1.0)
{
    setFixedSize(WIDTH, HEIGHT);
    setAccessibleName(QCoreApplication::applicationName());
    setFocusPolicy(Qt::StrongFocus);
    m_fade = new QPropertyAnimation(this, "fadeLevel", this);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &SplashScreen::finish);
}

void SplashScreen::fade(int milliseconds)
{
    // start() does nothing on a running animation, so a repeated fade() must stop the first one to
    // begin again from 1. A negative time counts as 0, which ends the fade at once.
    m_fade->stop();
    m_fade->setDuration(qMax(0, milliseconds));
    m_fade->start();
}

void SplashScreen::setFadeLevel(qreal level)
{
    m_fadeLevel = qBound(0.0, level, 1.0);
    const QString platform = QGuiApplication::platformName();
    // The level is stored on these platforms too, so the animation runs and ends there as
    // elsewhere.
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        setWindowOpacity(m_fadeLevel);
}

bool SplashScreen::isFading() const
{
    return m_fade->state() == QAbstractAnimation::Running;
}

void SplashScreen::finish()
{
    // stop() and hide() below can lead back here through the finished signal or a slot on
    // closed(); the flag ends such a nested call.
    if (m_closing)
        return;
    m_closing = true;
    m_fade->stop();
    hide();
    // Only after hide(), so that a faded window does not flash up in full while closing.
    setFadeLevel(1.0);
    m_closing = false;
}

void SplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!isFading())
        setFadeLevel(1.0);
}

void SplashScreen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_fade->state() == QAbstractAnimation::Running)
        m_fade->stop();
    Q_EMIT closed();
}

void SplashScreen::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    finish();
}

void SplashScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        finish();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SplashScreen::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0.0, QColor(250, 248, 244));
    background.setColorAt(1.0, QColor(222, 214, 196));
    painter.fillRect(rect(), background);
    painter.setPen(QPen(QColor(120, 110, 95), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(QRect(0, height() - 6, width(), 6), QColor(221, 101, 47));

    // Right to left mirrors the layout: the picture moves from x 20 to 420 - 148 = 272, again 20
    // from the edge, and the text, 240 wide, from 160 to 20. The gap between them is 12 both ways.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QRect pictureRect = rightToLeft ? QRect(width() - 148, 40, 128, 128) : QRect(20, 40, 128, 128);
    if (!m_picture.isNull())
        painter.drawPixmap(pictureRect, m_picture);
    const QRect textRect = rightToLeft ? QRect(20, 50, width() - 180, 150)
                                       : QRect(160, 50, width() - 180, 150);
    const Qt::Alignment alignment = (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    QFont title = font();
    title.setPointSize(title.pointSize() + 8);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(60, 52, 40));
    painter.drawText(textRect, alignment, QCoreApplication::applicationName());
    QFont small = font();
    painter.setFont(small);
    painter.drawText(textRect.adjusted(0, 48, 0, 0), alignment,
                     QCoreApplication::applicationVersion() + QLatin1Char('\n') +
                             QCoreApplication::organizationName());
}

} // namespace Gadgets
} // namespace Kelvora
