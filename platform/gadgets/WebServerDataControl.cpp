/*
 * Paints a panel of ten rows, each a name and its value, under an optional title band.
 * fieldTexts() builds the names and values as one alternating list; layout() makes a rectangle for
 * each entry, fieldDirection() picks a writing direction by the same index, and paint() brings the
 * three together. Nothing of this is cached, so a changed value needs only a repaint. The clock
 * shown is computed too: time() and date() add what m_clock has measured to the values last set.
 */
#include "gadgets/WebServerDataControl.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/Utilities/DrawnText.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextOption>

namespace Kelvora {
namespace Gadgets {

const QString WebServerDataControl::TITLE_CONTROL_ID = QStringLiteral("webServerTitle");
const QString WebServerDataControl::BACKGROUND_ID = QStringLiteral("webServerBackground");
const QString WebServerDataControl::FIELDS_ID = QStringLiteral("webServerFields");
const QString WebServerDataControl::ICON_ID = QStringLiteral("webServerIcon");
const QString WebServerDataControl::TITLE_RULE_ID = QStringLiteral("webServerTitleRule");

namespace {

constexpr int CLOCK_TICK_MS = 1000;
// Rows of fieldTexts() whose values are the program's phrases.
constexpr int ADDRESS_TYPE_ROW = 2;
// Both row numbers count the pairs of fieldTexts() from zero, so a row added or moved there must
// be matched here, or fieldDirection() treats the wrong values as phrases.
constexpr int UPTIME_ROW = 6;
constexpr qint64 MSECS_PER_DAY = 24 * 60 * 60 * 1000;
const QColor TITLE_COLOR(0xd8, 0xee, 0xfb);
const QColor LABEL_COLOR(0xa9, 0xcf, 0xe6);
const QColor VALUE_COLOR(0xff, 0xff, 0xff);

} // namespace

WebServerDataControl::WebServerDataControl(RendererContainer *renderer, QQuickItem *parent)
    : SvgControlObject(renderer, parent)
{
    addElement(BACKGROUND_ID);
    m_clockTimer.setInterval(CLOCK_TICK_MS);
    // A tick only repaints and advances nothing, so a late or missed tick does not make the clock
    // drift.
    connect(&m_clockTimer, &QTimer::timeout, this, [this]() { update(); });
    // The mirrored places are worked out on each paint, so a repaint is enough to turn the panel
    // round.
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, [this]() { update(); });
}

WebServerDataControl::~WebServerDataControl() = default;

void WebServerDataControl::setWebServerName(const QString &name)
{
    // An unchanged name neither repaints nor emits the signal.
    if (m_webServerName == name)
        return;
    m_webServerName = name;
    update();
    Q_EMIT titleTextChanged(m_webServerName);
}

void WebServerDataControl::setDeviceArticle(const QString &article)
{
    m_deviceArticle = article;
    update();
}

void WebServerDataControl::setFirmwareVersion(const QString &version)
{
    m_firmwareVersion = version;
    update();
}

void WebServerDataControl::setAddressType(int type)
{
    // Whatever is not AddressDynamic counts as static.
    m_addressType = type == AddressDynamic ? AddressDynamic : AddressStatic;
    update();
}

void WebServerDataControl::setIPAddress(const QString &ip)
{
    m_ipAddress = ip;
    update();
}

void WebServerDataControl::setSubNetMask(const QString &mask)
{
    m_subNetMask = mask;
    update();
}

void WebServerDataControl::setMacAddress(const QString &mac)
{
    m_macAddress = mac;
    update();
}

void WebServerDataControl::setUptimeSecs(int seconds)
{
    m_uptimeSecs = seconds;
    update();
}

qint64 WebServerDataControl::clockElapsed() const
{
    // Before the first setTime() or setDate() the timer has no start to measure from, so nothing
    // has elapsed.
    return m_clock.isValid() ? m_clock.elapsed() : 0;
}

QTime WebServerDataControl::time() const
{
    if (!m_time.isValid())
        return QTime();
    // The remainder keeps the argument within an int however long the clock runs, and QTime wraps
    // at midnight by itself: 23:59:50 with 20 seconds elapsed gives 00:00:10.
    return m_time.addMSecs(int(clockElapsed() % MSECS_PER_DAY));
}

QDate WebServerDataControl::date() const
{
    if (!m_date.isValid())
        return QDate();
    // Without a time of day midnight is unknown, so the date moves on after each full 24 hours
    // since it was set.
    if (!m_time.isValid())
        return m_date.addDays(clockElapsed() / MSECS_PER_DAY);
    // With both known the date turns at midnight: 31 January 23:59:50 with 20 seconds elapsed
    // gives 1 February. UTC keeps daylight saving jumps out of the sum.
    return QDateTime(m_date, m_time, Qt::UTC).addMSecs(clockElapsed()).date();
}

void WebServerDataControl::setTime(const QTime &time)
{
    // The date is brought up to now before m_clock restarts, or the days already elapsed would be
    // lost. This must come before m_time changes, since date() reckons from the old time.
    m_date = date();
    m_time = time;
    m_clock.start();
    updateClockTimer();
    update();
}

void WebServerDataControl::setDate(const QDate &date)
{
    // The same in reverse: a time of 10:00:00 with 90 seconds elapsed is stored as 10:01:30, and
    // m_clock then counts from zero again.
    m_time = time();
    m_date = date;
    m_clock.start();
    updateClockTimer();
    update();
}

void WebServerDataControl::setUnivocalCode(int code)
{
    m_univocalCode = code;
    update();
}

void WebServerDataControl::setLinkWeb(const QString &link)
{
    m_linkWeb = link;
    update();
}

void WebServerDataControl::updateClockTimer()
{
    // A hidden panel needs no ticks; the time is still right when it is shown again, because it
    // comes from m_clock and not from counted ticks.
    const bool running = isVisible() && (m_time.isValid() || m_date.isValid());
    // Starting an active QTimer would begin its interval anew, so a running one is left alone.
    if (running && !m_clockTimer.isActive())
        m_clockTimer.start();
    else if (!running)
        m_clockTimer.stop();
}

void WebServerDataControl::itemChange(ItemChange change, const ItemChangeData &value)
{
    SvgControlObject::itemChange(change, value);
    // This change also arrives when an ancestor is hidden or shown, so the timer follows what is
    // really visible.
    if (change == ItemVisibleHasChanged)
        updateClockTimer();
}

QString WebServerDataControl::uptimeText(int seconds)
{
    // An uptime of zero or less gives an empty text, which fieldTexts() turns into "Unknown".
    if (seconds <= 0)
        return QString();
    // For example, 93784 seconds are one day and 02:03:04.
    const int days = seconds / 86400;
    const QString clock = QStringLiteral("%1:%2:%3")
                                  .arg((seconds % 86400) / 3600, 2, 10, QLatin1Char('0'))
                                  .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (days == 0)
        return clock;
    // The clock is isolated: beside the translated word it keeps its own order in either
    // writing direction.
    return tr("%n day(s) %1", nullptr, days).arg(QChar(0x2066) + clock + QChar(0x2069));
}

// The order is a contract: even indexes are names, odd ones their values, and a row is index / 2.
// layout(), fieldDirection() and paint() all rely on it.
QStringList WebServerDataControl::fieldTexts() const
{
    const QTime shownTime = time();
    const QDate shownDate = date();
    // The values except the address type pass through here, so an empty one appears as the very
    // word that fieldDirection() compares with.
    const auto known = [](const QString &value) { return value.isEmpty() ? tr("Unknown") : value; };
    QStringList texts;
    texts << tr("Device type") << known(m_deviceArticle);
    texts << tr("Firmware version") << known(m_firmwareVersion);
    texts << tr("Address type") << (m_addressType == AddressDynamic ? tr("Dynamic") : tr("Static"));
    texts << tr("IP address") << known(m_ipAddress);
    texts << tr("Subnet mask") << known(m_subNetMask);
    texts << tr("MAC address") << known(m_macAddress);
    texts << tr("Uptime") << known(uptimeText(m_uptimeSecs));
    texts << tr("Time") << known(shownTime.isValid() ? shownTime.toString(QStringLiteral("HH:mm:ss")) : QString());
    texts << tr("Date") << known(shownDate.isValid() ? shownDate.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // A code of zero or less counts as not known.
    texts << tr("Univocal code") << known(m_univocalCode > 0 ? QString::number(m_univocalCode) : QString());
    return texts;
}

bool WebServerDataControl::drawsTitle() const
{
    const auto *frame = qobject_cast<const SvgWindowFrame *>(parentItem());
    // The title is left to the parent only if that is a frame with this control as its main one
    // and this title element as its own; in any other place the panel draws it itself.
    return !frame || frame->mainControl() != this || frame->titleElementId() != TITLE_CONTROL_ID;
}

void WebServerDataControl::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    // The phrases are translated while painting, so the repaint brings the new language.
    update();
}

void WebServerDataControl::updateCache()
{
    SvgControlObject::updateCache();
    update();
}

// All rectangles are in the drawing's own units, not in the item's size on the screen.
WebServerDataControl::Layout WebServerDataControl::layout() const
{
    Layout l;
    const QSizeF drawing = defaultSize();
    l.title = boundsOnElement(TITLE_CONTROL_ID);
    QRectF fields = boundsOnElement(FIELDS_ID);
    if (l.title.isEmpty())
        l.title = QRectF(10, 8, drawing.width() - 20, 30);
    if (fields.isEmpty())
        fields = QRectF(10, 44, drawing.width() - 20, drawing.height() - 50);
    const int rows = int(fieldTexts().size() / 2);
    // The text size of the rows below a title band, also where the rows take its place.
    l.textSize = qMax(9, int(fields.height() / qMax(1, rows) * 0.55));
    // The frame shows the name: the rows start where the title band would be.
    if (!drawsTitle())
        fields.setTop(l.title.top());
    // Fields 200 high with ten rows give rows of 20 and a text size of 11. If the top moves up by
    // 36 for a missing title, the rows grow to 23.6 while the text stays at 11.
    const qreal rowHeight = fields.height() / qMax(1, rows);
    const qreal labelWidth = fields.width() * 0.45;
    // Right to left the panel is the mirror of itself: names at the right, values at the left.
    const auto place = [&drawing](const QRectF &r) { return Utilities::DrawnText::placed(r, drawing.width() / 2); };
    l.title = place(l.title);
    l.icon = place(boundsOnElement(ICON_ID));
    l.rule = place(boundsOnElement(TITLE_RULE_ID));
    // Each row adds its name's rectangle and then its value's, so that the indexes match those of
    // fieldTexts().
    for (int row = 0; row < rows; ++row) {
        const qreal top = fields.y() + row * rowHeight;
        l.fields << place(QRectF(fields.x(), top, labelWidth, rowHeight))
                 << place(QRectF(fields.x() + labelWidth, top, fields.width() - labelWidth, rowHeight));
    }
    return l;
}

Qt::LayoutDirection WebServerDataControl::fieldDirection(int index) const
{
    const QStringList texts = fieldTexts();
    const Qt::LayoutDirection layout = QGuiApplication::layoutDirection();
    if (index < 0 || index >= texts.size())
        return layout;
    // The rows' names, the address type, the uptime and "Unknown" are the program's
    // phrases: they run in the layout's direction. The gateway's own values (addresses,
    // versions, the clock) run in their own: a MAC address keeps its order right to left.
    const int row = index / 2;
    // Index 5, the value of row 2, is the address type and follows the layout; index 7, the IP
    // address in row 3, does so only while it reads "Unknown".
    if (index % 2 == 0 || row == ADDRESS_TYPE_ROW || row == UPTIME_ROW || texts.at(index) == tr("Unknown"))
        return layout;
    return texts.at(index).isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

QList<QRectF> WebServerDataControl::fieldRects() const
{
    // The rectangles come from the layout that paint() uses, so they are mirrored as drawn.
    return layout().fields;
}

QRectF WebServerDataControl::titleRect() const
{
    // The band is returned also while the frame shows the title and paint() leaves it out.
    return layout().title;
}

void WebServerDataControl::paint(QPainter *painter)
{
    SvgControlObject::paint(painter);
    painter->save();
    // SvgControlObject::paint has scaled the painter to the drawing already.
    const Layout l = layout();
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    // Texts start at the side the writing starts, and run in its direction (a translated
    // word beside a Latin name or a number reads right).
    QTextOption option(Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    // AlignAbsolute above stops Qt from swapping left and right for a right-to-left text, so the
    // directions set per text below do not move it to the other side.
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    QFont font = painter->font();
    const QStringList texts = fieldTexts();
    if (drawsTitle()) {
        // Without a valid renderer the rule and the icon are left out, and the texts are still
        // drawn.
        QSvgRenderer *r = rendererContainer() && rendererContainer()->isValid() ? rendererContainer()->renderer() : nullptr;
        for (const QPair<QString, QRectF> &part : { qMakePair(TITLE_RULE_ID, l.rule), qMakePair(ICON_ID, l.icon) }) {
            if (r && !part.second.isEmpty())
                Utilities::SvgRenderCache::draw(painter, r, part.first, part.second);
        }
        font.setPixelSize(16);
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(TITLE_COLOR);
        // The name leaves the icon's end of the band free.
        const QRectF name = rightToLeft ? l.title.adjusted(36, 0, 0, 0) : l.title.adjusted(0, 0, -36, 0);
        // The name is the project's: it runs in its own direction.
        QTextOption own = option;
        // Only the copy takes the name's direction. The alignment stays the layout's, so a Latin
        // name in a right-to-left panel still begins at the right edge of the band.
        own.setTextDirection(m_webServerName.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        painter->drawText(name, QFontMetricsF(font).elidedText(m_webServerName, Qt::ElideRight, name.width()), own);
    }
    font.setBold(false);
    font.setPixelSize(l.textSize);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    // The rectangles and the texts come from separate calls, so both lengths are checked, and a
    // name is drawn only together with its value.
    for (int i = 0; i + 1 < l.fields.size() && i + 1 < texts.size(); i += 2) {
        const QRectF &label = l.fields.at(i);
        const QRectF &value = l.fields.at(i + 1);
        painter->setPen(LABEL_COLOR);
        // A gap between the name and its value, on the name's value side.
        const QRectF labelText = rightToLeft ? label.adjusted(4, 0, 0, 0) : label.adjusted(0, 0, -4, 0);
        option.setTextDirection(fieldDirection(i));
        painter->drawText(labelText, metrics.elidedText(texts.at(i), Qt::ElideRight, labelText.width()), option);
        painter->setPen(VALUE_COLOR);
        option.setTextDirection(fieldDirection(i + 1));
        painter->drawText(value, metrics.elidedText(texts.at(i + 1), Qt::ElideRight, value.width()), option);
    }
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
