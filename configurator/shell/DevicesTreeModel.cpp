/*
 * Builds the tree of gadget, plant list, gateways and device families, and answers the views'
 * questions about it. Each item stores its text, node type and gateway id in columns 0, 1 and 2,
 * and nodeType and serverId read the last two back through data(). The constructor lays out the
 * whole tree inside one model reset; afterwards updateDescriptions changes only gateway texts.
 * Icons and help texts are chosen by node type, so a new type needs an entry in both switches as
 * well as a place in the tree.
 */
#include "configurator/shell/DevicesTreeModel.h"

#include "configurator/common/IconCache.h"
#include "configurator/shell/DeviceTreeItem.h"

#include <QFileIconProvider>
#include <QIcon>

namespace Kelvora {
namespace Configurator {

DevicesTreeModel::DevicesTreeModel(const QMap<int, QString> &servers, QObject *parent)
    : TableModels::BaseTreeModel(parent), m_plantListNode(nullptr)
{
    // The reset brackets the whole build, so that attached views drop their old indexes and read
    // the tree again once it is complete.
    beginResetModel();
    clearTree();
    // The root is not shown as a row; its three values are what headerData returns for the
    // horizontal header.
    rootNode()->setData(QList<QVariant>{QStringLiteral("Root Item"), int(None), -1});
    auto *gadget = new DeviceTreeItem({tr("Gadget"), int(NodeGadget), -1}, rootNode());
    rootNode()->appendChild(gadget);
    auto *general = new DeviceTreeItem({tr("General parameters"), int(NodeGeneralParams), -1},
                                       gadget);
    gadget->appendChild(general);
    m_plantListNode = new DeviceTreeItem({tr("Plant list"), int(NodePlantList), -1}, gadget);
    gadget->appendChild(m_plantListNode);
    // QMap iterates in ascending key order, which gives the gateway rows their order by id. The
    // plant list node must exist by now, as it is the parent handed on.
    for (auto it = servers.cbegin(); it != servers.cend(); ++it)
        attachSeverNode(it.key(), it.value(), m_plantListNode);
    endResetModel();
}

// Adds one gateway node and, below it, the family nodes in the order of the table. Each family
// node carries the gateway's id too, so serverId answers for it without climbing to the parent.
void DevicesTreeModel::attachSeverNode(int id, const QString &description, DeviceTreeItem *parent)
{
    auto *server = new DeviceTreeItem({description, int(NodePlant), id}, parent);
    parent->appendChild(server);
    const QList<QPair<QString, NodeType>> groups = {
        {tr("Lighting"), NodeLights},
        {tr("Sensors"), NodeSensors},
        {tr("Automation"), NodeAutomation},
        {tr("Scenarios"), NodeScenarios},
        {tr("Thermoregulation"), NodeThermoregulation},
        {tr("Sound system"), NodeSoundSystem},
        {tr("Energy data"), NodeEnergy},
        {tr("Load management"), NodeLoad},
    };
    for (const auto &group : groups)
        server->appendChild(new DeviceTreeItem({group.first, int(group.second), id}, server));
}

DevicesTreeModel::NodeType DevicesTreeModel::nodeType(const QModelIndex &index) const
{
    // An index of another model is refused, since its row and internal data mean nothing here.
    if (!index.isValid() || index.model() != this)
        return None;
    // The type sits in column 1 of the same row, so the caller may pass an index of whichever
    // column was clicked. A value that is missing converts to 0, which is None.
    return NodeType(data(index.sibling(index.row(), 1), Qt::DisplayRole).toInt());
}

int DevicesTreeModel::serverId(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return -1;
    return data(index.sibling(index.row(), 2), Qt::DisplayRole).toInt();
}

// Maps a node type to its image resource. An empty result is the sign for data() to fall back to
// the platform's folder icon.
QString DevicesTreeModel::iconPath(int nodeType)
{
    switch (nodeType) {
    case NodeGadget: return QStringLiteral(":/Images/gadget.png");
    case NodeGeneralParams: return QStringLiteral(":/Images/general_parameters.png");
    case NodePlantList: return QStringLiteral(":/Images/plant.png");
    case NodePlant: return QStringLiteral(":/Images/webserver.png");
    case NodeLights: return QStringLiteral(":/Images/lights.png");
    case NodeSensors: return QStringLiteral(":/Images/move_light_sensor.png");
    case NodeAutomation: return QStringLiteral(":/Images/up_down.png");
    case NodeScenarios: return QStringLiteral(":/Images/scenario.png");
    case NodeThermoregulation: return QStringLiteral(":/Images/termo.png");
    case NodeSoundSystem: return QStringLiteral(":/Images/SoundSystem.png");
    case NodeEnergy: return QStringLiteral(":/Images/EnergyDataSystem.png");
    case NodeLoad: return QStringLiteral(":/Images/loadmanagement_system.png");
    default: return QString();
    }
}

QVariant DevicesTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The item behind the index holds the values; the column merely picks one of the three.
    DeviceTreeItem *node = nodeForIndex(index);
    if (!node)
        return QVariant();
    if (role == Qt::DisplayRole)
        return node->data(index.column());
    if (role == Qt::DecorationRole) {
        // The icon depends on the type in value 1, whatever column the index has.
        const QString path = iconPath(node->data(1).toInt());
        if (path.isEmpty())
            return QFileIconProvider().icon(QFileIconProvider::Folder);
        return IconCache::icon(path);
    }
    return QVariant();
}

QVariant DevicesTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootNode()->data(section);
    return QVariant();
}

Qt::ItemFlags DevicesTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Nodes can be selected but not edited, as Qt::ItemIsEditable is left out.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage DevicesTreeModel::getHelpMessage(const QModelIndex &index) const
{
    // An invalid index yields None here and so ends in the default branch with the shared empty
    // message.
    switch (nodeType(index)) {
    case NodeGadget: return HelpMessage(tr("Gadget"), QString());
    case NodeGeneralParams:
        return HelpMessage(tr("General parameters"),
                           tr("Set the language of the application and the temperature unit that will be displayed"));
    case NodePlantList: return HelpMessage(tr("Plant list"), tr("Add plant"));
    case NodePlant: return HelpMessage(tr("Plant"), tr("Remove plant"));
    case NodeLights: return HelpMessage(tr("Lighting"), tr("Add, remove and set actuators"));
    case NodeSensors: return HelpMessage(tr("Sensors"), tr("Add, remove and set sensors"));
    case NodeAutomation: return HelpMessage(tr("Automation"), tr("Add, remove and set shutters"));
    case NodeScenarios: return HelpMessage(tr("Scenarios"), tr("Add, remove and set scenarios"));
    case NodeThermoregulation:
        return HelpMessage(tr("Thermoregulation"), tr("Add, remove and set temperature probes"));
    case NodeEnergy: return HelpMessage(tr("Energy data"), tr("Add, remove and set energy devices"));
    case NodeSoundSystem:
        return HelpMessage(tr("Sound system"), tr("Add, remove and set amplifiers"));
    case NodeLoad: return HelpMessage(tr("Load management"), tr("Add, remove and set loads"));
    default: return s_emptyMessage;
    }
}

// Matches rows to the map by the id stored in value 2, not by position, so the map may name fewer
// or other gateways than the tree has. It adds and removes no rows: an id without a node is passed
// over.
void DevicesTreeModel::updateDescriptions(const QMap<int, QString> &servers)
{
    if (!m_plantListNode)
        return;
    const int count = m_plantListNode->childCount();
    for (int row = 0; row < count; ++row) {
        DeviceTreeItem *server = m_plantListNode->child(row);
        const int id = server->data(2).toInt();
        if (servers.contains(id))
            server->setData(servers.value(id), 0);
    }
    // Without rows the last row would be -1, and no valid range could be announced.
    if (count == 0)
        return;
    // The real range of the gateway rows, so that views repaint exactly those.
    const QModelIndex plantList = createIndex(m_plantListNode->row(), 0, m_plantListNode);
    // With three gateways the signal spans rows 0 to 2 of column 0, the column that holds the
    // text.
    Q_EMIT dataChanged(index(0, 0, plantList), index(count - 1, 0, plantList));
}

} // namespace Configurator
} // namespace Kelvora
