#include <QTest>

class tst_EnergyDataTariffControl : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_EnergyDataTariffControl)
#include "tst_EnergyDataTariffControl.moc"
