#pragma once

// Test support: answers the updater's modal dialogs (and its progress dialog) from a timer,
// following a script, and records every dialog it saw.

#include "updater/QuestionDialog.h"
#include "updater/UpdateManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace TestSupport {

class DialogAnswerer
{
public:
    struct Seen
    {
        QString kind; // Information, Warning, Critical, Question, QuestionDialog, FileDialog, Progress
        QString text;
        QString title;
        bool hasParent = false;
    };

    struct Step
    {
        QString kind;
        std::function<void(QWidget *)> action;
    };

    DialogAnswerer()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this]() { poll(); });
        m_timer.start();
    }

    void add(const QString &kind, std::function<void(QWidget *)> action)
    {
        m_steps.append({kind, std::move(action)});
    }

    QList<Seen> seen() const { return m_seen; }
    QStringList kinds() const
    {
        QStringList result;
        for (const Seen &s : m_seen)
            result.append(s.kind);
        return result;
    }
    int stepsLeft() const { return m_steps.size(); }

    static std::function<void(QWidget *)> click(const QString &text)
    {
        return [text](QWidget *widget) {
            const QList<QAbstractButton *> buttons = widget->findChildren<QAbstractButton *>();
            for (QAbstractButton *button : buttons) {
                if (button->text().remove(QLatin1Char('&')) == text && button->isVisible()) {
                    button->click();
                    return;
                }
            }
            QFAIL(qPrintable(QStringLiteral("no button ") + text));
        };
    }
    static std::function<void(QWidget *)> tickAndClick(const QString &text)
    {
        return [text](QWidget *widget) {
            widget->findChild<QCheckBox *>()->setChecked(true);
            click(text)(widget);
        };
    }
    static std::function<void(QWidget *)> key(Qt::Key key)
    {
        return [key](QWidget *widget) { QTest::keyClick(widget, key); };
    }
    static std::function<void(QWidget *)> closeWindow()
    {
        return [](QWidget *widget) { widget->close(); };
    }
    static std::function<void(QWidget *)> chooseFolder(const QString &folder)
    {
        return [folder](QWidget *widget) {
            QFileDialog *dialog = qobject_cast<QFileDialog *>(widget);
            dialog->setDirectory(folder);
            static_cast<QDialog *>(dialog)->accept();
        };
    }
    static std::function<void(QWidget *)> cancelFolder(const QString &visit = QString())
    {
        return [visit](QWidget *widget) {
            QFileDialog *dialog = qobject_cast<QFileDialog *>(widget);
            if (!visit.isEmpty())
                dialog->setDirectory(visit);
            dialog->reject();
        };
    }
    // The key as the window system hands it to the widget's window, where the shortcuts see
    // it before any widget does; then the window passed as meanwhile, if any, is deleted.
    // Sent from the event loop, not from within the answer: QTest runs the events that the
    // key brings, and a box among them would wait there for an answer from this timer,
    // which does not fire while its answer runs.
    static void keyToWindow(QWidget *widget, Qt::Key key, std::unique_ptr<QWidget> meanwhile = {})
    {
        QWindow *window = widget->windowHandle();
        QWidget *kept = meanwhile.release();
        QMetaObject::invokeMethod(window, [window, key, kept]() {
            QTest::keyClick(window, key);
            delete kept;
        }, Qt::QueuedConnection);
    }
    // The ways the user ends the progress dialog: "Cancel" (its button), "close" (its title
    // bar), "Escape" with the dialog the active window (given it by a window manager or a
    // click), and "Escape elsewhere": the key handed to the dialog's window while the dialog
    // is not the active window (here another window is), as on an X session without a
    // window manager, where the key goes to the window under the pointer and no window
    // becomes active.
    static std::function<void(QWidget *)> cancelProgress(const QString &how)
    {
        if (how == QLatin1String("close"))
            return closeWindow();
        if (how == QLatin1String("Escape"))
            return [](QWidget *widget) {
                widget->activateWindow();
                QTRY_COMPARE(QApplication::activeWindow(), widget);
                keyToWindow(widget, Qt::Key_Escape);
            };
        if (how == QLatin1String("Escape elsewhere"))
            return [](QWidget *widget) {
                auto other = std::make_unique<QWidget>(); // kept active until the key is in
                other->show();
                other->activateWindow();
                QTRY_COMPARE(QApplication::activeWindow(), other.get());
                keyToWindow(widget, Qt::Key_Escape, std::move(other));
            };
        return click(QStringLiteral("Cancel")); // what the user does: canceled() follows
    }

    static QString kindOf(QWidget *widget)
    {
        using Kelvora::Updater::UpdateManager;
        if (qobject_cast<Kelvora::Updater::QuestionDialog *>(widget))
            return QStringLiteral("QuestionDialog");
        if (qobject_cast<QFileDialog *>(widget))
            return QStringLiteral("FileDialog");
        if (QMessageBox *box = qobject_cast<QMessageBox *>(widget)) {
            const QImage picture = box->iconPixmap().toImage();
            for (QMessageBox::Icon icon : {QMessageBox::Warning, QMessageBox::Critical}) {
                if (picture == UpdateManager::icon(icon).toImage())
                    return icon == QMessageBox::Warning ? QStringLiteral("Warning")
                                                        : QStringLiteral("Critical");
            }
            if (picture == UpdateManager::icon(QMessageBox::Information).toImage())
                return box->buttons().size() == 2 ? QStringLiteral("Question")
                                                  : QStringLiteral("Information");
            return QStringLiteral("MessageBox");
        }
        return QString::fromLatin1(widget->metaObject()->className());
    }

    static QString textOf(QWidget *widget)
    {
        if (QMessageBox *box = qobject_cast<QMessageBox *>(widget))
            return box->text();
        if (QProgressDialog *progress = qobject_cast<QProgressDialog *>(widget))
            return progress->labelText();
        const QList<QLabel *> labels = widget->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (!label->text().isEmpty())
                return label->text();
        }
        return QString();
    }

private:
    void handle(QWidget *widget, const QString &kind)
    {
        widget->setProperty("answered", true);
        m_seen.append({kind, textOf(widget), widget->windowTitle(), widget->parentWidget() != nullptr});
        if (m_steps.isEmpty() || m_steps.first().kind != kind) {
            m_seen.last().kind += QStringLiteral(" (unexpected)");
            // never leave a test hanging on a dialog
            if (QDialog *dialog = qobject_cast<QDialog *>(widget))
                dialog->reject();
            return;
        }
        const Step step = m_steps.takeFirst();
        step.action(widget);
    }

    void poll()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (modal->isVisible() && !modal->property("answered").toBool()
                    && !qobject_cast<QProgressDialog *>(modal)) {
                handle(modal, kindOf(modal));
                return;
            }
        }
        if (m_steps.isEmpty() || !m_steps.first().kind.startsWith(QLatin1String("Progress")))
            return;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            QProgressDialog *progress = qobject_cast<QProgressDialog *>(window);
            if (progress && progress->isVisible() && !progress->property("answered").toBool()
                    && m_steps.first().kind
                            == QStringLiteral("Progress ") + progress->labelText()) {
                handle(progress, m_steps.first().kind);
                return;
            }
        }
    }

    QTimer m_timer;
    QList<Step> m_steps;
    QList<Seen> m_seen;
};

} // namespace TestSupport
