#include "UserStandIn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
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

void report(QWidget *dialog)
{
    const QByteArray line = "dialog " + QByteArray(dialog->metaObject()->className()) + ": "
            + textOf(dialog).simplified().toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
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
    QObject::connect(input, &QSocketNotifier::activated, timer, [input, answers]() {
        char buffer[256];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            input->setEnabled(false);
            return;
        }
        for (ssize_t i = 0; i < length; ++i)
            *answers += buffer[i] == '\n' ? 1 : 0;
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
