/*
 * Holds a presence and a list of swing codes behind Qt's item model interface, as a flat table
 * with a label and a value column. The constructor takes both, a view edits them in place, and the
 * two getters hand back the result.
 */
#pragma once

#include "configurator/tables/BaseModel.h"
#include "utilities/Devices/DeviceEnums.h"

#include <QList>

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * Whether an advanced air conditioner has swing. Its settings, on and off, follow the
 * presence: both when present, none otherwise; only the presence is edited.
 */
class ThermoregSwingModel : public BaseModel
{
    Q_OBJECT

public:
    using Code = Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSwing;

    // label, data and setData compare rows with these numbers. setData also signals the range from
    // the Presence row to the Off row, so these two must stay the first and the last.
    static const int ROW_PRESENCE_INDEX = 0;
    static const int ROW_ON_INDEX = 1;
    static const int ROW_OFF_INDEX = 2;
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;

    ThermoregSwingModel(const QList<Code> &swingSettings, bool presence, QObject *parent);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    bool presence() const { return m_presence; }
    QList<Code> swingSettings() const { return m_swingSettings; }

private:
    QString label(int row) const;

    bool m_presence;
    // Replaced as a whole when the presence changes: off then on for true, empty for false.
    QList<Code> m_swingSettings;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
