#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <atomic>

namespace Kelvora {
namespace Utilities {

/*
 * Keeps a window's input shape equal to what it draws: pixels that are fully
 * transparent let the pointer through to whatever lies below.
 *
 * The updater lives on a worker thread of the window. `start()` (connected to the
 * thread's started()) makes the first update; later updates are made only when the
 * window reports, with `requestUpdate()`, that what it draws has changed. Requests that
 * arrive while an update runs are merged into one.
 *
 * One update: the updater emits `provideInputMaskData`, which the window receives on the
 * GUI thread through a blocking queued connection and answers by filling the image of
 * what it draws, the offset of that image inside the native window and the window id.
 * The worker turns the image's alpha into rectangles and, when they differ from the last
 * ones, hands them back with `inputShapeReady` (queued to the window, which applies them
 * on the GUI thread with `applyInputShape`).
 *
 * With a minimum interval, updates follow each other no faster than that: a request
 * after a quiet spell is answered at once, the requests of a running animation are merged
 * into one update per interval, and the last request is always answered.
 *
 * `stop()` and `requestUpdate()` may be called from any thread. After `stop()` no
 * further signal is emitted.
 */
class InputMaskUpdater : public QObject
{
    Q_OBJECT

public:
    explicit InputMaskUpdater(QObject *parent = nullptr);
    ~InputMaskUpdater() override;

    void stop();
    bool isStopped() const;
    void requestUpdate();
    // Before the updater moves to its thread; 0 (the default) answers every request at once.
    void setMinimumInterval(int milliseconds) { m_minimumInterval = milliseconds; }
    int minimumInterval() const { return m_minimumInterval; }

    // Rectangles (rows merged where they repeat) covering every pixel whose alpha is
    // not zero.
    static QList<QRect> rectanglesFromAlpha(const QImage &image);
    // GUI thread: applies the rectangles as the X11 input shape; nothing without X11.
    static bool applyInputShape(WId window, const QList<QRect> &rectangles, const QPoint &offset);

public Q_SLOTS:
    void start();

Q_SIGNALS:
    void provideInputMaskData(QImage *image, QPoint *offset, WId *windowId);
    void inputShapeReady(const QList<QRect> &rectangles, const QPoint &offset);

private Q_SLOTS:
    void schedule();
    void update();

private:
    std::atomic_bool m_stopped { false };
    std::atomic_bool m_updatePending { false };
    bool m_hasLastShape = false;
    QList<QRect> m_lastRectangles;
    QPoint m_lastOffset;
    WId m_lastWindow = 0;
    int m_minimumInterval = 0;
    QElapsedTimer m_sinceLastUpdate;
};

} // namespace Utilities
} // namespace Kelvora
