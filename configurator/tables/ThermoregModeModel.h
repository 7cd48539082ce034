#pragma once

#include "configurator/tables/BaseModel.h"
#include "utilities/Devices/DeviceEnums.h"

#include <QList>

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The operating modes an advanced air conditioner offers, one yes/no row per mode; Off
// is shown but cannot be changed.
class ThermoregModeModel : public BaseModel
{
    Q_OBJECT

public:
    using Code = Kelvora::Utilities::Devices::DeviceEnums::AirConditionerMode;

    static const int ROW_OFF_INDEX = 0;
    static const int ROW_AUTOMATIC_INDEX = 1;
    static const int ROW_COOLING_INDEX = 2;
    static const int ROW_HEATING_INDEX = 3;
    static const int ROW_DRY_INDEX = 4;
    static const int ROW_FAN_INDEX = 5;
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;

    ThermoregModeModel(const QList<Code> &modes, QObject *parent);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    QList<Code> modes() const { return m_modes; }

private:
    QString label(int row) const;
    // The mode code a row stands for; -1 beyond the rows.
    static int code(int row);

    QList<Code> m_modes;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
