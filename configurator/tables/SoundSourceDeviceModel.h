#pragma once

#include "configurator/tables/BaseModel.h"
#include "devices/BaseDeviceProperties.h"
#include "devices/DeviceAddress.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The three properties of one sound source while the sources dialog is open: address,
 * description and type, one row each, labels in column 0 and values in column 1. The
 * model holds copies; nothing reaches the project before the dialog is confirmed.
 */
class SoundSourceDeviceModel : public BaseModel
{
    Q_OBJECT

public:
    static const int ROW_ADDRESS_INDEX = 0;
    static const int ROW_DESCRIPTION_INDEX = 1;
    static const int ROW_DEVICE_TYPE_INDEX = 2;

    SoundSourceDeviceModel(const Devices::DeviceAddress &address, const QString &description,
                           Devices::BaseDeviceProperties::DeviceType deviceType,
                           int originalDeviceId, Devices::AddressType addressType,
                           QObject *parent);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Stores a value of column 1; false for column 0, an invalid index or a value that
    // changes nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    Devices::DeviceAddress address() const { return m_address; }
    QString description() const { return m_description; }
    Devices::BaseDeviceProperties::DeviceType deviceType() const { return m_deviceType; }
    int originalDeviceId() const { return m_originalDeviceId; }
    Devices::AddressType addressType() const { return m_addressType; }

private:
    int m_originalDeviceId;
    QString m_description;
    Devices::BaseDeviceProperties::DeviceType m_deviceType;
    Devices::DeviceAddress m_address;
    Devices::AddressType m_addressType;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
