#pragma once

#include "configurator/tables/BaseTreeModel.h"
#include "devices/DeviceAddress.h"
#include "devices/DeviceType.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * A bus address as a tree: a group row and one row per address field. Every row holds
 * five values: label, shown value, value, field type and the value's icon. Each field
 * offers the values the address verifier allows for the model's address type.
 */
class BaseAddressTreeModel : public BaseTreeModel
{
    Q_OBJECT

public:
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_STRING_VALUE_INDEX = 1;
    static const int COLUMN_VALUE_INDEX = 2;
    static const int COLUMN_TYPE_INDEX = 3;
    static const int COLUMN_ICON_INDEX = 4;

    enum FieldType {
        FieldGroup = 0,
        FieldAmplifierGroup = 1,
        FieldArea = 2,
        FieldPoint = 3,
        FieldLevel = 4,
        FieldInterface = 5,
        FieldScenarioLevel = 7,
        FieldScenarioNumber = 8
    };

    BaseAddressTreeModel(const Devices::DeviceAddress &address, Devices::AddressType type,
                         QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual Devices::DeviceAddress createAddress() const = 0;
    virtual int additionalParameter() const;
    virtual Devices::AddressType addressType() const;
    virtual void getAreaIdValues(QList<int> &values) const;
    virtual void getPointIdValues(QList<int> &values) const;
    virtual void getLevelValues(QList<int> &values) const;
    virtual void getInterfaceValues(QList<int> &values) const;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;
    virtual void validate();

    int getFieldType(const QModelIndex &index) const;
    QVariant getValueForIndex(const QModelIndex &index) const;

private:
    Devices::AddressType m_addressType;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
