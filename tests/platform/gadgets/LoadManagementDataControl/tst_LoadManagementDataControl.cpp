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

class tst_LoadManagementDataControl : public QObject
{
    Q_OBJECT

    static LoadManagementDataControl *make()
    {
        return new LoadManagementDataControl(ThemeProvider::getRendererFor(ThemeProvider::LOAD_MANAGEMENT_VIEW));
    }

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }

    void titleSignal()
    {
        std::unique_ptr<LoadManagementDataControl> panel(make());
        QSignalSpy spy(panel.get(), &LoadManagementDataControl::titleTextChanged);
        panel->setTitle(QStringLiteral("Oven"));
        panel->setTitle(QStringLiteral("Oven"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Oven"));
        QCOMPARE(panel->titleControlId(), LoadManagementDataControl::TITLE_CONTROL_ID);
        panel->setElementId(QStringLiteral("load"));
        QCOMPARE(panel->elementId(), QStringLiteral("load"));
    }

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
        QSignalSpy refresh(panel.get(), &LoadManagementDataControl::refreshClicked);
        QSignalSpy reset1(panel.get(), &LoadManagementDataControl::resetCounter1Clicked);
        QSignalSpy reset2(panel.get(), &LoadManagementDataControl::resetCounter2Clicked);
        QSignalSpy cycle(panel.get(), &LoadManagementDataControl::cycleClicked);
        SvgElement *element = panel->element(elementId);
        QVERIFY(element);
        // A click on the middle of the button's plate, as the window hands it on.
        const QPointF middle = panel->boundsOnElement(elementId).center();
        QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseRelease);
        click.setScenePos(panel->mapToScene(middle));
        click.setPos(middle);
        click.setAccepted(false);
        panel->handleMouseClick(&click);
        QCOMPARE(click.isAccepted(), !signal.isEmpty());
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
        panel->setSupportsInfo(true);
        panel->setIsEconomicEvaluationEnabled(true);
        QCOMPARE(panel->toolTipAt(panel->boundsOnElement(elementId).center()), toolTip);
        QCOMPARE(LoadManagementDataControl::resetButtonText(1), QStringLiteral("Reset 2"));
    }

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
        panel->setCounterData(1, QDateTime(), 0.0, QStringLiteral("kWh"));
        panel->setCounterData(2, QDateTime(QDate(2014, 3, 14), QTime(9, 30)), 99.0, QStringLiteral("kWh"));
        panel->setUpdateTime(QDateTime(QDate(2014, 4, 1), QTime(12, 5)));
        QCOMPARE(panel->fieldTexts(), texts);
        QCOMPARE(panel->counterValue(2), 0.0);
    }

    void valueText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 0.3 << "0.30 $";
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
        QVERIFY(!panel->defaultSize().isEmpty());
        QImage image(int(panel->width()), int(panel->height()), QImage::Format_ARGB32_Premultiplied);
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
        for (const char *language : { "en", "de", "fr", "it", "ar" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void rowsWholeInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/KelvoraGadgets_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        std::unique_ptr<LoadManagementDataControl> panel(make());
        panel->setSupportsInfo(true);
        panel->setInstantData(2345.67, QStringLiteral("kW"));
        const QDateTime since(QDate(2014, 3, 1), QTime(8, 30));
        panel->setCounterData(0, since, 12345.67, QStringLiteral("kWh"));
        panel->setCounterData(1, since, 5.23, QStringLiteral("kWh"));
        panel->setUpdateTime(QDateTime(QDate(2014, 3, 30), QTime(23, 59)));
        const QStringList drawn = panel->drawnFieldTexts();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(drawn.size(), 12);
        for (const QString &text : drawn)
            QVERIFY2(!text.contains(QChar(0x2026)) && !text.isEmpty(), qPrintable(drawn.join(QLatin1Char('|'))));
        if (language == QLatin1String("de"))
            QVERIFY2(drawn.contains(QStringLiteral("Momentanleistung")), qPrintable(drawn.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(tst_LoadManagementDataControl)
#include "tst_LoadManagementDataControl.moc"
