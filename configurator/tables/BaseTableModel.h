#pragma once

#include "configurator/tables/BaseModel.h"

#include <QList>

namespace Kelvora {
namespace Devices {
class BaseDeviceProperties;
}
namespace Configurator {
namespace TableModels {

// The kinds of column that device tables show; each family maps them to its columns.
enum Column {
    ColumnDescription = 0,
    ColumnType = 1,
    ColumnAddress = 2,
    ColumnPul = 3,
    ColumnGroups = 4,
    ColumnFancoil = 5,
    ColumnCommands = 6,
    ColumnUnit = 7,
    ColumnEnergyType = 8,
    ColumnEconomicEvaluation = 9,
    ColumnCentralUnit = 10
};

/*
 * The devices of one family of one gateway, one row per device; edits go straight into
 * the records, which stay owned by the project. The model keeps its own copy of the
 * pointer list, made at construction.
 */
class BaseTableModel : public BaseModel
{
    Q_OBJECT

public:
    BaseTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent);

    // The table column that shows a kind of column, -1 when the family does not show it.
    virtual int columnIndex(Column column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    Devices::BaseDeviceProperties *device(int row) const;
    const QList<Devices::BaseDeviceProperties *> &devices() const { return m_devices; }
    // Drops the record with the id from the table (rows announced); deletes nothing.
    void removeDevice(int id);

    // The header text of a kind of column.
    static QString columnName(Column column);

protected:
    // Tells the views that every cell of a row may have changed.
    void rowChanged(int row);

private:
    QList<Devices::BaseDeviceProperties *> m_devices;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
