#include "UserStandIn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>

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

QProgressDialog *visibleProgressDialog()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QProgressDialog *progress = qobject_cast<QProgressDialog *>(window);
        if (progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// The Escape key as the user presses it on the progress dialog. The user has the dialog in
// front first: a window manager or a click on the dialog makes it the active window. Then
// the window system hands the key to the dialog's window, where the dialog's shortcuts
// see it before any of its widgets does.
struct EscapeKey
{
    bool waiting = false; // for the dialog to become the active window
    QPointer<QProgressDialog> dialog;

    void ask()
    {
        waiting = true;
        dialog = visibleProgressDialog();
        if (dialog)
            dialog->activateWindow();
        pressWhenActive();
    }

    void pressWhenActive()
    {
        if (!waiting)
            return;
        if (!dialog || !dialog->isVisible()) {
            waiting = false;
            say("escape: no progress dialog\n");
            return;
        }
        if (QApplication::activeWindow() != dialog)
            return;
        waiting = false;
        say("escape QProgressDialog: " + dialog->labelText().simplified().toUtf8() + '\n');
        // from the event loop: QTest runs the events that the key brings, and a box among
        // them would wait for the stand-in's timer, which does not fire while it runs
        QWindow *window = dialog->windowHandle();
        QMetaObject::invokeMethod(
                window, [window]() { QTest::keyClick(window, Qt::Key_Escape); }, Qt::QueuedConnection);
    }
};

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
    auto escape = std::make_shared<EscapeKey>();
    QObject::connect(input, &QSocketNotifier::activated, timer, [input, answers, line, escape]() {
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
                escape->ask();
            else
                ++*answers;
            line->clear();
        }
    });
    QObject::connect(timer, &QTimer::timeout, timer, [answers, escape]() {
        escape->pressWhenActive();
        if (escape->waiting)
            return;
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
