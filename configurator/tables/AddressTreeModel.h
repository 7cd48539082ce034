#pragma once

#include "configurator/tables/BaseAddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The A, PL, Level and Interface address tree. PL is shown only for an address that is
 * not general, Interface only on the local bus level; after every edit the rows come and
 * go (with their insert and remove signals) and the verifier's correction is shown.
 */
class AddressTreeModel : public BaseAddressTreeModel
{
    Q_OBJECT

public:
    AddressTreeModel(const Devices::DeviceAddress &address, Devices::AddressType type,
                     QObject *parent);
    ~AddressTreeModel() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Devices::DeviceAddress createAddress() const override;
    void getPointIdValues(QList<int> &values) const override;
    void getLevelValues(QList<int> &values) const override;
    void validate() override;

    void setupModelData(const Devices::DeviceAddress &address);
    void showHideItems();

private Q_SLOTS:
    void dataChanged();

private:
    void setField(DeviceTreeItem *item, int value, const QString &text, const QString &iconPath);
    QModelIndex groupIndex() const;
    void deleteDetachedRows();

    DeviceTreeItem *m_addressItem = nullptr;
    DeviceTreeItem *m_areaItem = nullptr;
    DeviceTreeItem *m_plItem = nullptr;
    DeviceTreeItem *m_levelItem = nullptr;
    DeviceTreeItem *m_interfaceItem = nullptr;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
