#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

namespace Kelvora {
namespace Configurator {

/*
 * One row of a configurator tree model: its column values, its children (owned) and its
 * parent (not owned). The constructor does not enter the node among the parent's
 * children: whoever makes a node also appends or inserts it. removeChild() only unlinks.
 * Nodes never have a Qt parent; the tree governs their lifetime.
 */
class DeviceTreeItem : public QObject
{
    Q_OBJECT

public:
    DeviceTreeItem(const QList<QVariant> &data, DeviceTreeItem *parent);
    ~DeviceTreeItem() override;

    DeviceTreeItem *child(int row) const;
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    DeviceTreeItem *parent() const;
    int row() const;

    bool containsChild(DeviceTreeItem *item) const;
    void removeChild(DeviceTreeItem *item);
    void appendChild(DeviceTreeItem *item);
    void insertChild(DeviceTreeItem *item, DeviceTreeItem *after);

    void addData(const QVariant &value);
    bool setData(const QVariant &value, int column);
    void setData(const QList<QVariant> &data);

private:
    QList<DeviceTreeItem *> m_childItems;
    QList<QVariant> m_itemData;
    DeviceTreeItem *m_parentItem;
};

} // namespace Configurator
} // namespace Kelvora
