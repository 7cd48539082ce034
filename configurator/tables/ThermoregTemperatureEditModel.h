/*
 * Offers three numbers in two ways: as table cells for a view and its delegate, and as plain
 * getters for code that needs the values themselves. The temperature delegate uses both, reading a
 * cell to fill its spin box and a getter to bound the minimum by the maximum or the other way
 * round.
 */
#pragma once

#include "configurator/tables/BaseModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// An advanced air conditioner's temperature range and step (degrees Celsius).
class ThermoregTemperatureEditModel : public BaseModel
{
    Q_OBJECT

public:
    // The temperature delegate relies on these rows too: the step row gets its combo box, the
    // other two their spin box ranges.
    static const int ROW_TEMP_MIN_INDEX = 0;
    static const int ROW_TEMP_MAX_INDEX = 1;
    static const int ROW_STEP_INDEX = 2;
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;

    ThermoregTemperatureEditModel(double minTemp, double maxTemp, double step, QObject *parent);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    // This override hides QObject::parent(), which the using declaration brings back.
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    double minTemp() const { return m_minTemp; }
    double maxTemp() const { return m_maxTemp; }
    double step() const { return m_step; }

private:
    QString label(int row) const;

    double m_minTemp;
    double m_maxTemp;
    double m_step;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
