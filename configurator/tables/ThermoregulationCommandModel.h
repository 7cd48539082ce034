/*
 * Carries one command through the commands dialog. Its values come in through the constructor, a
 * table view edits the description and the address, and ThermoregulationCommandEditor passes the
 * getters' results on to the code that updates the record.
 */
#pragma once

#include "configurator/tables/BaseModel.h"
#include "devices/DeviceAddress.h"
#include "devices/DeviceType.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// One favourite command of an air conditioner as two rows, Description and Address.
class ThermoregulationCommandModel : public BaseModel
{
    Q_OBJECT

public:
    static const int ROW_DESCRIPTION_INDEX = 0;
    static const int ROW_ADDRESS_INDEX = 1;
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;

    ThermoregulationCommandModel(const Devices::DeviceAddress &address, const QString &description,
                                 int originalDeviceId, Devices::AddressType addressType,
                                 QObject *parent);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    int originalDeviceId() const { return m_originalDeviceId; }
    QString description() const { return m_description; }
    Devices::DeviceAddress address() const { return m_address; }
    Devices::AddressType addressType() const { return m_addressType; }

private:
    // Set once by the constructor. ThermoregulationCommandProperties::EMPTY_ID marks a command
    // made in the dialog, which syncDeviceCommands adds to the record rather than looking it up.
    int m_originalDeviceId;
    QString m_description;
    // An area equal to EMPTY_INT_VALUE means not set yet: the cell then displays no text, while
    // the editing roles still return the object.
    Devices::DeviceAddress m_address;
    // Kept for callers through its getter; the rows and their editing do not depend on it.
    Devices::AddressType m_addressType;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
