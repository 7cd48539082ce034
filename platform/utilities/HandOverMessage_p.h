#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Utilities {

/*
 * The message a later start sends to the running instance: a magic word, the argument
 * list and the working folder, in a QDataStream of version Qt 6.4. Anyone of the same
 * user can connect to the socket, so the reader checks the magic word and bounds every
 * count and the whole size before it reserves anything.
 */
class HandOverMessage
{
public:
    enum Result { Complete, Incomplete, Malformed };

    static const quint32 MAGIC;
    // More arguments than a command line can hold make no start request.
    static const int MAX_ARGUMENTS;
    // The size beyond which a message still incomplete is refused.
    static const int MAX_SIZE;

    static QByteArray encode(const QStringList &arguments, const QString &workingDirectory);

    // Reads a message from the start of data. Incomplete while data is only the start of
    // a message that may still arrive in full; the outputs are then untouched.
    static Result decode(const QByteArray &data, QStringList *arguments, QString *workingDirectory);
};

} // namespace Utilities
} // namespace Kelvora
