/*
 * Builds the load management panel on the theme's renderer and checks its signals, clicks,
 * tooltips, field texts and drawing. Slots ending in _data fill rows that the slot of the same
 * name reads with QFETCH, once for each row. A test that needs a panel gets a new one from make(),
 * so panel state never passes from one test to the next. What they do share belongs to the
 * application: the layout direction, which cleanup() puts back, and the installed translator,
 * which a test removes itself before its checks. The right-to-left tests draw with each direction
 * and compare the results through the mirror helpers.
 */
#include "../ControlPicture.h"
#include "../MirroredPicture.h"
#include "gadgets/LoadManagementDataControl.h"
#include "gadgets/SvgElement.h"
#include "gadgets/ThemeProvider.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <limits>

using Kelvora::Gadgets::LoadManagementDataControl;
using Kelvora::Gadgets::SvgElement;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Utilities::DrawnText;

// Qt Test finds the private slots by name through the meta-object, so a new test only needs to be
// a slot here, and its rows a slot with the same name plus _data.
class tst_LoadManagementDataControl : public QObject
{
    Q_OBJECT

    static LoadManagementDataControl *make()
    {
        // The caller owns the panel; the tests put it into a unique_ptr at once, so a failing
        // check that returns early still destroys it.
        return new LoadManagementDataControl(ThemeProvider::getRendererFor(ThemeProvider::LOAD_MANAGEMENT_VIEW));
    }

private Q_SLOTS:
    // Runs once before the first test, and so before make() asks the theme for a renderer.
    void initTestCase() { ThemeProvider::initResources(); }
    // Runs after every test and every data row, also after a failed one, so a test may leave the
    // application right to left.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void titleSignal()
    {
        std::unique_ptr<LoadManagementDataControl> panel(make());
        QSignalSpy spy(panel.get(), &LoadManagementDataControl::titleTextChanged);
        panel->setTitle(QStringLiteral("Oven"));
        // Setting the same title again must not emit: the two calls give one signal.
        panel->setTitle(QStringLiteral("Oven"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Oven"));
        QCOMPARE(panel->titleControlId(), LoadManagementDataControl::TITLE_CONTROL_ID);
        panel->setElementId(QStringLiteral("load"));
        QCOMPARE(panel->elementId(), QStringLiteral("load"));
    }

    // The last two rows click buttons from earlier rows with the flag that enables them switched
    // off; their empty signal means that nothing is emitted and the click is left unaccepted.
    void buttons_data()
    {
        QTest::addColumn<QString>("elementId");
        QTest::addColumn<bool>("supportsInfo");
        QTest::addColumn<bool>("evaluation");
        QTest::addColumn<QString>("signal"); // empty: none
        QTest::newRow("refresh") << LoadManagementDataControl::REFRESH_BUTTON_ID << true << false << "refresh";
        QTest::newRow("reset 1") << LoadManagementDataControl::RESET_COUNTER1_BUTTON_ID << true << false << "reset1";
        QTest::newRow("reset 2") << LoadManagementDataControl::RESET_COUNTER2_BUTTON_ID << true << false << "reset2";
        QTest::newRow("cycle") << LoadManagementDataControl::CYCLE_BUTTON_ID << true << true << "cycle";
        QTest::newRow("refresh without info") << LoadManagementDataControl::REFRESH_BUTTON_ID << false << false << "";
        QTest::newRow("cycle without evaluation") << LoadManagementDataControl::CYCLE_BUTTON_ID << true << false << "";
    }
    void buttons()
    {
        QFETCH(QString, elementId);
        QFETCH(bool, supportsInfo);
        QFETCH(bool, evaluation);
        QFETCH(QString, signal);
        std::unique_ptr<LoadManagementDataControl> panel(make());
        panel->setSupportsInfo(supportsInfo);
        panel->setIsEconomicEvaluationEnabled(evaluation);
        // All four signals are watched in every row, so a click that reaches the wrong button, or
        // two buttons, fails as well.
        QSignalSpy refresh(panel.get(), &LoadManagementDataControl::refreshClicked);
        QSignalSpy reset1(panel.get(), &LoadManagementDataControl::resetCounter1Clicked);
        QSignalSpy reset2(panel.get(), &LoadManagementDataControl::resetCounter2Clicked);
        QSignalSpy cycle(panel.get(), &LoadManagementDataControl::cycleClicked);
        SvgElement *element = panel->element(elementId);
        QVERIFY(element);
        // A click on the middle of the button's plate, as the window hands it on.
        const QPointF middle = panel->boundsOnElement(elementId).center();
        // The release event is built by hand and given straight to the handler, without a scene or
        // a window.
        QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseRelease);
        // Item and scene positions describe the same point, so the outcome does not depend on
        // which of them is read.
        click.setScenePos(panel->mapToScene(middle));
        click.setPos(middle);
        // Events start out accepted. Without this the rows that expect no reaction would see an
        // accepted click, and the others would pass even if the handler never accepted it.
        click.setAccepted(false);
        panel->handleMouseClick(&click);
        QCOMPARE(click.isAccepted(), !signal.isEmpty());
        // For the row "refresh" the four counts must be 1, 0, 0, 0; for an empty signal they are
        // all 0.
        QCOMPARE(refresh.count(), signal == QLatin1String("refresh") ? 1 : 0);
        QCOMPARE(reset1.count(), signal == QLatin1String("reset1") ? 1 : 0);
        QCOMPARE(reset2.count(), signal == QLatin1String("reset2") ? 1 : 0);
        QCOMPARE(cycle.count(), signal == QLatin1String("cycle") ? 1 : 0);
    }

    // Every button says what it does, where the pointer rests on it.
    void buttonToolTips_data()
    {
        QTest::addColumn<QString>("elementId");
        QTest::addColumn<QString>("toolTip");
        // These are the source texts, as this test installs no translator.
        QTest::newRow("refresh") << LoadManagementDataControl::REFRESH_BUTTON_ID << "Refresh the counters";
        QTest::newRow("reset 1") << LoadManagementDataControl::RESET_COUNTER1_BUTTON_ID << "Reset counter 1";
        QTest::newRow("reset 2") << LoadManagementDataControl::RESET_COUNTER2_BUTTON_ID << "Reset counter 2";
        QTest::newRow("cycle") << LoadManagementDataControl::CYCLE_BUTTON_ID << "Show energy or money";
    }
    void buttonToolTips()
    {
        QFETCH(QString, elementId);
        QFETCH(QString, toolTip);
        std::unique_ptr<LoadManagementDataControl> panel(make());
        // Both flags are on because the refresh button does not react without the first, nor the
        // cycle button without the second.
        panel->setSupportsInfo(true);
        panel->setIsEconomicEvaluationEnabled(true);
        QCOMPARE(panel->toolTipAt(panel->boundsOnElement(elementId).center()), toolTip);
        // The argument counts from zero while the text counts from one: index 1 gives "Reset 2".
        QCOMPARE(LoadManagementDataControl::resetButtonText(1), QStringLiteral("Reset 2"));
    }

    // Money can be shown only while the evaluation is enabled: a request before that has no
    // effect, and disabling the evaluation takes the money display away again. The member is read
    // directly to see the state itself.
    void moneyNeedsEvaluation()
    {
        std::unique_ptr<LoadManagementDataControl> panel(make());
        panel->setShowEconomicEvaluation(true);
        QVERIFY(!panel->m_showEconomicEvaluation);
        panel->setIsEconomicEvaluationEnabled(true);
        panel->setShowEconomicEvaluation(true);
        QVERIFY(panel->m_showEconomicEvaluation);
        panel->setIsEconomicEvaluationEnabled(false);
        QVERIFY(!panel->m_showEconomicEvaluation);
    }

    void fields_data()
    {
        QTest::addColumn<bool>("supportsInfo");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("instant only") << false << QStringList{ "Instant power", "2.00 kW" };
        // The full list has 12 texts: 2 for the instant power, 4 for each of the two counters and
        // 2 for the last update. Labels stand at even indexes and their values at odd ones; the
        // later tests rely on this order.
        QTest::newRow("with counters")
                << true
                << QStringList{ "Instant power", "2.00 kW", "Counter 1", "5.23 kWh", "Since", "14/03/2014 09:30",
                                "Counter 2", "0.00 kWh", "Since", "", "Last update", "01/04/2014 12:05" };
    }
    void fields()
    {
        QFETCH(bool, supportsInfo);
        QFETCH(QStringList, texts);
        std::unique_ptr<LoadManagementDataControl> panel(make());
        panel->setSupportsInfo(supportsInfo);
        panel->setInstantData(2.0, QStringLiteral("kW"));
        panel->setCounterData(0, QDateTime(QDate(2014, 3, 14), QTime(9, 30)), 5.23, QStringLiteral("kWh"));
        // A null date gives an empty text after "Since", while a value of zero is still written
        // out as "0.00 kWh".
        panel->setCounterData(1, QDateTime(), 0.0, QStringLiteral("kWh"));
        // Only the counters 0 and 1 exist. The 99.0 for index 2 must leave no trace in the texts,
        // and reading that index back gives 0.0.
        panel->setCounterData(2, QDateTime(QDate(2014, 3, 14), QTime(9, 30)), 99.0, QStringLiteral("kWh"));
        panel->setUpdateTime(QDateTime(QDate(2014, 4, 1), QTime(12, 5)));
        QCOMPARE(panel->fieldTexts(), texts);
        QCOMPARE(panel->counterValue(2), 0.0);
    }

    void valueText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A finite value gets two decimals, a space and the unit, so 0.3 becomes "0.30 $".
        QTest::newRow("plain") << 0.3 << "0.30 $";
        // Values that are not finite give an empty text, without even the unit.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
    }
    void valueText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(LoadManagementDataControl::valueText(value, QStringLiteral("$")), text);
    }

    void paints()
    {
        std::unique_ptr<LoadManagementDataControl> panel(make());
        panel->setSupportsInfo(true);
        panel->setTitle(QStringLiteral("Washer"));
        // An empty size would give a null image, on which nothing could be painted.
        QVERIFY(!panel->defaultSize().isEmpty());
        QImage image(int(panel->width()), int(panel->height()), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Starting from transparent, a middle pixel other
        // than 0 proves that the panel painted there.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        panel->paint(&painter);
        painter.end();
        QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != 0u);
    }

    // In every language each row's label and value are drawn whole (a smaller font
    // before anything is shortened).
    void rowsWholeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // The codes serve as row names and as the last part of the catalog's resource path, so
        // each needs its .qm file.
        for (const char *language : { "en", "de", "fr", "it", "ar" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void rowsWholeInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/KelvoraGadgets_%1.qm").arg(language)));
        // Installed before the panel is made, so that texts set up during construction are
        // translated too.
        QCoreApplication::installTranslator(&translator);
        std::unique_ptr<LoadManagementDataControl> panel(make());
        panel->setSupportsInfo(true);
        // Long numbers and full dates make the values wide, which is where a row would first run
        // out of room.
        panel->setInstantData(2345.67, QStringLiteral("kW"));
        const QDateTime since(QDate(2014, 3, 1), QTime(8, 30));
        panel->setCounterData(0, since, 12345.67, QStringLiteral("kWh"));
        panel->setCounterData(1, since, 5.23, QStringLiteral("kWh"));
        panel->setUpdateTime(QDateTime(QDate(2014, 3, 30), QTime(23, 59)));
        const QStringList drawn = panel->drawnFieldTexts();
        // The texts are already collected. Removing the translator before the checks matters
        // because a failing check leaves the slot at once.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(drawn.size(), 12);
        // U+2026 is the ellipsis that marks a shortened text. An empty text is wrong too, since
        // both counters and the update time have been given dates.
        for (const QString &text : drawn)
            QVERIFY2(!text.contains(QChar(0x2026)) && !text.isEmpty(), qPrintable(drawn.join(QLatin1Char('|'))));
        // One known German word proves that the catalog was in use; without it, English texts in
        // every row would pass.
        if (language == QLatin1String("de"))
            QVERIFY2(drawn.contains(QStringLiteral("Momentanleistung")), qPrintable(drawn.join(QLatin1Char('|'))));
    }

    // Right to left the panel is the mirror of the left-to-right one: the labels at the
    // right with their values at their left, the buttons' row the other way round, each
    // button taking its clicks where it is drawn.
    void rightToLeftIsTheMirror_data()
    {
        QTest::addColumn<bool>("supportsInfo");
        QTest::addColumn<bool>("evaluation");
        QTest::newRow("instant only") << false << false;
        QTest::newRow("counters") << true << false;
        QTest::newRow("counters and money") << true << true;
    }
    void rightToLeftIsTheMirror()
    {
        QFETCH(bool, supportsInfo);
        QFETCH(bool, evaluation);
        // Copies of what one panel drew, usable after the panel is gone. The buttons keep a fixed
        // order, with a null rectangle for a hidden one, so the same index means the same button
        // in both directions.
        struct Drawn {
            QImage picture;
            QList<DrawnText> texts;
            QList<QRectF> buttons;
        };
        // Sets the direction before the panel is made and makes a new panel each time, so nothing
        // laid out for one direction is carried into the other.
        const auto draw = [supportsInfo, evaluation](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            std::unique_ptr<LoadManagementDataControl> panel(make());
            panel->setSupportsInfo(supportsInfo);
            panel->setIsEconomicEvaluationEnabled(evaluation);
            panel->setInstantData(1.5, QStringLiteral("kW"));
            panel->setCounterData(0, QDateTime(QDate(2026, 3, 14), QTime(9, 30)), 5.23, QStringLiteral("kWh"));
            panel->setUpdateTime(QDateTime(QDate(2026, 4, 1), QTime(12, 5)));
            Drawn d;
            d.picture = controlPicture(*panel);
            d.texts = panel->drawnTexts();
            for (const QString &id : { LoadManagementDataControl::REFRESH_BUTTON_ID,
                                       LoadManagementDataControl::RESET_COUNTER1_BUTTON_ID,
                                       LoadManagementDataControl::RESET_COUNTER2_BUTTON_ID,
                                       LoadManagementDataControl::CYCLE_BUTTON_ID }) {
                SvgElement *button = panel->element(id);
                // A button that is not hit at its own middle gets the rectangle (-1, -1, 1, 1)
                // instead. That fails below even if it happens in both directions, because its
                // mirror starts at x = picture width, not at -1.
                d.buttons << (button->isVisible() ? button->bounds() : QRectF());
                // The click in the middle of the button lands on it.
                if (button->isVisible() && panel->elementAt(button->bounds().center()) != button)
                    d.buttons.last() = QRectF(-1, -1, 1, 1);
            }
            return d;
        };
        const Drawn ltr = draw(Qt::LeftToRight);
        const Drawn rtl = draw(Qt::RightToLeft);
        // Half the picture's width serves as the axis for texts and buttons too, so one pixel
        // stands for one unit of the panel.
        const qreal centre = ltr.picture.width() / 2.0;
        // Two empty lists would match each other without having tested anything.
        QVERIFY(!ltr.texts.isEmpty());
        const QString mismatch = mirroredTextsMismatch(ltr.texts, rtl.texts, centre);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // Steps through pairs of label and value: the label's left edge may not lie left of its
        // value's right edge. Only the field texts are such pairs, 12 with counters and 2 without,
        // so the loop stops there.
        for (int i = 0; i + 1 < rtl.texts.size() && i < (supportsInfo ? 12 : 2); i += 2)
            QVERIFY2(rtl.texts.at(i).rect.left() >= rtl.texts.at(i + 1).rect.right() - 0.01, qPrintable(QString::number(i)));
        for (int i = 0; i < ltr.buttons.size(); ++i) {
            if (ltr.buttons.at(i).isNull())
                continue;
            // On a picture 300 wide, a button from x = 10 to 50 must be found from 250 to 290.
            QVERIFY2(nearRect(rtl.buttons.at(i), mirroredAbout(ltr.buttons.at(i), centre)),
                     qPrintable(rectText(rtl.buttons.at(i))));
        }
        const MirrorDifference difference = mirrorDifference(ltr.picture, rtl.picture, textPlaces(ltr.texts, rtl.texts));
        // Keeps a nearly empty picture from passing. Pictures of different sizes fail here as
        // well, as they are reported as 1 pixel drawn.
        QVERIFY(difference.drawn > 1000);
        // Fewer than one drawn pixel in 200 may differ: of 10000 drawn, 49 pass and 50 fail.
        QVERIFY2(difference.differing * 200 < difference.drawn,
                 qPrintable(QStringLiteral("%1 of %2").arg(difference.differing).arg(difference.drawn)));
    }

    // A value keeps its own order right to left (a date before its time, a number before
    // its unit); a label with a number reads from the right in Arabic, from the left in
    // English.
    void mixedTextsKeepTheirOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("readingOrder");
        const QString counter = QStringLiteral("\u0627\u0644\u0639\u062F\u0651\u0627\u062F");
        // The index points into the drawn texts: 2 is the first counter's label, 3 its value and 5
        // its date. The parts are listed in the order in which they are to be read.
        QTest::newRow("Arabic, value with unit") << "ar" << 3 << QStringList{ "5.23", "kWh" };
        QTest::newRow("Arabic, date and time") << "ar" << 5 << QStringList{ "14/03/2026", "09:30" };
        QTest::newRow("Arabic, counter") << "ar" << 2 << QStringList{ counter, "1" };
        QTest::newRow("English, date and time") << "en" << 5 << QStringList{ "14/03/2026", "09:30" };
        QTest::newRow("English, counter") << "en" << 2 << QStringList{ "Counter", "1" };
    }
    void mixedTextsKeepTheirOrder()
    {
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(QStringList, readingOrder);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/KelvoraGadgets_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const bool arabic = language == QLatin1String("ar");
        // cleanup() sets the direction back, also when a check below fails.
        QGuiApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
        std::unique_ptr<LoadManagementDataControl> panel(make());
        panel->setSupportsInfo(true);
        panel->setCounterData(0, QDateTime(QDate(2026, 3, 14), QTime(9, 30)), 5.23, QStringLiteral("kWh"));
        const QList<DrawnText> texts = panel->drawnTexts();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(index < texts.size());
        const DrawnText &t = texts.at(index);
        // A value reads from the left in either layout; a phrase in the layout's direction.
        const bool phrase = index % 2 == 0;
        // The text is laid out again in its own direction and the middles of the parts are
        // compared: for "5.23 kWh" the number must lie left of the unit, for the Arabic counter
        // label the word right of its number.
        QVERIFY2(readInOrder(t.text, t.direction, readingOrder),
                 qPrintable(t.text + QStringLiteral(" direction %1").arg(int(t.direction))));
        // Checked by itself, since a text can show its parts in the right order and still carry
        // the wrong direction.
        QCOMPARE(t.direction, phrase ? QGuiApplication::layoutDirection() : Qt::LeftToRight);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(tst_LoadManagementDataControl)
#include "tst_LoadManagementDataControl.moc"
