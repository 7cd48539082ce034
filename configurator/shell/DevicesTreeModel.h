#pragma once

#include "configurator/tables/BaseTreeModel.h"

#include <QMap>

namespace Kelvora {
namespace Configurator {

/*
 * The nodes of the devices tree: "Gadget" with the general parameters and the plant
 * list, one node per gateway in ascending id order, and under each gateway its eight
 * device families. Every row holds three values: text, node type and gateway id (-1
 * above the gateways).
 */
class DevicesTreeModel : public TableModels::BaseTreeModel
{
    Q_OBJECT

public:
    enum NodeType {
        None = 0,
        NodeGadget = 1,
        NodeGeneralParams = 2,
        NodePlantList = 3,
        NodePlant = 4,
        NodeLights = 7,
        NodeSensors = 8,
        NodeAutomation = 9,
        NodeScenarios = 10,
        NodeThermoregulation = 11,
        NodeSoundSystem = 12,
        NodeEnergy = 13,
        NodeLoad = 14
    };
    Q_ENUM(NodeType)

    DevicesTreeModel(const QMap<int, QString> &servers, QObject *parent);

    NodeType nodeType(const QModelIndex &index) const;
    int serverId(const QModelIndex &index) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    // Renames the gateway nodes named in the map; the others keep their text.
    void updateDescriptions(const QMap<int, QString> &servers);

    static QString iconPath(int nodeType);

private:
    void attachSeverNode(int id, const QString &description, DeviceTreeItem *parent);

    DeviceTreeItem *m_plantListNode;
};

} // namespace Configurator
} // namespace Kelvora
