/*
 * Holds a program with its arguments and compares or prints the pair.
 */
#include "ToolExecuteInfo.h"

namespace Kelvora {
namespace Utilities {

ToolExecuteInfo::ToolExecuteInfo(const QString &program, const QStringList &arguments)
    : m_program(program), m_arguments(arguments)
{
}

QString ToolExecuteInfo::commandString(bool withArguments) const
{
    QString command = m_program;
    if (withArguments) {
        // Nothing is quoted here, so "tool" with the single argument "a b" gives "tool a b", the
        // same text as with two arguments.
        for (const QString &argument : m_arguments)
            command += QLatin1Char(' ') + argument;
    }
    return command;
}

bool ToolExecuteInfo::operator==(const ToolExecuteInfo &other) const
{
    return m_program == other.m_program && m_arguments == other.m_arguments;
}

} // namespace Utilities
} // namespace Kelvora
