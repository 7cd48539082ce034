#pragma once

#include <QDialog>

class QGridLayout;
class QTextEdit;
class QVBoxLayout;

namespace Kelvora {
namespace Configurator {
namespace Editors {

/*
 * The frame of every modal editor dialog: a content area, a read-only help pane, an
 * optional Add/Remove bar and the Confirm and Cancel buttons. accepted() is true only
 * after Confirm; the delegates write a dialog's result only then.
 */
class BaseEditorDialog : public QDialog
{
    Q_OBJECT

public:
    BaseEditorDialog(bool showAddRemove, QWidget *parent);

    bool accepted() const { return m_accepted; }
    QVBoxLayout *contentLayout() const { return m_contentLayout; }
    QSize sizeHint() const override;

protected:
    // For a dialog that refuses a confirmed close: it then counts as not confirmed, so
    // that a later close other than by Confirm writes nothing.
    void setAccepted(bool accepted) { m_accepted = accepted; }
    virtual void onAddClicked();
    virtual void onRemoveClicked();

protected Q_SLOTS:
    void displayHelpMessage(QString htmlMessage);

private Q_SLOTS:
    void cancel();
    void confirm();
    void add();
    void remove();

private:
    bool m_accepted;
    QGridLayout *m_mainLayout;
    QVBoxLayout *m_contentLayout;
    QTextEdit *m_helpMessage;
    int m_width;
    int m_height;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
