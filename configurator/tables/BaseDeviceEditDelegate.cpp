/*
 * Gives device tables their shared cell behaviour: marking faulty rows, column widths, editors and
 * writing edits back. createEditor builds a type list for the type column and leaves other columns
 * to Qt; setModelData later handles description, type and address by their own rules and passes
 * the rest to Qt. Columns are found through the table model's columnIndex, so a table may order
 * them as it likes. When the index belongs to some other kind of model, the plain Qt behaviour
 * applies.
 */
#include "configurator/tables/BaseDeviceEditDelegate.h"

#include "configurator/common/Prompter.h"
#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/BaseTableModel.h"
#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/DeviceTypeEditor.h"
#include "devices/BaseDeviceProperties.h"
#include "devices/Configuration.h"
#include "log/Logger.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

using Kelvora::Configurator::TableModels::BaseTableModel;
using Kelvora::Log::Logger;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {
// Key of the dynamic property that carries the index from rememberChoice to choiceChanged.
const char *const INITIAL_INDEX_PROPERTY = "initialIndex";
}

BaseDeviceEditDelegate::BaseDeviceEditDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

// Gives null when the index is invalid or its model is not a BaseTableModel, for instance a proxy;
// callers test for that before using the result.
const BaseTableModel *BaseDeviceEditDelegate::model(const QModelIndex &index) const
{
    return qobject_cast<const BaseTableModel *>(index.model());
}

// The index is stored on the widget itself, so it lives exactly as long as the editor and the
// delegate needs no list of open editors.
void BaseDeviceEditDelegate::rememberChoice(QWidget *combo)
{
    if (auto *box = qobject_cast<QComboBox *>(combo))
        box->setProperty(INITIAL_INDEX_PROPERTY, box->currentIndex());
}

// With 2 remembered, index 2 gives false and 3 gives true. If nothing was remembered, any
// selection counts as changed; an empty selection (-1) or a widget that is not a combo box never
// does.
bool BaseDeviceEditDelegate::choiceChanged(QWidget *combo)
{
    auto *box = qobject_cast<QComboBox *>(combo);
    if (!box || box->currentIndex() < 0)
        return false;
    const QVariant initial = box->property(INITIAL_INDEX_PROPERTY);
    return !initial.isValid() || initial.toInt() != box->currentIndex();
}

void BaseDeviceEditDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // The cell is drawn first and the red laid over it; alpha 100 of 255 lets the content show
    // through.
    QStyledItemDelegate::paint(painter, option, index);
    const BaseTableModel *tableModel = model(index);
    if (!tableModel)
        return;
    const Devices::BaseDeviceProperties *record = tableModel->device(index.row());
    if (!record)
        return;
    if (!record->isValid() || Devices::Configuration::hasDeviceErrors(record->m_id))
        painter->fillRect(option.rect, QColor(255, 0, 0, 100));
}

QSize BaseDeviceEditDelegate::sizeHint(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const BaseTableModel *tableModel = model(index);
    if (tableModel) {
        // Only the width is set per column; the height is taken over from the option.
        const int column = index.column();
        if (column == tableModel->columnIndex(TableModels::ColumnType))
            return QSize(180, option.rect.height());
        if (column == tableModel->columnIndex(TableModels::ColumnDescription))
            return QSize(150, option.rect.height());
        if (column == tableModel->columnIndex(TableModels::ColumnAddress))
            return QSize(120, option.rect.height());
        if (column == tableModel->columnIndex(TableModels::ColumnPul))
            return QSize(80, option.rect.height());
    }
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget *BaseDeviceEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    const BaseTableModel *tableModel = model(index);
    const Devices::BaseDeviceProperties *record = tableModel ? tableModel->device(index.row()) : nullptr;
    if (record && index.column() == tableModel->columnIndex(TableModels::ColumnType)) {
        auto *editor = new Editors::DeviceTypeEditor(record->getAllowedTypes(), record->m_deviceType,
                                                     parent);
        // A type the list lacks opens on the first type: picking that one is written too.
        ComboChoice::watchChoice(const_cast<BaseDeviceEditDelegate *>(this), editor);
        // Connected only after construction, so the selection made while the editor is built
        // cannot end the edit. From here on a change of entry calls endEditing at once.
        connect(editor, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
        Logger(Logger::SeverityInfo) << "Type editor created for device" << record->m_description;
        return editor;
    }
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The Qt delegate may return null for a cell it has no editor for. The column header serves as
    // the accessible name.
    if (editor && tableModel)
        editor->setAccessibleName(tableModel->headerData(index.column(), Qt::Horizontal).toString());
    return editor;
}

void BaseDeviceEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The type editor got its list and current type in createEditor, so copying the cell into it
    // is skipped.
    const BaseTableModel *tableModel = model(index);
    if (tableModel && index.column() == tableModel->columnIndex(TableModels::ColumnType))
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void BaseDeviceEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    // The parameter hides the method model(), so this-> is required.
    const BaseTableModel *tableModel = this->model(index);
    const int column = index.column();
    if (tableModel && column == tableModel->columnIndex(TableModels::ColumnDescription)) {
        auto *lineEdit = qobject_cast<QLineEdit *>(editor);
        const int limit = Utilities::InitSettings::maxDescriptionChars();
        // A text of exactly the limit takes the normal path below. With a limit of 50, a text of
        // 60 characters raises the question, and its first 50 are stored only if the answer is 0,
        // the position of OK in the button list.
        if (lineEdit && lineEdit->text().size() > limit) {
            Prompter::Box box;
            box.icon = QMessageBox::Warning;
            box.title = QApplication::applicationName();
            box.text = tr("Maximum allowed characters count for description is %1. The description you entered will be truncated! ")
                               .arg(limit);
            // Cancel gets a role that is never taken for the escape button: the box
            // closes only through one of its buttons.
            box.buttons = {{tr("OK"), QMessageBox::AcceptRole},
                           {tr("Cancel"), QMessageBox::ActionRole}};
            box.defaultButton = 0;
            box.escapeButton = -1;
            box.parent = editor;
            if (Prompter::instance()->ask(box) == 0)
                model->setData(index, lineEdit->text().left(limit), Qt::EditRole);
            // Returning after Cancel too leaves the old description in place; the default path
            // would store the long text.
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (tableModel && column == tableModel->columnIndex(TableModels::ColumnType)) {
        auto *typeEditor = qobject_cast<Editors::DeviceTypeEditor *>(editor);
        const Devices::BaseDeviceProperties *record = tableModel->device(index.row());
        // Picking the type the device already has changes nothing.
        if (typeEditor && record && ComboChoice::userChose(typeEditor) &&
            typeEditor->currentData().toInt() != int(record->m_deviceType))
            model->setData(index, typeEditor->currentData(), Qt::EditRole);
        return;
    }
    if (tableModel && column == tableModel->columnIndex(TableModels::ColumnAddress)) {
        auto *addressEditor = qobject_cast<Editors::AddressEditor *>(editor);
        // An address editor that was not accepted writes nothing, and the return keeps the default
        // path from touching the cell.
        if (addressEditor && addressEditor->accepted())
            model->setData(index, QVariant::fromValue(addressEditor->createAddress()), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
