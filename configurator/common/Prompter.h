#pragma once

#include <QList>
#include <QMessageBox>
#include <QCoreApplication>
#include <QString>

class QWidget;

namespace Kelvora {
namespace Configurator {

/*
 * Every message box and file dialog of the configurator goes through the current
 * prompter, so that tests can answer them. The default one shows real Qt dialogs; a
 * test installs its own with setInstance().
 *
 * Message texts are always shown as plain text: descriptions typed into a project must
 * never be read as rich text.
 *
 * For tests that run the whole program: when the environment variable named by
 * RECORD_ENVIRONMENT_VARIABLE holds a file path, the default prompter shows nothing;
 * it appends one line per box to that file ("title<TAB>text") and answers with the
 * box's default button, and file dialogs answer with no file.
 */
class Prompter
{
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Configurator::Prompter)

public:
    struct Button
    {
        QString text;
        QMessageBox::ButtonRole role;
    };

    struct Box
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QList<Button> buttons;
        int defaultButton = -1; // index into buttons, -1 for none
        int escapeButton = -1;  // index into buttons, -1: the box closes only by a button
        QWidget *parent = nullptr;
    };

    static const char *const RECORD_ENVIRONMENT_VARIABLE; // "SENTREL_PROMPTER_RECORD"

    virtual ~Prompter();

    // The index of the button that closed the box; -1 when it closed another way.
    virtual int ask(const Box &box);
    // folder: where the dialog opens; a save dialog's may end with the file name it
    // proposes. The real dialogs open in the nearest folder that exists.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption,
                                    const QString &folder, const QString &filter);
    // The real dialog adds the filter's suffix to a name typed without one, and asks
    // before it replaces a file of the name it gives back.
    virtual QString getSaveFileName(QWidget *parent, const QString &caption,
                                    const QString &folder, const QString &filter);

    // The suffix (without the dot) of a filter that names exactly one, as "*.sxprj" or
    // "Projects (*.sxprj)"; empty for any other filter.
    static QString defaultSuffix(const QString &filter);

    static Prompter *instance();
    // Installs a prompter (not owned); null restores the real dialogs.
    static void setInstance(Prompter *prompter);

    // An information box with the single button "OK".
    static void inform(QWidget *parent, const QString &title, const QString &text,
                       QMessageBox::Icon icon = QMessageBox::Information);
    // A question with "Yes" (the default) and "No": true only for "Yes".
    static bool askYesNo(QWidget *parent, const QString &title, const QString &text);

private:
    // "Yes" and "No", Escape answering "No".
    static Box yesNoBox(QWidget *parent, const QString &title, const QString &text,
                        QMessageBox::Icon icon, int defaultButton);
};

} // namespace Configurator
} // namespace Kelvora
