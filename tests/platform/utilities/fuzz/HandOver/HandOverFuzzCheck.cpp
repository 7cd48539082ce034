// Rules of the hand-over message: decoding any prefix of the bytes is a verdict (never a
// crash nor a huge reservation); a message stays incomplete only while it may still come
// whole; a decoded message encodes to bytes that decode to the same, and the bytes as they
// arrive piece by piece give the same verdict as all at once.

#include "FuzzCheck.h"

#include "utilities/HandOverMessage_p.h"

using Kelvora::Utilities::HandOverMessage;

void checkFuzzInput(const QByteArray &input)
{
    QStringList arguments;
    QString folder;
    const HandOverMessage::Result result = HandOverMessage::decode(input, &arguments, &folder);
    if (result == HandOverMessage::Incomplete && input.size() >= HandOverMessage::MAX_SIZE)
        fuzzCheckFailed("incomplete beyond the size limit", QString::number(input.size()));

    // Arriving in pieces: every prefix before the verdict is incomplete.
    for (int size = 0; size < input.size(); size += 1 + size / 8) {
        QStringList partArguments;
        QString partFolder;
        const HandOverMessage::Result part =
                HandOverMessage::decode(input.left(size), &partArguments, &partFolder);
        if (part == HandOverMessage::Complete && result != HandOverMessage::Complete)
            fuzzCheckFailed("a prefix is complete, the whole is not", QString::number(size));
        if (part == HandOverMessage::Malformed && result != HandOverMessage::Malformed)
            fuzzCheckFailed("a prefix is malformed, the whole is not", QString::number(size));
    }

    if (result != HandOverMessage::Complete)
        return;
    if (arguments.size() > HandOverMessage::MAX_ARGUMENTS)
        fuzzCheckFailed("more arguments than allowed", QString::number(arguments.size()));
    const QByteArray encoded = HandOverMessage::encode(arguments, folder);
    QStringList again;
    QString againFolder;
    if (HandOverMessage::decode(encoded, &again, &againFolder) != HandOverMessage::Complete ||
        again != arguments || againFolder != folder)
        fuzzCheckFailed("encoded, not decoded the same", arguments.join(QLatin1Char(' ')));
}
