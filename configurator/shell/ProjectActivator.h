#pragma once

#include "utilities/ToolExecuteInfo.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>

namespace Kelvora {
namespace Configurator {

/*
 * Makes a written working copy the active configuration that the gadget loads.
 *
 * The active file is never missing and never half written: the working copy is copied
 * to a temporary name in the active folder and renamed over the active file. The copy
 * counts only when the active file then reads back with the project's id and version.
 *
 * Where the process may write the active folder, it does so itself. Otherwise every step
 * (create the folder, copy, rename) runs through the first privilege tool found, each as
 * one program with an argument list: no shell ever parses a path, except where a tool
 * takes only a command text (gksu, kdesu, su), whose every word is then quoted for the
 * root shell that reads it. A password asked for su goes only to su's standard input.
 *
 * The active file is made readable by every user (the gadget runs unprivileged).
 */
class ProjectActivator
{
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Configurator::ProjectActivator)

public:
    enum ToolKind { PolicyKit, Gksu, Kdesu, Su };

    struct PrivilegeTool
    {
        ToolKind kind;
        QString program; // absolute path; the tool counts as present when this file exists
    };

    static const QString POLICYKIT;         // "pkexec"
    static const QString GKSU;              // "gksu"
    static const QString KDESU;             // "kdesu"
    static const QString SU;                // "su"
    static const QString TOOLS_FOLDER_PATH; // "/usr/bin/"

    // Answers the su password question: the password, or empty when cancelled.
    using PasswordProvider = std::function<QString()>;
    // Whether the process may create and replace files in a folder (that may not exist yet).
    using WritableCheck = std::function<bool(const QString &folder)>;

    ProjectActivator(const QString &workingCopy, const QString &activeFile);

    // Copies the working copy over the active file and checks it; true on success.
    bool activate(const QUuid &id, int version);

    // The steps of the privileged copy, in order, for these two paths.
    QList<Utilities::ToolExecuteInfo> privilegedSteps() const;
    // Whether the last activate() ran a privilege tool.
    bool usedPrivilegeTool() const { return m_usedPrivilegeTool; }

    // The temporary name in the active folder that the copy is renamed from.
    static QString temporaryName(const QString &activeFile);
    // Quotes a word for a POSIX shell: it stays one word, with nothing expanded.
    static QString shellQuoted(const QString &word);
    static QString shellCommand(const Utilities::ToolExecuteInfo &step);

    // The tools tried, in order (pkexec, gksu, kdesu in /usr/bin, then /bin/su).
    static QList<PrivilegeTool> privilegeTools();
    // Test seams (an empty value restores the default): the tool list, the password
    // question and the writability of the active folder.
    static void setPrivilegeTools(const QList<PrivilegeTool> &tools);
    static void setPasswordProvider(const PasswordProvider &provider);
    static void setWritableCheck(const WritableCheck &check);
    static bool isFolderWritable(const QString &folder);

private:
    bool copyDirectly();
    bool copyWithPrivileges();
    bool readsBack(const QUuid &id, int version) const;
    QStringList toolArguments(const PrivilegeTool &tool, const Utilities::ToolExecuteInfo &step,
                              int index) const;
    static bool run(const QString &program, const QStringList &arguments,
                    const QByteArray &input, const QString &failure);

    QString m_workingCopy;
    QString m_activeFile;
    bool m_usedPrivilegeTool = false;
};

} // namespace Configurator
} // namespace Kelvora
