#pragma once

#include <QWidget>

class QPushButton;
class QTableView;

namespace Kelvora {
namespace Configurator {
namespace Editors {

// A titled property table that its title button shows and hides, used in list dialogs.
class BasePropertyEditorControl : public QWidget
{
    Q_OBJECT

public:
    static const int ROW_HEIGHT = 22;

    BasePropertyEditorControl(const QString &title, QWidget *parent);

    QTableView *table() const { return m_table; }
    QPushButton *expandButton() const { return m_expandButton; }
    void setTitle(const QString &text);
    void updateTableHeight();
    QSize sizeHint() const override;

Q_SIGNALS:
    void helpMessageChanged(QString htmlMessage);

protected:
    void showEvent(QShowEvent *event) override;
    virtual void onShowButtonClicked();

private Q_SLOTS:
    void showBtnClicked();

private:
    QTableView *m_table;
    QPushButton *m_expandButton;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
