#include <QTest>

class tst_EnergyDataViewControl : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_EnergyDataViewControl)
#include "tst_EnergyDataViewControl.moc"
