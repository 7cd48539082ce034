#pragma once

#include "configurator/tables/BaseModel.h"
#include "devices/ScheduledScenarioItem.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * One push-button command of a scheduled scenario as a two-column table of label and
 * value: Presence, and while the command is present also Command type, Address and
 * Button number. The three rows come and go with the presence, announced as inserted
 * and removed rows.
 */
class ScenarioItemModel : public BaseModel
{
    Q_OBJECT

public:
    static const int ROW_PRESENCE = 0;
    static const int ROW_CEN_TYPE = 1;
    static const int ROW_ADDRESS = 2;
    static const int ROW_PUSH_BUTTON = 3;

    ScenarioItemModel(const Devices::ScheduledScenarioItem &item, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    Devices::ScheduledScenarioItem::CenType cenType() const { return m_cenType; }
    Devices::DeviceAddress address() const { return m_address; }
    Devices::ScheduledScenarioItem createItem() const;

private:
    bool setPresence(bool presence);
    bool setCenType(int cenType);

    bool m_presence;
    Devices::ScheduledScenarioItem::CenType m_cenType;
    int m_pushButton;
    Devices::DeviceAddress m_address;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
