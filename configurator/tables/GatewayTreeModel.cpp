/*
 * Shows one gateway record as label and value rows and writes edits back to it. Rows are
 * recognised by the address of their node, which fieldTypeOfNode turns into a field number that
 * reading, writing and help all share. Network fields are changed on a copy of the address, which
 * is stored as a whole if it differs. The dataChanged signal that follows a write also reaches the
 * model itself, which then swaps the IP address and univocal code rows if the address type calls
 * for it.
 */
#include "configurator/tables/GatewayTreeModel.h"

#include "configurator/shell/DeviceTreeItem.h"
#include "devices/ConfigUtilities.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDeviceProperties.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

using Devices::DeviceNetworkAddress;

namespace {

// getFieldType hands these numbers to the edit delegate, which keeps its own list of them, so a
// change here has to be made there as well.
enum FieldType {
    FieldNone = 0,
    FieldDescription = 1,
    FieldAddressType = 2,
    FieldIpAddress = 3,
    FieldUnivocalCode = 4,
    FieldPassword = 5,
    FieldViewer = 6
};

// The shown form of a password: one mask character per character, never a digit.
QString maskedPassword(const QString &password)
{
    // The length stays visible: 12345 is shown as five circles.
    return QString(password.size(), QChar(0x25CF));
}

// A univocal code as typed: decimal digits only, within the range of an int.
bool readUnivocalCode(const QVariant &value, int &code)
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return false;
    // The digits are checked one by one because toInt alone would also take a sign, as in +5 or
    // -5. Leading zeros pass, so 007 is read as 7.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    // Digits alone may still be too large: 2147483648 does not fit in a 32-bit int and is refused.
    code = text.toInt(&ok);
    return ok;
}

} // namespace

GatewayTreeModel::GatewayTreeModel(Devices::WebServerDeviceProperties *properties, QObject *parent)
    : BaseTreeModel(parent), m_properties(properties), m_descriptionItem(nullptr),
      m_addressTypeItem(nullptr), m_ipAddressItem(nullptr), m_univocalCodeItem(nullptr),
      m_passwordItem(nullptr), m_viewerItem(nullptr), m_constructed(false)
{
    // All six rows are linked first, then showHideItems takes one out. While m_constructed is
    // false this happens without row signals, since no view can be attached yet.
    setupModelData();
    showHideItems();
    m_constructed = true;
    connect(this, SIGNAL(dataChanged(QModelIndex,QModelIndex)), this, SLOT(onDataChanged()));
}

GatewayTreeModel::~GatewayTreeModel()
{
    // The root deletes the linked rows; the unlinked one is the model's.
    for (DeviceTreeItem *item : {m_ipAddressItem, m_univocalCodeItem}) {
        // A row that is still linked must be skipped, or it would be deleted twice. This body runs
        // before the base class destructor, so the root can still be asked.
        if (item && !rootNode()->containsChild(item))
            delete item;
    }
}

void GatewayTreeModel::setupModelData()
{
    DeviceTreeItem *root = rootNode();
    root->setData(QList<QVariant>{QStringLiteral("Root node"), -1});
    // The order of the calls below is the order of the rows. The returned node is kept as a member
    // because its address identifies the field.
    auto makeRow = [root](const QString &label) {
        auto *item = new DeviceTreeItem(QList<QVariant>{label}, root);
        root->appendChild(item);
        return item;
    };
    m_descriptionItem = makeRow(tr("Description"));
    m_addressTypeItem = makeRow(tr("Address type"));
    m_ipAddressItem = makeRow(tr("IP Address"));
    m_univocalCodeItem = makeRow(tr("Univocal Code"));
    m_passwordItem = makeRow(tr("QUORIN Password"));
    m_viewerItem = makeRow(tr("Viewer"));
}

int GatewayTreeModel::fieldTypeOfNode(const DeviceTreeItem *node) const
{
    // The null test comes first because the node members are themselves null until setupModelData
    // has run.
    if (!node)
        return FieldNone;
    if (node == m_descriptionItem)
        return FieldDescription;
    if (node == m_addressTypeItem)
        return FieldAddressType;
    if (node == m_ipAddressItem)
        return FieldIpAddress;
    if (node == m_univocalCodeItem)
        return FieldUnivocalCode;
    if (node == m_passwordItem)
        return FieldPassword;
    if (node == m_viewerItem)
        return FieldViewer;
    return FieldNone;
}

int GatewayTreeModel::getFieldType(const QModelIndex &index) const
{
    // The column is not looked at, so the label and the value cell of a row give the same field.
    if (!index.isValid() || index.model() != this)
        return FieldNone;
    return fieldTypeOfNode(static_cast<DeviceTreeItem *>(index.internalPointer()));
}

QVariant GatewayTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || !index.internalPointer())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return QVariant();
    const auto *node = static_cast<DeviceTreeItem *>(index.internalPointer());
    if (index.column() == COLUMN_LABEL_INDEX)
        return node->data(0);
    if (index.column() != COLUMN_VALUE_INDEX || !m_properties)
        return QVariant();
    // The display role gets readable text, while the edit and user roles get the raw value the
    // editors work with, including the unmasked password.
    const bool display = role == Qt::DisplayRole;
    const DeviceNetworkAddress net = m_properties->networkAddress();
    switch (fieldTypeOfNode(node)) {
    case FieldDescription:
        return m_properties->m_description;
    case FieldAddressType:
        if (display)
            return Devices::ConfigUtilities::getIpTypeString(net.ipAddressType());
        return net.ipAddressType();
    case FieldIpAddress:
        return net.ip();
    case FieldUnivocalCode:
        // Text rather than a number, so that the view opens a line edit and the delegate can
        // compare it with the default code.
        return QString::number(net.uc());
    case FieldPassword:
        if (display)
            return maskedPassword(net.password());
        return net.password();
    case FieldViewer:
        if (display)
            return Devices::ConfigUtilities::getEnabledString(m_properties->viewerEnabled());
        return m_properties->viewerEnabled();
    default:
        return QVariant();
    }
}

bool GatewayTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    if (!index.isValid() || index.model() != this || !index.internalPointer() || !m_properties)
        return false;
    const auto *node = static_cast<DeviceTreeItem *>(index.internalPointer());
    const DeviceNetworkAddress net = m_properties->networkAddress();
    // The network cases below replace this copy and share the comparison and storing at the end.
    // Description and viewer are not part of the address, so they store and signal on their own.
    DeviceNetworkAddress changed = net;
    switch (fieldTypeOfNode(node)) {
    case FieldDescription: {
        const QString description = value.toString();
        // Without this test, closing an unchanged editor would announce a new name.
        if (description == m_properties->m_description)
            return false;
        m_properties->setDescription(description);
        Q_EMIT serverDescChanged();
        Q_EMIT dataChanged(index, index);
        return true;
    }
    case FieldAddressType: {
        bool ok = false;
        const int type = value.toInt(&ok);
        if (!ok)
            return false;
        changed = net.cloneWithType(type);
        break;
    }
    case FieldIpAddress:
        // The text is not checked here; the delegate paints a wrong address red once it is stored.
        changed = net.cloneWithIP(value.toString());
        break;
    case FieldUnivocalCode: {
        // A text that is not a number is refused, not read as 0.
        int code = 0;
        if (!readUnivocalCode(value, code))
            return false;
        changed = net.cloneWithUC(code);
        break;
    }
    case FieldPassword:
        changed = net.cloneWithPass(value.toString());
        break;
    case FieldViewer: {
        const bool enabled = value.toBool();
        if (enabled == m_properties->viewerEnabled())
            return false;
        m_properties->setViewerEnabled(enabled);
        Q_EMIT dataChanged(index, index);
        return true;
    }
    default:
        return false;
    }
    // A write that changes nothing is not reported as done.
    if (changed == net)
        return false;
    // The record must be updated before the signal, because onDataChanged reads the address type
    // from it. After a change of type the rows are therefore already swapped when setData returns.
    m_properties->setNetAddress(changed);
    Q_EMIT dataChanged(index, index);
    return true;
}

HelpMessage GatewayTreeModel::getHelpMessage(const QModelIndex &index) const
{
    switch (getFieldType(index)) {
    case FieldDescription:
        return HelpMessage(tr("Description"), tr("Set the name of the plant"));
    case FieldAddressType:
        return HelpMessage(tr("Address type"),
                           tr("Choose between static and dynamic (UPnP) IP address "));
    case FieldIpAddress:
        return HelpMessage(tr("IP Address"), tr(" Set IP address of WebServer"));
    case FieldUnivocalCode:
        return HelpMessage(tr("Univocal Code"), tr("Set Univocal Code of WebServer"));
    case FieldPassword:
        return HelpMessage(tr("QUORIN Password"),
                           tr("Set Quorinet password. It must be 5 to 9 characters long. Only "
                              "digits are allowed."));
    case FieldViewer:
        return HelpMessage(tr("Viewer"),
                           tr("Set whether WebServer will be visible in the application"));
    default:
        // The root node and foreign indexes end here.
        return s_emptyMessage;
    }
}

int GatewayTreeModel::serverId() const
{
    return m_properties ? m_properties->m_id : -1;
}

void GatewayTreeModel::showHideItems()
{
    // Type 0 is the static address and any other type shows the univocal code. Without a record
    // the IP address row is shown.
    const bool staticAddress =
            !m_properties || m_properties->networkAddress().ipAddressType() == 0;
    if (staticAddress)
        swapRow(m_ipAddressItem, m_univocalCodeItem);
    else
        swapRow(m_univocalCodeItem, m_ipAddressItem);
}

void GatewayTreeModel::swapRow(DeviceTreeItem *shown, DeviceTreeItem *hidden)
{
    DeviceTreeItem *root = rootNode();
    // Both halves test the present state, so a repeated call changes nothing. At construction both
    // rows are linked, and only the removal takes place.
    if (root->containsChild(hidden)) {
        // The row number has to be read while the node is still linked. Removing it does not
        // delete it, as it is needed again after the next change of type.
        const int row = hidden->row();
        if (m_constructed)
            beginRemoveRows(QModelIndex(), row, row);
        root->removeChild(hidden);
        if (m_constructed)
            endRemoveRows();
    }
    if (!root->containsChild(shown)) {
        // Computed after the removal. The address type is row 1, so the shown row is announced as
        // row 2, which must be where insertChild puts it.
        const int row = m_addressTypeItem->row() + 1;
        if (m_constructed)
            beginInsertRows(QModelIndex(), row, row);
        root->insertChild(shown, m_addressTypeItem);
        if (m_constructed)
            endInsertRows();
    }
}

void GatewayTreeModel::onDataChanged()
{
    // This runs after a change to any field, but rows move only if the address type no longer
    // matches them.
    showHideItems();
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
