#include "HandOverMessage_p.h"

#include <QDataStream>
#include <QIODevice>

namespace Kelvora {
namespace Utilities {

const quint32 HandOverMessage::MAGIC = 0x53454e31; // "SEN1"
const int HandOverMessage::MAX_ARGUMENTS = 4096;
const int HandOverMessage::MAX_SIZE = 1024 * 1024;

namespace {

// A string in the stream: a 32-bit byte count (all ones for a null string), then UTF-16.
// Checks the count before QDataStream reads it.
HandOverMessage::Result readString(QDataStream &in, qint64 size, QString *text)
{
    if (in.device()->pos() + 4 > size)
        return HandOverMessage::Incomplete;
    quint32 bytes = 0;
    in >> bytes;
    if (bytes == 0xffffffffu) {
        *text = QString();
        return HandOverMessage::Complete;
    }
    if ((bytes & 1u) != 0 || bytes > quint32(HandOverMessage::MAX_SIZE))
        return HandOverMessage::Malformed;
    if (in.device()->pos() + qint64(bytes) > size)
        return HandOverMessage::Incomplete;
    in.device()->seek(in.device()->pos() - 4);
    in >> *text;
    return in.status() == QDataStream::Ok ? HandOverMessage::Complete : HandOverMessage::Malformed;
}

} // namespace

QByteArray HandOverMessage::encode(const QStringList &arguments, const QString &workingDirectory)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << MAGIC << arguments << workingDirectory;
    return payload;
}

HandOverMessage::Result HandOverMessage::decode(const QByteArray &data, QStringList *arguments,
                                                QString *workingDirectory)
{
    const qint64 size = data.size();
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_4);

    // The magic word is checked as soon as its first bytes are there.
    const QByteArray magic = QByteArray::fromRawData("SEN1", 4);
    if (data.left(4) != magic.left(data.size()))
        return Malformed;
    if (size < 8)
        return size > MAX_SIZE ? Malformed : Incomplete;
    quint32 magicWord = 0;
    quint32 count = 0;
    in >> magicWord >> count;
    // Every argument takes at least its 4-byte length.
    if (magicWord != MAGIC || count > quint32(MAX_ARGUMENTS) ||
        8 + 4 * qint64(count) > qint64(MAX_SIZE))
        return Malformed;

    QStringList list;
    list.reserve(int(count));
    Result result = Complete;
    for (quint32 i = 0; i < count && result == Complete; ++i) {
        QString argument;
        result = readString(in, size, &argument);
        list.append(argument);
    }
    QString folder;
    if (result == Complete)
        result = readString(in, size, &folder);
    if (result == Incomplete && size >= MAX_SIZE)
        return Malformed;
    if (result != Complete)
        return result;
    *arguments = list;
    *workingDirectory = folder;
    return Complete;
}

} // namespace Utilities
} // namespace Kelvora
