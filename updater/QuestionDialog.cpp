/*
 * Builds a modal question whose exec() result is a QMessageBox button code, so callers can compare
 * it as they would a message box's answer. A click goes through onButtonClicked(), which turns the
 * button's role into that code. The check box is independent of the answer and can be read after
 * exec() returns, while the dialog object still exists.
 */
#include "updater/QuestionDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

namespace Kelvora {
namespace Updater {

QuestionDialog::QuestionDialog(const QString &title, const QString &text,
        const QString &checkBoxText, bool checked, const QPixmap &pixmap, QWidget *parent,
        Qt::WindowFlags flags)
    : QDialog(parent,
            flags | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                    | Qt::MSWindowsFixedSizeDialogHint)
    , m_label(new QLabel(this))
    , m_buttonBox(new QDialogButtonBox(this))
    , m_checkBox(new QCheckBox(this))
{
    m_label->setText(text);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Links in the text are opened by the label itself, with no linkActivated() handler here.
    m_label->setOpenExternalLinks(true);
    m_label->setContentsMargins(2, 0, 0, 0);
    m_label->setIndent(9);

    QLabel *iconLabel = new QLabel(this);
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    iconLabel->setPixmap(pixmap);

    m_checkBox->setText(checkBoxText);
    m_checkBox->setChecked(checked);

    // One slot serves both buttons; it tells them apart by role, so the translated captions play
    // no part.
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &QuestionDialog::onButtonClicked);
    m_buttonBox->addButton(tr("Yes"), QDialogButtonBox::YesRole);
    m_buttonBox->addButton(tr("No"), QDialogButtonBox::NoRole);
    // Needs m_label and m_buttonBox, which the initializer list has already created.
    applyLabelAndButtonSettings();

    QGridLayout *grid = new QGridLayout(this);
    grid->addWidget(iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_label, 0, 1);
    grid->addWidget(m_checkBox, 1, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_buttonBox, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetNoConstraint);

    // An empty title leaves the window title unset instead of overwriting it.
    if (!title.isEmpty())
        setWindowTitle(title);
    setModal(true);
}

bool QuestionDialog::isCheckBoxChecked() const
{
    return m_checkBox->checkState() == Qt::Checked;
}

void QuestionDialog::changeEvent(QEvent *event)
{
    // Applied again after a style change, so that the text interaction and centred buttons chosen
    // here hold under the new style too.
    if (event->type() == QEvent::StyleChange)
        applyLabelAndButtonSettings();
    QWidget::changeEvent(event);
}

void QuestionDialog::onButtonClicked(QAbstractButton *button)
{
    switch (m_buttonBox->buttonRole(button)) {
    case QDialogButtonBox::YesRole:
        // done() closes the dialog with this code. Escape or the title bar's close ends in
        // reject() instead, giving 0, which is neither Yes nor No.
        done(QMessageBox::Yes);
        break;
    case QDialogButtonBox::NoRole:
        done(QMessageBox::No);
        break;
    default:
        break;
    }
}

void QuestionDialog::applyLabelAndButtonSettings()
{
    // The flags replace the label's whole set, so both link flags must accompany text selection
    // for links to work by mouse and keyboard.
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
            | Qt::LinksAccessibleByKeyboard);
    m_buttonBox->setCenterButtons(true);
}

} // namespace Updater
} // namespace Kelvora
