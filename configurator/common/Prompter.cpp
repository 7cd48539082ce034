#include "configurator/common/Prompter.h"

#include "utilities/KeyboardHandBack.h"
#include "utilities/Localization/PathDirection.h"
#include "utilities/PathProvider.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>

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

// Qt's dialog opens in the folder of a start that is no folder, with the start's last name
// in its name field. An open dialog starts in an existing folder (on the file, when the
// start is one); a save dialog keeps the name it proposes, in the nearest existing folder
// of its own. No folder is made for either.
QString openStart(const QString &start)
{
    if (start.isEmpty() || QFileInfo(start).isFile())
        return start;
    return Utilities::PathProvider::nearestExistingFolder(start);
}

QString saveStart(const QString &start)
{
    const QFileInfo file(start);
    if (start.isEmpty() || file.isDir())
        return start;
    return QDir(Utilities::PathProvider::nearestExistingFolder(file.absolutePath())).filePath(file.fileName());
}

// Runs a box or a file dialog; once it has closed, the window it was opened from has the
// keyboard again (without a window manager nothing else gives it back).
int execHandingBack(QDialog *dialog, QWidget *parent)
{
    const Utilities::KeyboardHandBack handBack(parent ? parent : QApplication::activeWindow());
    return dialog->exec();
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
    // Each line reads in its own direction, one that starts with a path too.
    QMessageBox messageBox(box.icon, box.title,
                           Utilities::Localization::PathDirection::linesInDirection(box.text),
                           QMessageBox::NoButton, box.parent);
    messageBox.setTextFormat(Qt::PlainText);
    messageBox.setWindowModality(Qt::WindowModal);
    QList<QPushButton *> buttons;
    for (const Button &button : box.buttons)
        buttons.append(messageBox.addButton(button.text, button.role));
    if (box.defaultButton >= 0 && box.defaultButton < buttons.size())
        messageBox.setDefaultButton(buttons.at(box.defaultButton));
    if (box.escapeButton >= 0 && box.escapeButton < buttons.size())
        messageBox.setEscapeButton(buttons.at(box.escapeButton));
    execHandingBack(&messageBox, box.parent);
    return int(buttons.indexOf(qobject_cast<QPushButton *>(messageBox.clickedButton())));
}

QString Prompter::getOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    if (!recordFile().isEmpty())
        return QString();
    // As QFileDialog::getOpenFileName() shows it, with its paths left to right in a
    // right-to-left language too.
    QFileDialog dialog(parent, caption, openStart(folder), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Utilities::Localization::PathDirection::showPathsLeftToRight(&dialog);
    if (execHandingBack(&dialog, parent) != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString Prompter::defaultSuffix(const QString &filter)
{
    QString patterns = filter.section(QStringLiteral(";;"), 0, 0).trimmed();
    static const QRegularExpression named(QStringLiteral("^[^(]*\\(([^)]*)\\)$"));
    const QRegularExpressionMatch inParentheses = named.match(patterns);
    if (inParentheses.hasMatch())
        patterns = inParentheses.captured(1);
    const QStringList list = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QRegularExpression oneSuffix(QStringLiteral("^\\*\\.([^*?.\\[\\]]+)$"));
    const QRegularExpressionMatch suffix = list.size() == 1 ? oneSuffix.match(list.first()) : QRegularExpressionMatch();
    return suffix.hasMatch() ? suffix.captured(1) : QString();
}

QString Prompter::getSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    if (!recordFile().isEmpty())
        return QString();
    // A name typed without a suffix gets the one the filter names, so that the file is
    // listed where it is looked for. The dialog adds it only after a desktop's own dialog
    // has closed, so the question about replacing a file is asked here, about the name
    // that is written; "No" goes back to the dialog.
    QFileDialog dialog(parent, caption, saveStart(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix(filter));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    Utilities::Localization::PathDirection::showPathsLeftToRight(&dialog);
    for (;;) {
        if (execHandingBack(&dialog, parent) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString fileName = dialog.selectedFiles().constFirst();
        const QFileInfo file(fileName);
        if (!file.exists())
            return fileName;
        const Box box = yesNoBox(parent, caption, tr("%1 already exists.\nDo you want to replace it?")
                                         .arg(Utilities::Localization::PathDirection::isolated(file.fileName())),
                                 QMessageBox::Warning, 1);
        if (ask(box) == 0)
            return fileName;
        dialog.selectFile(fileName);
    }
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

Prompter::Box Prompter::yesNoBox(QWidget *parent, const QString &title, const QString &text,
                                QMessageBox::Icon icon, int defaultButton)
{
    Box box;
    box.icon = icon;
    box.title = title;
    box.text = text;
    box.buttons = {{tr("Yes"), QMessageBox::YesRole},
                   {tr("No"), QMessageBox::NoRole}};
    box.defaultButton = defaultButton;
    box.escapeButton = 1;
    box.parent = parent;
    return box;
}

bool Prompter::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    return instance()->ask(yesNoBox(parent, title, text, QMessageBox::Question, 0)) == 0;
}

} // namespace Configurator
} // namespace Kelvora
