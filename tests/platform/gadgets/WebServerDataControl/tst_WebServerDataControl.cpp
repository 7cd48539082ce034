/*
 * Checks WebServerDataControl through the texts, rectangles and directions it reports and through
 * pictures it paints, alone or inside an SvgWindowFrame. The field lists share one index over ten
 * rows: a row's label is at an even position and its value right after it. Layout direction and
 * installed translators belong to the whole application, so the tests that change them put them
 * back before they compare, since a failed check leaves the function at once and would pass the
 * change on to the next test.
 */
#include "../ControlPicture.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/WebServerDataControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QTextLayout>
#include <QPainter>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using Kelvora::Gadgets::SvgWindowFrame;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::WebServerDataControl;

namespace {

// Pixels in the colour of the panel's title (its name and its icon are drawn in it).
int titleColouredPixels(const QImage &image)
{
    // Each channel may differ by 12, so red, 216 here, counts from 204 to 228. That takes in
    // slight rounding while edge pixels blended well into the background stay out.
    const QColor title(0xd8, 0xee, 0xfb);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - title.red()) <= 12 && qAbs(c.green() - title.green()) <= 12
                && qAbs(c.blue() - title.blue()) <= 12)
                ++count;
        }
    }
    return count;
}

} // namespace

// The bodies stand inside the class. Each private slot runs as a test in this order, except
// initTestCase and the ones ending in _data, which Qt Test calls for its own purposes.
class tst_WebServerDataControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }

    void fieldsShown()
    {
        WebServerDataControl panel(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
        QVERIFY(panel.rendererContainer()->isValid());
        QVERIFY(panel.width() > 0 && panel.height() > 0);
        panel.setDeviceArticle(QStringLiteral("Web server"));
        panel.setFirmwareVersion(QStringLiteral("3.0.14"));
        panel.setAddressType(1);
        panel.setIPAddress(QStringLiteral("10.0.0.7"));
        panel.setSubNetMask(QStringLiteral("255.255.255.0"));
        panel.setMacAddress(QStringLiteral("0A:0B:A0:01:02:FF"));
        // One day is 86400 seconds, which leaves 7384: 2 hours, 3 minutes and 4 seconds, hence the
        // 1 day(s) and 02:03:04 expected below.
        panel.setUptimeSecs(93784);
        panel.setDate(QDate(2014, 3, 2));
        panel.setTime(QTime(14, 30, 5));
        panel.setUnivocalCode(48213);
        panel.setLinkWeb(QString());
        const QStringList texts = panel.fieldTexts();
        // Ten rows, each with a label and a value.
        QCOMPARE(texts.size(), 20);
        // The time in the last text stands between U+2066 and U+2069, the Unicode marks that
        // isolate a left-to-right run from the text around it.
        QCOMPARE(texts.mid(0, 14),
                 (QStringList{ "Device type", "Web server", "Firmware version", "3.0.14", "Address type", "Dynamic",
                               "IP address", "10.0.0.7", "Subnet mask", "255.255.255.0", "MAC address",
                               "0A:0B:A0:01:02:FF", "Uptime", QStringLiteral("1 day(s) \u206602:03:04\u2069") }));
        QCOMPARE(texts.at(14), QStringLiteral("Time"));
        // The clock runs on after setTime, so the last digit is left open: 14:30:05 to 14:30:09
        // all pass.
        QVERIFY(texts.at(15).startsWith(QLatin1String("14:30:0")));
        // The date is written day first: 2 March becomes 02/03/2014.
        QCOMPARE(texts.mid(16), (QStringList{ "Date", "02/03/2014", "Univocal code", "48213" }));
        panel.setAddressType(0);
        // Type 1 read Dynamic above and type 0 reads Static; position 5 is the value of the third
        // row.
        QCOMPARE(panel.fieldTexts().at(5), QStringLiteral("Static"));
        // It draws.
        QImage image(int(panel.width()), int(panel.height()), QImage::Format_ARGB32_Premultiplied);
        // Starts from fully transparent pixels, so a centre pixel other than 0 can only come from
        // paint().
        image.fill(Qt::transparent);
        QPainter painter(&image);
        panel.paint(&painter);
        painter.end();
        QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != 0);
    }

    void uptimeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Zero gives an empty text and not 00:00:00.
        QTest::newRow("none") << 0 << "";
        QTest::newRow("seconds") << 59 << "00:00:59";
        // 10861 seconds are 3 hours, 1 minute and 1 second. Below a full day the text is the bare
        // clock, with no isolating marks.
        QTest::newRow("hours") << 3 * 3600 + 61 << "03:01:01";
        // The clock is isolated from the translated words around it.
        QTest::newRow("days") << 3 * 86400 + 5 << QStringLiteral("3 day(s) \u206600:00:05\u2069");
    }

    void uptimeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(WebServerDataControl::uptimeText(seconds), text);
    }

    // The name is the frame's title.
    void titleInFrame()
    {
        auto *panel = new WebServerDataControl(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
        SvgWindowFrame frame(panel, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME));
        frame.setTitleElementId(WebServerDataControl::TITLE_CONTROL_ID);
        // Connected before the name is set, because the frame learns the title only through this
        // signal.
        connect(panel, &WebServerDataControl::titleTextChanged, &frame, &SvgWindowFrame::setTitleText);
        QSignalSpy spy(panel, &WebServerDataControl::titleTextChanged);
        panel->setWebServerName(QStringLiteral("Ground floor"));
        panel->setWebServerName(QStringLiteral("Ground floor"));
        // The same name was set twice: the second call changes nothing and must not be announced.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(frame.titleText(), QStringLiteral("Ground floor"));
        QCOMPARE(frame.mainControl(), panel);
    }

    // A value nobody told reads "Unknown" (translated); the row stays.
    void unknownValuesSaySo()
    {
        WebServerDataControl panel(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
        QStringList values;
        const QStringList texts = panel.fieldTexts();
        // Starts at 1 and steps by 2 to pick the values and skip the labels.
        for (int i = 1; i < texts.size(); i += 2)
            values.append(texts.at(i));
        // The address type is the exception: untold, it reads Static, just as type 0 does.
        QCOMPARE(values, (QStringList{ "Unknown", "Unknown", "Static", "Unknown", "Unknown", "Unknown", "Unknown",
                                       "Unknown", "Unknown", "Unknown" }));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/KelvoraGadgets_de.qm")));
        QCoreApplication::installTranslator(&german);
        // The panel was built before the translator was installed, so this also shows that the
        // texts are translated when they are asked for, not once at construction.
        const QStringList translated = panel.fieldTexts();
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(translated.mid(0, 2), (QStringList{ QStringLiteral("Gerätetyp"), QStringLiteral("Unbekannt") }));
        // Positions 18 and 19 are the last row, so both ends of the list are checked.
        QCOMPARE(translated.mid(18, 2), (QStringList{ QStringLiteral("Eindeutiger Code"), QStringLiteral("Unbekannt") }));
    }

    // In a frame that shows the name the panel draws no title of its own; alone, or in a
    // frame that takes no title from it, it does.
    void titleDrawnOnce_data()
    {
        QTest::addColumn<bool>("framed");
        // Tells whether the frame is given the id of the panel's title element; only then does the
        // panel leave its title to the frame.
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("drawsTitle");
        QTest::newRow("alone") << false << false << true;
        QTest::newRow("in a frame showing its title") << true << true << false;
        QTest::newRow("in a frame with a title of its own") << true << false << true;
    }

    void titleDrawnOnce()
    {
        QFETCH(bool, framed);
        QFETCH(bool, bound);
        QFETCH(bool, drawsTitle);
        auto *panel = new WebServerDataControl(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
        // Exactly one of these two pointers is filled. The test deletes the panel itself only when
        // there is no frame; a framed panel is left to its frame.
        std::unique_ptr<SvgWindowFrame> frame;
        std::unique_ptr<WebServerDataControl> alone;
        if (framed) {
            frame = std::make_unique<SvgWindowFrame>(panel, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME));
            if (bound)
                frame->setTitleElementId(WebServerDataControl::TITLE_CONTROL_ID);
        } else {
            alone.reset(panel);
        }
        panel->setWebServerName(QStringLiteral("Ground floor gateway"));
        QCOMPARE(panel->drawsTitle(), drawsTitle);
        // Only the panel is handed over for the picture, not its frame. Black lies far outside the
        // tolerance of titleColouredPixels, so the background adds nothing to the count.
        const int titlePixels = titleColouredPixels(controlPicture(*panel, Qt::black));
        if (drawsTitle)
            QVERIFY2(titlePixels > 100, qPrintable(QString::number(titlePixels)));
        else
            QCOMPARE(titlePixels, 0);
    }

    // Right to left the panel is the mirror of the left-to-right one: the names at the right,
    // their values at their left, the title and its icon swapped; in a frame too.
    void mirroredRightToLeft_data()
    {
        QTest::addColumn<bool>("framed");
        QTest::newRow("alone") << false;
        QTest::newRow("framed") << true;
    }

    void mirroredRightToLeft()
    {
        QFETCH(bool, framed);
        // Builds a fresh panel under the given direction and returns plain rectangles, which stay
        // valid after the panel is gone. Position 0 is the title, 1 to 20 are the fields and the
        // last is the whole panel.
        const auto places = [framed](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            auto *panel = new WebServerDataControl(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
            std::unique_ptr<SvgWindowFrame> frame;
            std::unique_ptr<WebServerDataControl> alone;
            if (framed) {
                frame = std::make_unique<SvgWindowFrame>(panel, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME));
                frame->setTitleElementId(WebServerDataControl::TITLE_CONTROL_ID);
            } else {
                alone.reset(panel);
            }
            QList<QRectF> rects = panel->fieldRects();
            rects.prepend(panel->titleRect());
            // The whole panel comes last to supply the width for the mirroring; its own mirror is
            // itself.
            rects.append(QRectF(0, 0, panel->defaultSize().width(), panel->defaultSize().height()));
            return rects;
        };
        const QList<QRectF> ltr = places(Qt::LeftToRight);
        const QList<QRectF> rtl = places(Qt::RightToLeft);
        // Put back before the first check, so a failure below cannot leave the application running
        // right to left.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const qreal width = ltr.last().width();
        QCOMPARE(rtl.size(), ltr.size());
        QCOMPARE(ltr.size(), 2 + 2 * 10);
        for (int i = 0; i < ltr.size(); ++i) {
            // The mirrored left edge is the width less the old right edge: in a panel 400 wide, a
            // field from 20 to 120 moves to 280 to 380. Top and size stay.
            const QRectF mirror(width - ltr.at(i).right(), ltr.at(i).top(), ltr.at(i).width(), ltr.at(i).height());
            QVERIFY2(qAbs(rtl.at(i).left() - mirror.left()) < 0.01 && qAbs(rtl.at(i).width() - mirror.width()) < 0.01
                             && qAbs(rtl.at(i).top() - mirror.top()) < 0.01,
                     qPrintable(QString::number(i)));
        }
        for (int row = 0; row < 10; ++row) {
            // The title at position 0 shifts the fields by one: row 3 has its label at 7 and its
            // value at 8.
            const QRectF label = rtl.at(1 + 2 * row);
            const QRectF value = rtl.at(2 + 2 * row);
            QVERIFY(label.left() >= value.right() - 0.01);
        }
    }

    // Right to left the names and the program's phrases run right to left; the gateway's
    // values keep their own order (a MAC address with letters does not come out turned).
    void valuesKeepTheirOrderRightToLeft()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        WebServerDataControl panel(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
        const QString mac = QStringLiteral("39:77:40:24:AA:94");
        panel.setMacAddress(mac);
        panel.setIPAddress(QStringLiteral("192.168.1.35"));
        // 581 days and 4571 seconds, that is 01:16:11. A full day or more is needed here, so that
        // the text holds translated words and not just a clock.
        panel.setUptimeSecs(581 * 86400 + 4571);
        const QStringList texts = panel.fieldTexts();
        const int macIndex = int(texts.indexOf(mac));
        const int uptimeIndex = int(texts.indexOf(WebServerDataControl::uptimeText(581 * 86400 + 4571)));
        // The directions are kept in variables while the application still runs right to left; the
        // checks follow after it is put back.
        const Qt::LayoutDirection macDirection = panel.fieldDirection(macIndex);
        const Qt::LayoutDirection labelDirection = panel.fieldDirection(0);
        const Qt::LayoutDirection uptimeDirection = panel.fieldDirection(uptimeIndex);
        const Qt::LayoutDirection unknownDirection = panel.fieldDirection(1);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // A text that was not found gives -1, and 0 is a label, so a value's position must be
        // above 0.
        QVERIFY(macIndex > 0 && uptimeIndex > 0);
        QCOMPARE(labelDirection, Qt::RightToLeft);
        QCOMPARE(uptimeDirection, Qt::RightToLeft);
        // Unknown is the program's own word and not a value from the gateway, so it follows the
        // layout.
        QCOMPARE(unknownDirection, Qt::RightToLeft);
        QCOMPARE(macDirection, Qt::LeftToRight);
        // Drawn in that direction, the address reads from its start at the left.
        QTextLayout layout(mac);
        QTextOption option;
        option.setTextDirection(macDirection);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough for the address to stay on a single line, so positions along that line can
        // be compared.
        line.setLineWidth(10000);
        layout.endLayout();
        // The letters AA start at position 12. In a right-to-left paragraph the groups of digits
        // before them could end up on their right.
        QVERIFY(line.cursorToX(0) < line.cursorToX(int(mac.indexOf(QLatin1String("AA")))));
        // The same panel now answers for the new layout: the direction is not fixed when the panel
        // is built.
        QCOMPARE(panel.fieldDirection(macIndex), Qt::LeftToRight);
        QCOMPARE(panel.fieldDirection(0), Qt::LeftToRight);
    }

    // The uptime of days is a translated phrase around the clock: in Arabic, read from the
    // right, the days' number, the word, then the clock; in English from the left the same.
    void uptimeReadsRightInBothDirections_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("Arabic") << "ar" << QStringLiteral("\u064A\u0648\u0645");
        // Expects the real plural from the English translation, not the day(s) of the source text.
        QTest::newRow("English") << "en" << QStringLiteral("days");
    }

    void uptimeReadsRightInBothDirections()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/KelvoraGadgets_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const QString text = WebServerDataControl::uptimeText(501 * 86400 + 4 * 3600 + 11 * 60 + 11);
        // The text is already made, so the translator can go; the layout below works on the
        // finished string.
        QCoreApplication::removeTranslator(&translator);
        const bool rightToLeft = language == QLatin1String("ar");
        QTextLayout layout(text);
        QTextOption option;
        // Set on this layout alone, so the application's own direction stays untouched.
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(10000);
        layout.endLayout();
        // Gives the horizontal middle of a part of the text, or -1 if the part is missing.
        // Averaging both ends works in either direction, whichever of them lies further left.
        const auto at = [&text, &line](const QString &part) {
            const int start = int(text.indexOf(part));
            if (start < 0)
                return -1.0;
            // The middle of the part on the screen.
            return (line.cursorToX(start) + line.cursorToX(start + int(part.size()))) / 2;
        };
        const qreal days = at(QStringLiteral("501"));
        const qreal name = at(word);
        const qreal clock = at(QStringLiteral("04:11:11"));
        // Catches the -1 of a missing part first, as it could otherwise slip through the
        // comparisons of order.
        QVERIFY2(days >= 0 && name >= 0 && clock >= 0, qPrintable(text));
        // Positions grow to the right, so read from the right the day number has the largest one
        // and the clock the smallest.
        if (rightToLeft)
            QVERIFY2(days > name && name > clock, qPrintable(QStringLiteral("%1 %2 %3").arg(days).arg(name).arg(clock)));
        else
            QVERIFY2(days < name && name < clock, qPrintable(QStringLiteral("%1 %2 %3").arg(days).arg(name).arg(clock)));
    }

    // The clock shown runs on by itself.
    void clockRuns()
    {
        WebServerDataControl panel(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
        // Before a time is told there is no clock to run, and time() is invalid.
        QVERIFY(!panel.time().isValid());
        panel.setDate(QDate(2014, 3, 2));
        panel.setTime(QTime(23, 59, 59));
        // Starting one second before midnight, the clock soon passes into 3 March. The wait allows
        // ten seconds, so a slow machine does not fail the test.
        QTRY_COMPARE_WITH_TIMEOUT(panel.date(), QDate(2014, 3, 3), 10000);
        // After midnight the time starts again from 00:00:00, and the date field must show the new
        // day as well.
        QVERIFY(panel.time() < QTime(0, 1));
        QVERIFY(panel.fieldTexts().contains(QStringLiteral("03/03/2014")));
    }
};

QTEST_MAIN(tst_WebServerDataControl)
#include "tst_WebServerDataControl.moc"
