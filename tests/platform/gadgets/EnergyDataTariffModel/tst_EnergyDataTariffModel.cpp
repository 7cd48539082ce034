#include <QTest>

class tst_EnergyDataTariffModel : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_EnergyDataTariffModel)
#include "tst_EnergyDataTariffModel.moc"
