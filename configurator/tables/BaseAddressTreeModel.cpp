/*
 * Implements what the address trees share: cell access, editing, help texts and the value lists
 * for area and interface. The constructor fills only the root item; subclasses add the field rows.
 * An edit runs through setData, which stores the value and its text in the row item, calls the
 * virtual validate so that a subclass can correct fields, and only then signals the change. The
 * field type stored in a row decides how its text is formed and which help applies.
 */
#include "configurator/tables/BaseAddressTreeModel.h"

#include "configurator/shell/DeviceTreeItem.h"
#include "configurator/tables/AddressFieldRow_p.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

BaseAddressTreeModel::BaseAddressTreeModel(const Devices::DeviceAddress &address,
                                           Devices::AddressType type, QObject *parent)
    : BaseTreeModel(parent), m_addressType(type)
{
    Q_UNUSED(address);
    rootNode()->setData(QList<QVariant>{QStringLiteral("Root Item"), 0, -1, 0, QVariant()});
}

QVariant BaseAddressTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    DeviceTreeItem *node = nodeForIndex(index);
    if (!node)
        return QVariant();
    // The column number is used directly as the index into the item's values, so column 2 gives
    // the raw value and column 1 its text.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole)
        return node->data(index.column());
    // The icon is stored as value 4 but drawn beside the text in column 1.
    if (role == Qt::DecorationRole && index.column() == COLUMN_STRING_VALUE_INDEX &&
        node->data(COLUMN_VALUE_INDEX).isValid())
        return node->data(COLUMN_ICON_INDEX);
    return QVariant();
}

Qt::ItemFlags BaseAddressTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == COLUMN_STRING_VALUE_INDEX)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool BaseAddressTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    DeviceTreeItem *node = nodeForIndex(index);
    if (!node)
        return false;
    // An icon write leaves value and text alone; any other role writes those two and leaves the
    // icon.
    if (role == Qt::DecorationRole) {
        node->setData(value, COLUMN_ICON_INDEX);
    } else {
        // The column of the index is ignored: writing 5 through column 1 stores 5 in column 2 and
        // its text in column 1. Input that cannot be read as a number becomes 0.
        const int v = value.toInt();
        node->setData(v, COLUMN_VALUE_INDEX);
        const int fieldType = node->data(COLUMN_TYPE_INDEX).toInt();
        // A scenario level written here reads as a number, as every field but area and level.
        const int textType = fieldType == FieldScenarioLevel ? int(FieldPoint) : fieldType;
        node->setData(AddressFieldRow::text(textType, v), COLUMN_STRING_VALUE_INDEX);
    }
    // Corrections have to be in place before the signal, because views read the row again when
    // they receive it.
    validate();
    Q_EMIT dataChanged(index, index);
    return true;
}

int BaseAddressTreeModel::additionalParameter() const
{
    return 0;
}

Devices::AddressType BaseAddressTreeModel::addressType() const
{
    return m_addressType;
}

void BaseAddressTreeModel::getAreaIdValues(QList<int> &values) const
{
    Devices::AddressVerification::AddressVerifier::areaIdValues(addressType(), values);
}

void BaseAddressTreeModel::getPointIdValues(QList<int> &values) const
{
    // The list stays as it came; a subclass with a point field supplies the values.
    Q_UNUSED(values);
}

void BaseAddressTreeModel::getLevelValues(QList<int> &values) const
{
    Q_UNUSED(values);
}

void BaseAddressTreeModel::getInterfaceValues(QList<int> &values) const
{
    Devices::AddressVerification::AddressVerifier::interfaceValues(addressType(), values);
}

HelpMessage BaseAddressTreeModel::getHelpMessage(const QModelIndex &index) const
{
    switch (getFieldType(index)) {
    case FieldArea: return HelpMessage(tr("A"), tr("Enter value of A configurator"));
    case FieldPoint: return HelpMessage(tr("PL"), tr("Enter value of PL configurator"));
    case FieldLevel: return HelpMessage(tr("Level"), tr("Enter value of Level configurator"));
    case FieldInterface:
        return HelpMessage(tr("Interface address"), tr("Enter value of Interface address configurator"));
    case FieldScenarioLevel: return HelpMessage(tr("Scenario level"), tr("Set scenario level"));
    case FieldScenarioNumber: return HelpMessage(tr("Scenario number"), tr("Set scenario number"));
    default: return s_emptyMessage;
    }
}

// Does nothing here, so a subclass that does not override it keeps edits as entered.
void BaseAddressTreeModel::validate()
{
}

int BaseAddressTreeModel::getFieldType(const QModelIndex &index) const
{
    // An index of another model must not be read as one of this model's items. The -1 matches no
    // FieldType, so getHelpMessage answers it with the empty message.
    if (!index.isValid() || index.model() != this)
        return -1;
    DeviceTreeItem *node = nodeForIndex(index);
    return node ? node->data(COLUMN_TYPE_INDEX).toInt() : -1;
}

QVariant BaseAddressTreeModel::getValueForIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    DeviceTreeItem *node = nodeForIndex(index);
    return node ? node->data(COLUMN_VALUE_INDEX) : QVariant();
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
