#pragma once

#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Utilities {

/*
 * A tool to run: its program path and its arguments. The arguments are kept exactly as
 * given; a caller that means to hand commandString() to a shell passes arguments that
 * are already made safe for it (GeneralUtilities::toWhitespacesEscapedPath, quoted).
 */
class ToolExecuteInfo
{
public:
    ToolExecuteInfo() = default;
    ToolExecuteInfo(const QString &program, const QStringList &arguments);

    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }

    // The program followed, when withArguments is true, by each argument, separated by
    // single blanks: one command text for a shell.
    QString commandString(bool withArguments) const;

    bool operator==(const ToolExecuteInfo &other) const;

private:
    QString m_program;
    QStringList m_arguments;
};

} // namespace Utilities
} // namespace Kelvora
