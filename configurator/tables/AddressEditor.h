#pragma once

#include "configurator/tables/BaseEditorDialog.h"
#include "devices/DeviceAddress.h"

class QTreeView;

namespace Kelvora {
namespace Configurator {
namespace TableModels {
class BaseAddressTreeModel;
}
namespace Editors {

// The modal dialog that edits a bus address through an address tree.
class AddressEditor : public BaseEditorDialog
{
    Q_OBJECT

public:
    static const int MIN_WIDTH = 300;
    static const int MIN_HEIGHT = 400;

    explicit AddressEditor(QWidget *parent);

    void setModel(TableModels::BaseAddressTreeModel *model);
    Devices::DeviceAddress createAddress() const;
    int additionalParameter() const;
    QTreeView *treeView() const { return m_treeView; }
    QSize sizeHint() const override;

private Q_SLOTS:
    void treeSelectionChanged(QModelIndex current, QModelIndex previous);

private:
    QTreeView *m_treeView;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
