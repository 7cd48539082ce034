/*
 * Shows an address model as a small tree in a dialog and hands back the address the user has
 * built. The model holds all the edited state; the dialog only displays it, so createAddress() and
 * additionalParameter() ask the model at the time of the call. setModel() has to run before either
 * gives a real result. Moving through the rows opens their editors and updates the help text.
 */
#include "configurator/tables/AddressEditor.h"

#include "configurator/tables/AddressEditDelegate.h"
#include "configurator/tables/BaseAddressTreeModel.h"

#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

using Kelvora::Configurator::TableModels::BaseAddressTreeModel;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace Editors {

AddressEditor::AddressEditor(QWidget *parent) : BaseEditorDialog(false, parent), m_treeView(nullptr)
{
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    setWindowTitle(tr("Address"));
    setAccessibleName(tr("Address"));
    m_treeView = new QTreeView(this);
    m_treeView->setAccessibleName(tr("Address fields"));
    m_treeView->header()->hide();
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not own its delegate, so the dialog is made the delegate's parent.
    m_treeView->setItemDelegate(new EditDelegates::AddressEditDelegate(this));
    m_treeView->setIndentation(0);
    contentLayout()->addWidget(m_treeView);
    // A row opens its editor as soon as it becomes current. A click on the selected row or the
    // edit key opens it again after a choice has closed it.
    m_treeView->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed);
    m_treeView->setStyleSheet(QStringLiteral("QTreeView::item:selected {  color: black; } QTreeView::item { min-height: 20; background: white; border-width: 0  0  1  1; border-style: solid; border-color: rgb(230,228,231); left: 6; } QTreeView::item:has-children { margin: 0 0 0 0; font: bold; background: qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 white, stop: 1 rgb( 235, 225, 198 )); } QTreeView::item:first { margin: 0 0 0 0; background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, stop: 0 rgb( 251,249,252 ), stop: 1 rgb( 225, 220, 224 )); }"));
}

QSize AddressEditor::sizeHint() const
{
    return QSize(MIN_WIDTH, MIN_HEIGHT);
}

// The view does not take ownership, so the caller must keep the model alive while the dialog uses
// it. The layout calls follow the view's setModel() because the rows and columns they refer to
// exist only from then on.
void AddressEditor::setModel(BaseAddressTreeModel *model)
{
    m_treeView->setModel(model);
    m_treeView->setFirstColumnSpanned(0, QModelIndex(), true);
    m_treeView->expand(model ? model->index(0, 0) : QModelIndex());
    // Value, type and icon columns serve the model and the delegate; the label and the text stay
    // visible.
    m_treeView->hideColumn(BaseAddressTreeModel::COLUMN_VALUE_INDEX);
    m_treeView->hideColumn(BaseAddressTreeModel::COLUMN_TYPE_INDEX);
    m_treeView->hideColumn(BaseAddressTreeModel::COLUMN_ICON_INDEX);
    // The view gets a new selection model along with each model, so the connection is made here
    // and not in the constructor.
    if (m_treeView->selectionModel())
        connect(m_treeView->selectionModel(), SIGNAL(currentChanged(QModelIndex,QModelIndex)), this,
                SLOT(treeSelectionChanged(QModelIndex,QModelIndex)));
}

void AddressEditor::treeSelectionChanged(QModelIndex current, QModelIndex previous)
{
    Q_UNUSED(previous);
    if (auto *model = qobject_cast<TableModels::BaseModel *>(m_treeView->model()))
        displayHelpMessage(model->getHelpMessage(current).toHtml());
}

// Without an address model the result is an address whose four parts are all empty.
DeviceAddress AddressEditor::createAddress() const
{
    if (auto *model = qobject_cast<BaseAddressTreeModel *>(m_treeView->model()))
        return model->createAddress();
    return DeviceAddress(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                         DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
}

int AddressEditor::additionalParameter() const
{
    if (auto *model = qobject_cast<BaseAddressTreeModel *>(m_treeView->model()))
        return model->additionalParameter();
    // Stands for no parameter when the view has no address model.
    return -1;
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
