#pragma once

#include "gadgets/SvgControlObject.h"

#include <QDate>
#include <QList>
#include <QRectF>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>

namespace Kelvora {
namespace Gadgets {

class RendererContainer;

/*
 * The data panel of a gateway: its name as the title, then device type, firmware
 * version, address type, IP address, subnet mask, MAC address, uptime, the gateway's
 * date and time and its univocal code, each a label and a value drawn over the theme
 * drawing. A value that is not known (the gateway has not told it, or never does) reads
 * "Unknown".
 *
 * The clock runs: the time and date given are the gateway's clock at that moment, and
 * the panel moves them on by itself, redrawing once a second while it is visible.
 *
 * The title goes to a window frame through titleTextChanged(); TITLE_CONTROL_ID is the
 * element the frame binds its title to. Inside a frame that shows that title the panel
 * draws no title band of its own (name, icon and rule): its rows take the whole panel.
 */
class WebServerDataControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString TITLE_CONTROL_ID;
    static const QString BACKGROUND_ID;
    static const QString FIELDS_ID;
    static const QString ICON_ID;
    static const QString TITLE_RULE_ID;

    // Address types of setAddressType.
    enum AddressType { AddressStatic = 0, AddressDynamic = 1 };

    explicit WebServerDataControl(RendererContainer *renderer, QQuickItem *parent = nullptr);
    ~WebServerDataControl() override;

    void setWebServerName(const QString &name);
    void setDeviceArticle(const QString &article);
    void setFirmwareVersion(const QString &version);
    void setAddressType(int type);
    void setIPAddress(const QString &ip);
    void setSubNetMask(const QString &mask);
    void setMacAddress(const QString &mac);
    void setUptimeSecs(int seconds);
    void setTime(const QTime &time);
    void setDate(const QDate &date);
    void setUnivocalCode(int code);
    void setLinkWeb(const QString &link);

    QString webServerName() const { return m_webServerName; }
    QString deviceArticle() const { return m_deviceArticle; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    int addressType() const { return m_addressType; }
    QString ipAddress() const { return m_ipAddress; }
    QString subNetMask() const { return m_subNetMask; }
    QString macAddress() const { return m_macAddress; }
    int uptimeSecs() const { return m_uptimeSecs; }
    int univocalCode() const { return m_univocalCode; }
    QString linkWeb() const { return m_linkWeb; }
    // The clock shown now: the time and date last given, moved on since; null parts
    // while none was given.
    QTime time() const;
    QDate date() const;

    // The rows drawn, "label" and "value" alternating, in order.
    QStringList fieldTexts() const;
    // Where they are drawn, in the same order, in the drawing's coordinates; and the title's
    // place. Right to left they are the mirror of left to right: the names at the right.
    QList<QRectF> fieldRects() const;
    // The writing direction a text of fieldTexts() is drawn in: the layout's for the names
    // and the program's phrases, a value's own for the gateway's values.
    Qt::LayoutDirection fieldDirection(int index) const;
    QRectF titleRect() const;
    // Whether the panel draws its own title band (it is not in a frame showing the title).
    bool drawsTitle() const;
    static QString uptimeText(int seconds);

    void retranslateTexts() override;
    void updateCache() override;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void titleTextChanged(QString text);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Layout
    {
        QRectF title;
        QRectF icon;
        QRectF rule;
        QList<QRectF> fields;
        int textSize = 9;
    };
    Layout layout() const;
    void updateClockTimer();
    qint64 clockElapsed() const;

    QString m_webServerName;
    QString m_deviceArticle;
    QString m_firmwareVersion;
    int m_addressType = AddressStatic;
    QString m_ipAddress;
    QString m_subNetMask;
    QString m_macAddress;
    int m_uptimeSecs = 0;
    QTime m_time;
    QDate m_date;
    int m_univocalCode = 0;
    QString m_linkWeb;
    // When the time and date were given, to run the clock on.
    QElapsedTimer m_clock;
    QTimer m_clockTimer;
};

} // namespace Gadgets
} // namespace Kelvora
