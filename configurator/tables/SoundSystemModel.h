#pragma once

#include "configurator/tables/BaseTreeModel.h"

namespace Kelvora {
namespace Devices {
class Configuration;
}
namespace Configurator {
namespace TableModels {

/*
 * The sound system of the gateway shown: a "Type" row and a "Sources" row. The model
 * holds the address of its owner's project pointer and a gateway id, no project data:
 * every value is read from the project that is open when it is asked for.
 */
class SoundSystemModel : public BaseTreeModel
{
    Q_OBJECT

public:
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;

    SoundSystemModel(Devices::Configuration **configuration, QObject *parent);

    const Devices::Configuration *config() const;
    Devices::Configuration *config();
    void setCurrentServerId(int serverId) { m_currentServerId = serverId; }
    int currentServerId() const { return m_currentServerId; }
    void retranslate();

    // 1 for the Type row, 2 for the Sources row, 0 for anything else.
    int getFieldType(const QModelIndex &index) const;
    // The sources shown for the gateway: its sound sources, capped by its maximum.
    int getSoundSourcesCount() const;
    // How many of the gateway's sources a sound system of that type could not take.
    int sourcesOverLimit(int soundSystemType) const;
    // Removes the gateway's sources beyond what its sound system takes, the last ones
    // in project order; returns how many went.
    int removeSourcesOverLimit();
    // Tells the views that the Sources cell may show another count.
    void sourcesChanged();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Sets the sound system type (0 or 1) from the Type row; false for anything that
    // changes nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

private:
    QModelIndex valueIndex(DeviceTreeItem *item) const;

    Devices::Configuration **m_configuration;
    int m_currentServerId;
    DeviceTreeItem *m_typeItem;
    DeviceTreeItem *m_sourcesItem;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
