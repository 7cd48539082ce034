#include "UserStandIn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// A box by its text, any other dialog by its title.
QString textOf(QWidget *dialog)
{
    const QMessageBox *box = qobject_cast<QMessageBox *>(dialog);
    return box ? box->text() : dialog->windowTitle();
}

QAbstractButton *buttonNamed(QWidget *dialog, const QString &text)
{
    const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

void report(QWidget *dialog)
{
    say("dialog " + QByteArray(dialog->metaObject()->className()) + ": "
            + textOf(dialog).simplified().toUtf8() + '\n');
}

// The Escape key as the user presses it on the progress dialog: to the widget that has the
// focus there, which hands it on to the dialog.
void pressEscape()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QProgressDialog *progress = qobject_cast<QProgressDialog *>(window);
        if (!progress || !progress->isVisible())
            continue;
        say("escape QProgressDialog: " + progress->labelText().simplified().toUtf8() + '\n');
        const QPointer<QWidget> target = progress->focusWidget() ? progress->focusWidget() : progress;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        if (target)
            QCoreApplication::sendEvent(target, &release);
        return;
    }
    say("escape: no progress dialog\n");
}

} // namespace

QObject *UserStandIn::create(const QString &key, const QString &parameters)
{
    Q_UNUSED(parameters);
    if (key.compare(QLatin1String(KEY), Qt::CaseInsensitive) != 0)
        return nullptr;
    auto *timer = new QTimer();
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, timer);
    auto answers = std::make_shared<int>(0); // lines read: boxes that may be closed
    auto line = std::make_shared<QByteArray>();
    QObject::connect(input, &QSocketNotifier::activated, timer, [input, answers, line]() {
        char buffer[256];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            input->setEnabled(false);
            return;
        }
        for (ssize_t i = 0; i < length; ++i) {
            if (buffer[i] != '\n') {
                line->append(buffer[i]);
                continue;
            }
            if (*line == "escape")
                pressEscape();
            else
                ++*answers;
            line->clear();
        }
    });
    QObject::connect(timer, &QTimer::timeout, timer, [answers]() {
        QWidget *dialog = QApplication::activeModalWidget();
        // the progress dialog waits for the program, not for the user
        if (!dialog || !dialog->isVisible() || qobject_cast<QProgressDialog *>(dialog))
            return;
        if (!dialog->property("reported").toBool()) {
            dialog->setProperty("reported", true);
            report(dialog);
        }
        if (QFileDialog *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser->setDirectory(qEnvironmentVariable(FOLDER_ENVIRONMENT_VARIABLE));
            static_cast<QDialog *>(chooser)->accept(); // QFileDialog::accept() is protected
            return;
        }
        if (QAbstractButton *yes = buttonNamed(dialog, QStringLiteral("Yes"))) {
            yes->click();
            return;
        }
        if (*answers == 0)
            return;
        const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (button->isVisible()) {
                --*answers;
                button->click();
                return;
            }
        }
    });
    timer->start(20);
    return timer;
}
