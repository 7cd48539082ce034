#pragma once

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPixmap;

namespace Kelvora {
namespace Updater {

// A Yes/No question with a check box under its text ("Don't show this message again").
class QuestionDialog : public QDialog
{
    Q_OBJECT

public:
    QuestionDialog(const QString &title, const QString &text, const QString &checkBoxText,
            bool checked, const QPixmap &pixmap, QWidget *parent = nullptr,
            Qt::WindowFlags flags = Qt::WindowFlags());

    bool isCheckBoxChecked() const;

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onButtonClicked(QAbstractButton *button);

private:
    void applyLabelAndButtonSettings();

    QLabel *m_label;
    QDialogButtonBox *m_buttonBox;
    QCheckBox *m_checkBox;
};

} // namespace Updater
} // namespace Kelvora
