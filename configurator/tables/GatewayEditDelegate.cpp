/*
 * Supplies the editors for the gateway settings and decides when their content reaches the model.
 * The model's field type, not the row number, selects the editor, its input rules and the red
 * marking, because rows come and go with the address type. An editor passes through createEditor,
 * then setEditorData, which installs mask and validator before loading the text, and finally
 * setModelData, which writes what the user really changed. While an IP address is typed,
 * onIpAddressEdited marks and normalises it in the field.
 */
#include "configurator/tables/GatewayEditDelegate.h"

#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/GatewayTreeModel.h"
#include "configurator/tables/IpTypeEditor.h"
#include "devices/ConfigUtilities.h"
#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/Validation/ValidationItem.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/IpAddressValidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {

// The field says at once that a number above 255 is no IP address.
void markImpossibleIp(QLineEdit *lineEdit)
{
    // A property on the editor remembers the current state, so the style sheet is replaced only
    // when the state flips. A new editor has no such property, which reads as false, that is,
    // unmarked.
    const bool impossible = Utilities::IpAddressValidator::hasImpossibleNumber(lineEdit->text(), QLatin1Char('_'));
    if (lineEdit->property("impossibleIp").toBool() == impossible)
        return;
    lineEdit->setProperty("impossibleIp", impossible);
    lineEdit->setStyleSheet(impossible ? QStringLiteral("QLineEdit { color: rgb(200, 0, 0); border: 2px solid rgb(255, 0, 0); }")
                                       : QString());
    lineEdit->setToolTip(impossible ? GatewayEditDelegate::tr("Each number of an IP address is at most 255.")
                                    : QString());
}

} // namespace

using TableModels::GatewayTreeModel;
using Devices::Validation::ValidationItem;

namespace {

// These numbers must stay equal to those GatewayTreeModel::getFieldType returns. The description,
// 1, needs no special treatment here.
enum FieldType { FieldAddressType = 2, FieldIpAddress = 3, FieldUnivocalCode = 4, FieldPassword = 5,
                 FieldViewer = 6 };

const GatewayTreeModel *gatewayModel(const QModelIndex &index)
{
    // An index from another kind of model gives null, which fieldType turns into 0 and isRed into
    // false.
    return qobject_cast<const GatewayTreeModel *>(index.model());
}

int fieldType(const QModelIndex &index)
{
    const GatewayTreeModel *model = gatewayModel(index);
    return model ? model->getFieldType(index) : 0;
}

bool isRed(const QModelIndex &index)
{
    const GatewayTreeModel *model = gatewayModel(index);
    if (!model)
        return false;
    const int type = model->getFieldType(index);
    if (type != FieldIpAddress && type != FieldUnivocalCode)
        return false;
    // The value is fetched from the value column whichever cell is painted, so label and value of
    // a row turn red together.
    const QVariant value = model->index(index.row(), GatewayTreeModel::COLUMN_VALUE_INDEX,
                                        index.parent())
                                   .data(Qt::EditRole);
    const QList<int> errors = Devices::Configuration::deviceErrors(model->serverId());
    if (type == FieldIpAddress) {
        QString ip = value.toString();
        // The validity check may rewrite its argument, so the comparison with the default address
        // uses a copy taken beforehand.
        const QString typed = ip;
        return !Utilities::GeneralUtilities::isIPAddressValid(ip, QChar(0), true) ||
                typed == Devices::DeviceNetworkAddress::IP_DEFAULT_VALUE ||
                errors.contains(ValidationItem::ErrorIpAddressInvalid) ||
                errors.contains(ValidationItem::ErrorIpAddressDuplicate);
    }
    return value.toString() == QString::number(Devices::DeviceNetworkAddress::UC_DEFAULT_VALUE) ||
            errors.contains(ValidationItem::ErrorUnivocalCode);
}

// Nine digits reach at most 999999999, which fits in a 32-bit int, so an accepted code can be
// converted by the model.
const char *const UC_PATTERN = "[0-9]{1,9}";

} // namespace

GatewayEditDelegate::GatewayEditDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

void GatewayEditDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    // The half transparent red is laid down first, so that the text is drawn on top of it.
    if (isRed(index))
        painter->fillRect(option.rect, QColor(255, 0, 0, 128));
    QStyledItemDelegate::paint(painter, option, index);
}

QSize GatewayEditDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() == GatewayTreeModel::COLUMN_LABEL_INDEX)
        return QSize(200, option.rect.height());
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget *GatewayEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QComboBox *combo = nullptr;
    switch (fieldType(index)) {
    case FieldAddressType:
        combo = new Editors::IpTypeEditor(index.data(Qt::EditRole).toInt(), parent);
        break;
    case FieldViewer:
        combo = new QComboBox(parent);
        // The order matters: disabled is item 0 and enabled item 1, which the index chosen below
        // relies on. The attached bool is what setModelData writes.
        combo->addItem(Devices::ConfigUtilities::getEnabledString(false), false);
        combo->addItem(Devices::ConfigUtilities::getEnabledString(true), true);
        combo->setCurrentIndex(index.data(Qt::EditRole).toBool() ? 1 : 0);
        break;
    default:
        // The model hands out the univocal code as text, so the default factory makes a line edit
        // for it rather than a spin box. setEditorData depends on that.
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    ComboChoice::watchChoice(const_cast<GatewayEditDelegate *>(this), combo);
    // Connected after the initial item is selected; otherwise that selection would already end the
    // editing.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
    return combo;
}

void GatewayEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static const QChar BLANK(QLatin1Char('_'));
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    const int type = fieldType(index);
    // The view may hand the same editor again when its cell changes: set it up once.
    if (lineEdit && type == FieldIpAddress &&
        !qobject_cast<const Utilities::IpAddressValidator *>(lineEdit->validator())) {
        lineEdit->setValidator(new Utilities::IpAddressValidator(BLANK, false, lineEdit));
        lineEdit->setInputMask(QStringLiteral("000.000.000.000;") + BLANK);
        connect(lineEdit, SIGNAL(textEdited(QString)), this, SLOT(onIpAddressEdited()),
                Qt::UniqueConnection);
    } else if (lineEdit && type == FieldUnivocalCode && !lineEdit->validator()) {
        lineEdit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QString::fromLatin1(UC_PATTERN)), lineEdit));
    } else if (lineEdit && type == FieldPassword && lineEdit->echoMode() != QLineEdit::Password) {
        // A 9 demands a digit and a 0 allows one: five of the first and four of the second give 5
        // to 9 digits.
        lineEdit->setInputMask(QStringLiteral("999990000;"));
        lineEdit->setEchoMode(QLineEdit::Password);
    }
    // The stored text is loaded after the mask and validator are in place, so it is shown under
    // their rules.
    QStyledItemDelegate::setEditorData(editor, index);
    if (lineEdit && type == FieldIpAddress)
        markImpossibleIp(lineEdit);
    // From here on the modified flag stands for the user's own typing, which setModelData relies
    // on.
    if (lineEdit)
        lineEdit->setModified(false);
}

void GatewayEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    if (!editor || !model)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A combo closed without a choice leaves the record untouched.
        if (ComboChoice::userChose(combo))
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    }
    const int type = fieldType(index);
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    if (lineEdit && (type == FieldIpAddress || type == FieldUnivocalCode || type == FieldPassword)) {
        // What the mask could not show stays as stored unless the user typed over it, and
        // an incomplete entry (a password of fewer than five digits) or an impossible IP
        // address (marked in the field while it is typed) is not written.
        if (!lineEdit->isModified() || !lineEdit->hasAcceptableInput())
            return;
        // With a mask set, text() drops the blanks but keeps the dots, so no underscore reaches
        // the model.
        model->setData(index, lineEdit->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void GatewayEditDelegate::onIpAddressEdited()
{
    auto *lineEdit = qobject_cast<QLineEdit *>(sender());
    if (!lineEdit)
        return;
    // Marking comes before the early return below, so that an impossible address is marked too.
    markImpossibleIp(lineEdit);
    const QString text = lineEdit->text();
    QString copy = text;
    // The check normalises the copy; an invalid address, or one already in normal form, is left as
    // typed.
    if (!Utilities::GeneralUtilities::isIPAddressValid(copy, QChar(0), true) || copy == text)
        return;
    const int cursor = lineEdit->cursorPosition();
    // setText does not emit textEdited, so this slot is not entered again. It does move the
    // cursor, which is put back to where the user was typing.
    lineEdit->setText(copy);
    if (lineEdit->cursorPosition() != cursor)
        lineEdit->setCursorPosition(cursor);
    // Setting the text clears the modified flag; the change is still the user's.
    lineEdit->setModified(true);
}


} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
