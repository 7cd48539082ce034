#pragma once

#include "configurator/tables/BaseModel.h"
#include "utilities/Devices/DeviceEnums.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The three economic-evaluation settings of one meter or load while their dialog is
 * open: presence, currency and tariff, one row each, labels in column 0 and values in
 * column 1. The model holds copies; it never touches a device record.
 */
class EconomicEvalTableModel : public BaseModel
{
    Q_OBJECT

public:
    using Currency = Kelvora::Utilities::Devices::DeviceEnums::Currency;

    static const int ROW_PRESENCE_INDEX = 0;
    static const int ROW_CURRENCY_INDEX = 1;
    static const int ROW_TARIFF_INDEX = 2;
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;
    static const int TARIFF_MIN_VALUE = 0;
    static const int TARIFF_MAX_VALUE = 100000;
    // Decimals the tariff editor takes: as many as the tariff's text shows significant
    // digits, so that a tariff such as 0.1875 is never rounded by editing it.
    static const int TARIFF_DECIMALS = 6;

    EconomicEvalTableModel(bool presence, Currency currency, double tariff, QObject *parent);

    bool presence() const { return m_presence; }
    Currency currency() const { return m_currency; }
    double tariff() const { return m_tariff; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

private:
    bool m_presence;
    Currency m_currency;
    double m_tariff;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
