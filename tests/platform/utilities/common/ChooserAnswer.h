#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

// While it lives, answers the first file chooser (Qt's own) that shows, as a user would:
// notes the folder the chooser shows and what its name field holds, types the name given
// and presses Return when the chooser's Open or Save key takes that name; otherwise (the
// file is not where the chooser looks) it closes the chooser.
class ChooserAnswer
{
public:
    explicit ChooserAnswer(const QString &typed)
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, typed]() {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!chooser || !chooser->isVisible())
                return;
            m_poll.stop();
            m_shown = true;
            m_folder = chooser->directory().absolutePath();
            auto *edit = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!edit) {
                chooser->reject();
                return;
            }
            m_name = edit->text();
            edit->setText(typed);
            const auto *box = chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            const QPushButton *key = box ? box->button(chooser->acceptMode() == QFileDialog::AcceptSave
                                                               ? QDialogButtonBox::Save
                                                               : QDialogButtonBox::Open)
                                         : nullptr;
            m_keyEnabled = key && key->isEnabled();
            if (m_keyEnabled)
                QTest::keyClick(edit, Qt::Key_Return);
            if (chooser->isVisible())
                chooser->reject();
        });
        m_poll.start();
    }
    ChooserAnswer(const ChooserAnswer &) = delete;
    ChooserAnswer &operator=(const ChooserAnswer &) = delete;

    bool shown() const { return m_shown; }
    // The folder the chooser showed, and what its name field held when it showed.
    QString folder() const { return m_folder; }
    QString name() const { return m_name; }
    // Whether its Open or Save key took the name typed.
    bool keyEnabled() const { return m_keyEnabled; }

private:
    QTimer m_poll;
    bool m_shown = false;
    QString m_folder;
    QString m_name;
    bool m_keyEnabled = false;
};
