#include "gadgets/WebServerDataControl.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

namespace Kelvora {
namespace Gadgets {

const QString WebServerDataControl::TITLE_CONTROL_ID = QStringLiteral("webServerTitle");
const QString WebServerDataControl::BACKGROUND_ID = QStringLiteral("webServerBackground");
const QString WebServerDataControl::FIELDS_ID = QStringLiteral("webServerFields");
const QString WebServerDataControl::ICON_ID = QStringLiteral("webServerIcon");
const QString WebServerDataControl::TITLE_RULE_ID = QStringLiteral("webServerTitleRule");

namespace {

constexpr int CLOCK_TICK_MS = 1000;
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
    connect(&m_clockTimer, &QTimer::timeout, this, [this]() { update(); });
}

WebServerDataControl::~WebServerDataControl() = default;

void WebServerDataControl::setWebServerName(const QString &name)
{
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
    return m_clock.isValid() ? m_clock.elapsed() : 0;
}

QTime WebServerDataControl::time() const
{
    if (!m_time.isValid())
        return QTime();
    return m_time.addMSecs(int(clockElapsed() % MSECS_PER_DAY));
}

QDate WebServerDataControl::date() const
{
    if (!m_date.isValid())
        return QDate();
    if (!m_time.isValid())
        return m_date.addDays(clockElapsed() / MSECS_PER_DAY);
    return QDateTime(m_date, m_time, Qt::UTC).addMSecs(clockElapsed()).date();
}

void WebServerDataControl::setTime(const QTime &time)
{
    m_date = date();
    m_time = time;
    m_clock.start();
    updateClockTimer();
    update();
}

void WebServerDataControl::setDate(const QDate &date)
{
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
    const bool running = isVisible() && (m_time.isValid() || m_date.isValid());
    if (running && !m_clockTimer.isActive())
        m_clockTimer.start();
    else if (!running)
        m_clockTimer.stop();
}

void WebServerDataControl::itemChange(ItemChange change, const ItemChangeData &value)
{
    SvgControlObject::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        updateClockTimer();
}

QString WebServerDataControl::uptimeText(int seconds)
{
    if (seconds <= 0)
        return QString();
    const int days = seconds / 86400;
    const QString clock = QStringLiteral("%1:%2:%3")
                                  .arg((seconds % 86400) / 3600, 2, 10, QLatin1Char('0'))
                                  .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (days == 0)
        return clock;
    return tr("%n day(s)", nullptr, days) + QLatin1Char(' ') + clock;
}

QStringList WebServerDataControl::fieldTexts() const
{
    const QTime shownTime = time();
    const QDate shownDate = date();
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
    texts << tr("Univocal code") << known(m_univocalCode > 0 ? QString::number(m_univocalCode) : QString());
    return texts;
}

bool WebServerDataControl::drawsTitle() const
{
    const auto *frame = qobject_cast<const SvgWindowFrame *>(parentItem());
    return !frame || frame->mainControl() != this || frame->titleElementId() != TITLE_CONTROL_ID;
}

void WebServerDataControl::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    update();
}

void WebServerDataControl::updateCache()
{
    SvgControlObject::updateCache();
    update();
}

void WebServerDataControl::paint(QPainter *painter)
{
    SvgControlObject::paint(painter);
    painter->save();
    const QSizeF drawing = defaultSize();
    // SvgControlObject::paint has scaled the painter to the drawing already.
    QRectF title = boundsOnElement(TITLE_CONTROL_ID);
    QRectF fields = boundsOnElement(FIELDS_ID);
    if (title.isEmpty())
        title = QRectF(10, 8, drawing.width() - 20, 30);
    if (fields.isEmpty())
        fields = QRectF(10, 44, drawing.width() - 20, drawing.height() - 50);
    QFont font = painter->font();
    const QStringList texts = fieldTexts();
    const int rows = texts.size() / 2;
    // The text size of the rows below a title band, also where the rows take its place.
    const int textSize = qMax(9, int(fields.height() / qMax(1, rows) * 0.55));
    if (drawsTitle()) {
        QSvgRenderer *r = rendererContainer() && rendererContainer()->isValid() ? rendererContainer()->renderer() : nullptr;
        for (const QString &id : { TITLE_RULE_ID, ICON_ID }) {
            const QRectF place = boundsOnElement(id);
            if (r && !place.isEmpty())
                Utilities::SvgRenderCache::draw(painter, r, id, place);
        }
        font.setPixelSize(16);
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(TITLE_COLOR);
        painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetricsF(font).elidedText(m_webServerName, Qt::ElideRight, title.width() - 36));
    } else {
        // The frame shows the name: the rows start where the title band would be.
        fields.setTop(title.top());
    }
    const qreal rowHeight = fields.height() / qMax(1, rows);
    font.setBold(false);
    font.setPixelSize(textSize);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const qreal labelWidth = fields.width() * 0.45;
    for (int row = 0; row < rows; ++row) {
        const QRectF line(fields.x(), fields.y() + row * rowHeight, fields.width(), rowHeight);
        const QRectF label(line.x(), line.y(), labelWidth, line.height());
        const QRectF value(line.x() + labelWidth, line.y(), line.width() - labelWidth, line.height());
        painter->setPen(LABEL_COLOR);
        painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(texts.at(2 * row), Qt::ElideRight, label.width() - 4));
        painter->setPen(VALUE_COLOR);
        painter->drawText(value, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(texts.at(2 * row + 1), Qt::ElideRight, value.width()));
    }
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
