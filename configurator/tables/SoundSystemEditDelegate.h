#pragma once

#include "configurator/tables/BaseEditDelegate.h"

namespace Kelvora {
namespace Devices {
class Configuration;
}
namespace Configurator {
namespace Editors {
class SoundSystemEditor;
}
namespace EditDelegates {

/*
 * The editors of the sound system view: the type as a combo, written at once, and the
 * sources in their dialog, written into the project only when it was confirmed. A
 * type that takes fewer sources than the gateway has is set only when the user agrees
 * to remove the ones over its limit.
 */
class SoundSystemEditDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit SoundSystemEditDelegate(QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    /*
     * Makes the gateway's sound sources those of the dialog's panels: a panel of a
     * project source updates it, a new panel adds a source. A source that had a panel
     * which the user removed is removed; a source the dialog never showed stays.
     */
    void updateSoundSourceDevices(Editors::SoundSystemEditor *editor,
                                  Devices::Configuration *configuration, int serverId) const;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
