#include <QTest>

class tst_EnergyConsumptionChartDisplay : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_EnergyConsumptionChartDisplay)
#include "tst_EnergyConsumptionChartDisplay.moc"
