/*
 * Builds the common frame of the editor dialogs in one grid and records how the user left it.
 * Derived dialogs put their widgets into contentLayout(), send help texts to displayHelpMessage()
 * and override the two click hooks when they ask for the tool bar. Confirm and Cancel both set
 * m_accepted and then close the dialog, so whoever opened it can read the outcome afterwards.
 */
#include "configurator/tables/BaseEditorDialog.h"

#include "utilities/InitSettings.h"
#include "utilities/KeyboardHandBack.h"
#include "utilities/WidgetUtilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using Kelvora::Utilities::InitSettings;

namespace Kelvora {
namespace Configurator {
namespace Editors {

BaseEditorDialog::BaseEditorDialog(bool showAddRemove, QWidget *parent)
    : QDialog(parent), m_accepted(false), m_mainLayout(nullptr), m_contentLayout(nullptr),
      m_helpMessage(nullptr), m_width(300), m_height(420)
{
    // The dialog is shown rather than run in its own event loop, so this modality is what blocks
    // the other windows while it is open.
    setWindowModality(Qt::ApplicationModal);
    // The view shows the editor rather than running it: it gives the keyboard back itself.
    Utilities::KeyboardHandBack::whileShown(this);
    setMinimumSize(m_width, m_height);
    setAccessibleName(tr("Editor"));

    m_mainLayout = new QGridLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(5);

    m_contentLayout = new QVBoxLayout();
    m_contentLayout->setContentsMargins(5, 5, 5, 0);
    m_mainLayout->addLayout(m_contentLayout, 0, 0);

    // The icon is read before the flags change and set again afterwards, so that the window keeps
    // it. Changing flags can hide a widget, which does no harm here because the dialog is not
    // shown yet.
    const QIcon icon = windowIcon();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(icon);

    m_helpMessage = new QTextEdit(this);
    m_helpMessage->setObjectName(QStringLiteral("helpMessage"));
    m_helpMessage->setAccessibleName(tr("Help"));
    m_helpMessage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A longer text scrolls inside the pane instead of taking height from the content area.
    m_helpMessage->setMaximumHeight(70);
    m_helpMessage->setReadOnly(true);
    auto *helpLayout = new QVBoxLayout();
    helpLayout->setContentsMargins(5, 0, 5, 0);
    helpLayout->addWidget(m_helpMessage, 0, Qt::AlignBottom);
    m_mainLayout->addLayout(helpLayout, 1, 0, Qt::AlignBottom);

    // The next free grid row. With the tool bar, the bar takes row 2, the separator 3 and the
    // buttons 4; without it, the separator takes 2 and the buttons 3.
    int row = 2;
    if (showAddRemove) {
        auto *toolBar = new QToolBar(this);
        toolBar->setObjectName(QStringLiteral("toolBar"));
        toolBar->setMovable(false);
        auto *addButton = new QToolButton(toolBar);
        addButton->setToolTip(tr("Add"));
        addButton->setAccessibleName(tr("Add"));
        addButton->setIcon(QIcon(QStringLiteral(":/Images/add.png")));
        addButton->setIconSize(QSize(16, 16));
        auto *removeButton = new QToolButton(toolBar);
        removeButton->setToolTip(tr("Remove"));
        removeButton->setAccessibleName(tr("Remove"));
        removeButton->setIcon(QIcon(QStringLiteral(":/Images/delete.png")));
        removeButton->setIconSize(QSize(16, 16));
        toolBar->addWidget(addButton);
        toolBar->addWidget(removeButton);
        connect(addButton, &QToolButton::clicked, this, &BaseEditorDialog::add);
        connect(removeButton, &QToolButton::clicked, this, &BaseEditorDialog::remove);
        auto *toolLayout = new QHBoxLayout();
        toolLayout->setContentsMargins(5, 0, 5, 0);
        toolLayout->addWidget(toolBar);
        m_mainLayout->addLayout(toolLayout, row++, 0);
    }

    auto *separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("separator"));
    m_mainLayout->addWidget(separator, row++, 0);

    auto *buttonLayout = new QHBoxLayout();
    buttonLayout->setContentsMargins(5, 10, 5, 10);
    buttonLayout->addStretch(100);
    auto *confirmButton = new QPushButton(tr("Confirm"), this);
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    confirmButton->setObjectName(QStringLiteral("confirmButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttonLayout->addWidget(confirmButton);
    buttonLayout->addWidget(cancelButton);
    connect(confirmButton, &QPushButton::clicked, this, &BaseEditorDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &BaseEditorDialog::cancel);
    m_mainLayout->addLayout(buttonLayout, row, 0);

    // The # selectors match the object names set above, so a renamed widget loses its style. The
    // InitSettings colours go inside rgba( ), so each must be a list of colour components. The
    // background stays light down to 0.82 of the height, about 344 of 420 pixels, and then fades
    // to the dark colour.
    setStyleSheet(QStringLiteral(" #separator { background: rgb( 221,101, 47 ); max-height: 3; }  QDialog { background: qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ")
                  + InitSettings::lightGradientColor() + QStringLiteral("), stop: 0.82 rgba( ")
                  + InitSettings::lightGradientColor() + QStringLiteral(" ), stop: 1 rgba( ")
                  + InitSettings::darkGradientColor()
                  + QStringLiteral(")); }  #toolBar{ background: transparent; }  #helpMessage { border: 1px solid rgba( ")
                  + InitSettings::borderColor() + QStringLiteral("); } "));
}

// Equals the minimum size set in the constructor and does not ask the layout. The two members are
// private, so a dialog that wants another preferred size overrides this method.
QSize BaseEditorDialog::sizeHint() const
{
    return QSize(m_width, m_height);
}

// Does nothing by default, so a dialog without the tool bar need not override it; one with the bar
// must, or its Add button has no effect.
void BaseEditorDialog::onAddClicked()
{
}

void BaseEditorDialog::onRemoveClicked()
{
}

// Replaces the previous message. The text is read as HTML, so a literal < or & in it has to be
// escaped by the sender.
void BaseEditorDialog::displayHelpMessage(QString htmlMessage)
{
    Utilities::WidgetUtilities::changeTextEditTextDirection(m_helpMessage);
    m_helpMessage->setHtml(htmlMessage);
}

void BaseEditorDialog::cancel()
{
    // Resets the flag in case an earlier Confirm left it set. Escape and the title bar's close
    // button do not pass through here and leave the flag as it is.
    m_accepted = false;
    close();
}

void BaseEditorDialog::confirm()
{
    // Set before close(), because close() runs closeEvent() at once and an override there may read
    // accepted() or take it back with setAccepted(false).
    m_accepted = true;
    close();
}

// The virtual hook is called at click time, when the derived dialog is fully built, although the
// connection is made in this class's constructor.
void BaseEditorDialog::add()
{
    onAddClicked();
}

void BaseEditorDialog::remove()
{
    onRemoveClicked();
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
