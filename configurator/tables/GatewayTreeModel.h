#pragma once

#include "configurator/tables/BaseTreeModel.h"

namespace Kelvora {
namespace Devices {
class WebServerDeviceProperties;
}
namespace Configurator {
namespace TableModels {

/*
 * The settings of one gateway as a label/value tree: description, address type, then
 * the IP address for a static gateway or the univocal code for a discovered one, the
 * password (shown masked) and the viewer flag. Edits go to the project's record at
 * once; wrong values are stored as typed and left to the project validation.
 *
 * The IP address and univocal code rows swap when the address type changes; the row
 * that is not shown stays with the model. The swap is announced as a row removal and
 * a row insertion.
 */
class GatewayTreeModel : public BaseTreeModel
{
    Q_OBJECT

public:
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;

    GatewayTreeModel(Devices::WebServerDeviceProperties *properties, QObject *parent);
    ~GatewayTreeModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // 1 description, 2 address type, 3 IP address, 4 univocal code, 5 password, 6 viewer;
    // 0 for anything else.
    int getFieldType(const QModelIndex &index) const;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;
    // The gateway's id, -1 without record.
    int serverId() const;
    // Links the IP address or the univocal code row, as the address type asks.
    void showHideItems();

Q_SIGNALS:
    void serverDescChanged();

private Q_SLOTS:
    void onDataChanged();

private:
    void setupModelData();
    int fieldTypeOfNode(const DeviceTreeItem *node) const;
    // Links node in place of the row that the address type hides.
    void swapRow(DeviceTreeItem *shown, DeviceTreeItem *hidden);

    Devices::WebServerDeviceProperties *m_properties;
    DeviceTreeItem *m_descriptionItem;
    DeviceTreeItem *m_addressTypeItem;
    DeviceTreeItem *m_ipAddressItem;
    DeviceTreeItem *m_univocalCodeItem;
    DeviceTreeItem *m_passwordItem;
    DeviceTreeItem *m_viewerItem;
    bool m_constructed;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
