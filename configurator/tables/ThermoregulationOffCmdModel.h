#pragma once

#include "configurator/tables/BaseModel.h"
#include "devices/DeviceAddress.h"
#include "devices/DeviceType.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The OFF command of an air conditioner: whether it is shown, and its address.
class ThermoregulationOffCmdModel : public BaseModel
{
    Q_OBJECT

public:
    static const int ROW_PRESENCE_INDEX = 0;
    static const int ROW_ADDRESS_INDEX = 1;
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;

    ThermoregulationOffCmdModel(const Devices::DeviceAddress &address, bool presence, QObject *parent);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    bool presence() const { return m_presence; }
    // Sets the presence and announces its cell, without presenceChanged().
    void setPresence(bool presence);
    const Devices::DeviceAddress &address() const { return m_address; }
    Devices::AddressType addressType() const { return Devices::AddressTypeAirConditionerCommand; }

Q_SIGNALS:
    // The user changed the presence (through setData).
    void presenceChanged();

private:
    bool m_presence;
    Devices::DeviceAddress m_address;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
