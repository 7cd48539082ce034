#include "utilities/X11/InputMaskUpdater.h"

#include "utilities/X11/X11WindowUtilities.h"

#include <QMetaObject>
#include <QTimer>

#include <cstring>

namespace Kelvora {
namespace Utilities {

namespace {

// From x, past the bytes of the line that are all zero (or all not zero), eight at a time:
// the place of the first group of eight that is not (the rest is for the caller to read a
// byte at a time). The picture of a gadget is about a million of them, read at every step
// of a fade.
int skipBytes(const uchar *line, int x, int width, bool nonZero)
{
    const quint64 ones = Q_UINT64_C(0x0101010101010101);
    const quint64 highs = Q_UINT64_C(0x8080808080808080);
    for (; x + 8 <= width; x += 8) {
        quint64 bytes;
        std::memcpy(&bytes, line + x, sizeof(bytes));
        const bool hasZero = ((bytes - ones) & ~bytes & highs) != 0;
        if (nonZero ? hasZero : bytes != 0)
            break;
    }
    return x;
}

} // namespace

InputMaskUpdater::InputMaskUpdater(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QList<QRect>>("QList<QRect>");
}

InputMaskUpdater::~InputMaskUpdater() = default;

void InputMaskUpdater::stop()
{
    m_stopped = true;
}

bool InputMaskUpdater::isStopped() const
{
    return m_stopped;
}

void InputMaskUpdater::requestUpdate()
{
    if (m_stopped)
        return;
    if (!m_updatePending.exchange(true))
        QMetaObject::invokeMethod(this, &InputMaskUpdater::schedule, Qt::QueuedConnection);
}

void InputMaskUpdater::schedule()
{
    // The request stays pending (later ones merge into it) until its update runs.
    const qint64 since = m_sinceLastUpdate.isValid() ? m_sinceLastUpdate.elapsed() : -1;
    if (m_minimumInterval <= 0 || since < 0 || since >= m_minimumInterval)
        update();
    else
        QTimer::singleShot(int(m_minimumInterval - since), this, &InputMaskUpdater::update);
}

void InputMaskUpdater::start()
{
    requestUpdate();
}

void InputMaskUpdater::update()
{
    m_updatePending = false;
    if (m_stopped)
        return;
    m_sinceLastUpdate.start();
    QImage image;
    QPoint offset;
    WId window = 0;
    Q_EMIT provideInputMaskData(&image, &offset, &window);
    if (m_stopped || image.isNull())
        return;
    const QList<QRect> rectangles = rectanglesFromAlpha(image);
    if (m_hasLastShape && rectangles == m_lastRectangles && offset == m_lastOffset
        && window == m_lastWindow)
        return;
    m_hasLastShape = true;
    m_lastRectangles = rectangles;
    m_lastOffset = offset;
    m_lastWindow = window;
    if (!m_stopped)
        Q_EMIT inputShapeReady(rectangles, offset);
}

QList<QRect> InputMaskUpdater::rectanglesFromAlpha(const QImage &source)
{
    QList<QRect> result;
    if (source.isNull())
        return result;
    // An alpha-only picture is read as it is; any other becomes 32-bit ARGB.
    const bool alphaOnly = source.format() == QImage::Format_Alpha8;
    const QImage image = alphaOnly || source.format() == QImage::Format_ARGB32_Premultiplied
                    || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const auto alphaAt = [alphaOnly](const uchar *line, int x) {
        return alphaOnly ? int(line[x]) : qAlpha(reinterpret_cast<const QRgb *>(line)[x]);
    };

    // Runs of the previous row still open, as (left, right) with their rectangle index.
    struct Run
    {
        int left;
        int right;
        int index;
    };
    QList<Run> open;
    QList<Run> current;
    for (int y = 0; y < height; ++y) {
        const uchar *line = image.constScanLine(y);
        current.clear();
        int x = 0;
        while (x < width) {
            if (alphaOnly)
                x = skipBytes(line, x, width, false);
            while (x < width && alphaAt(line, x) == 0)
                ++x;
            if (x >= width)
                break;
            const int left = x;
            if (alphaOnly)
                x = skipBytes(line, x, width, true);
            while (x < width && alphaAt(line, x) != 0)
                ++x;
            current.append(Run { left, x - 1, -1 });
        }
        // A run equal to one of the row above grows that rectangle by a row.
        int j = 0;
        for (Run &run : current) {
            while (j < open.size() && open.at(j).left < run.left)
                ++j;
            if (j < open.size() && open.at(j).left == run.left && open.at(j).right == run.right) {
                run.index = open.at(j).index;
                result[run.index].setBottom(y);
                ++j;
            } else {
                run.index = int(result.size());
                result.append(QRect(QPoint(run.left, y), QPoint(run.right, y)));
            }
        }
        open.swap(current);
    }
    return result;
}

bool InputMaskUpdater::applyInputShape(WId window, const QList<QRect> &rectangles,
                                       const QPoint &offset)
{
    return X11WindowUtilities::setInputShape(window, rectangles, offset);
}

} // namespace Utilities
} // namespace Kelvora
