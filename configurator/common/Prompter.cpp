#include "configurator/common/Prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

namespace Kelvora {
namespace Configurator {

namespace {
Prompter s_defaultPrompter;
Prompter *s_prompter = nullptr;
} // namespace

const char *const Prompter::RECORD_ENVIRONMENT_VARIABLE = "SENTREL_PROMPTER_RECORD";

namespace {
QString recordFile()
{
    return QString::fromLocal8Bit(qgetenv(Prompter::RECORD_ENVIRONMENT_VARIABLE));
}
} // namespace

Prompter::~Prompter() = default;

int Prompter::ask(const Box &box)
{
    const QString record = recordFile();
    if (!record.isEmpty()) {
        QFile file(record);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QString text = box.text;
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            file.write((box.title + QLatin1Char('\t') + text + QLatin1Char('\n')).toUtf8());
        }
        return box.defaultButton;
    }
    QMessageBox messageBox(box.icon, box.title, box.text, QMessageBox::NoButton, box.parent);
    messageBox.setTextFormat(Qt::PlainText);
    messageBox.setWindowModality(Qt::WindowModal);
    QList<QPushButton *> buttons;
    for (const Button &button : box.buttons)
        buttons.append(messageBox.addButton(button.text, button.role));
    if (box.defaultButton >= 0 && box.defaultButton < buttons.size())
        messageBox.setDefaultButton(buttons.at(box.defaultButton));
    if (box.escapeButton >= 0 && box.escapeButton < buttons.size())
        messageBox.setEscapeButton(buttons.at(box.escapeButton));
    messageBox.exec();
    return int(buttons.indexOf(qobject_cast<QPushButton *>(messageBox.clickedButton())));
}

QString Prompter::getOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    if (!recordFile().isEmpty())
        return QString();
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Prompter::getSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    if (!recordFile().isEmpty())
        return QString();
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

Prompter *Prompter::instance()
{
    return s_prompter ? s_prompter : &s_defaultPrompter;
}

void Prompter::setInstance(Prompter *prompter)
{
    s_prompter = prompter;
}

void Prompter::inform(QWidget *parent, const QString &title, const QString &text,
                      QMessageBox::Icon icon)
{
    Box box;
    box.icon = icon;
    box.title = title;
    box.text = text;
    box.buttons = {{tr("OK"), QMessageBox::AcceptRole}};
    box.defaultButton = 0;
    box.escapeButton = 0;
    box.parent = parent;
    instance()->ask(box);
}

bool Prompter::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    Box box;
    box.icon = QMessageBox::Question;
    box.title = title;
    box.text = text;
    box.buttons = {{tr("Yes"), QMessageBox::YesRole},
                   {tr("No"), QMessageBox::NoRole}};
    box.defaultButton = 0;
    box.escapeButton = 1;
    box.parent = parent;
    return instance()->ask(box) == 0;
}

} // namespace Configurator
} // namespace Kelvora
