// Rules of what reads the gateway's byte stream. The input is one byte of flags (bit 0:
// a monitor connection rather than a command connection, bit 1: the connection has a
// password), one byte giving the number n of read lengths (n mod 16), n bytes of read
// lengths (each 1 to 256), then the stream. The splitter gives the same frames and the
// same rest however the stream is cut into reads (the lengths are used in turn); every
// frame ends at its first "##" and is at most MAX_FRAME_LENGTH characters long; at most
// MAX_FRAME_LENGTH characters wait for a frame end. The frames then go to a connection
// that is opening: it stays in a known state, is authenticated at most once and only
// after two acknowledgements, and survives anything.

#include "FuzzCheck.h"

#include "driver/Error.h"
#include "driver/Message.h"
#include "driver/Protocol.h"
#include "driver/Socket.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Kelvora::QuorinDriver;

namespace {

struct Cut
{
    QStringList frames;
    QString rest;
    bool discarding = false;
};

Cut cutWhole(const QByteArray &stream)
{
    Cut cut;
    Socket::cutFrames(stream.constData(), stream.size(), &cut.rest, &cut.discarding, &cut.frames);
    return cut;
}

Cut cutInReads(const QByteArray &stream, const QList<int> &lengths)
{
    Cut cut;
    qsizetype at = 0;
    for (int i = 0; at < stream.size(); ++i) {
        const qsizetype length = qMin<qsizetype>(lengths.at(i % lengths.size()), stream.size() - at);
        Socket::cutFrames(stream.constData() + at, length, &cut.rest, &cut.discarding, &cut.frames);
        at += length;
    }
    return cut;
}

void checkSplitter(const QByteArray &stream, const QList<int> &lengths, Cut *whole)
{
    *whole = cutWhole(stream);
    if (!lengths.isEmpty()) {
        const Cut inReads = cutInReads(stream, lengths);
        if (inReads.frames != whole->frames)
            fuzzCheckFailed("same frames for any reads", QString::fromLatin1(stream.toHex()));
        if (inReads.rest != whole->rest || inReads.discarding != whole->discarding)
            fuzzCheckFailed("same rest for any reads", QString::fromLatin1(stream.toHex()));
    }
    for (const QString &frame : qAsConst(whole->frames)) {
        if (!frame.endsWith(QLatin1String("##")) || frame.indexOf(QLatin1String("##")) != frame.size() - 2)
            fuzzCheckFailed("frame ends at its first frame end", frame);
        if (frame.size() > Socket::MAX_FRAME_LENGTH)
            fuzzCheckFailed("frame length bound", frame.left(64));
        if (frame.contains(QChar(0)))
            fuzzCheckFailed("no NUL in a frame", frame.left(64));
    }
    if (whole->rest.size() > Socket::MAX_FRAME_LENGTH)
        fuzzCheckFailed("buffer bound", whole->rest.left(64));
}

void checkHandshake(const QStringList &frames, bool isMonitor, bool hasPassword)
{
    const QuorinEnums::ConnectionType type =
            isMonitor ? QuorinEnums::ConnectionTypeMonitor : QuorinEnums::ConnectionTypeAction;
    auto *protocol = new Protocol(type);
    // Nothing listens there, and the event loop never runs during the check: the
    // connection stays opening, and only the frames below move it.
    protocol->setTcpConnection(QStringLiteral("127.0.0.1"), 9, type,
                               hasPassword ? QStringLiteral("12345") : QString());
    int authenticated = 0;
    QObject::connect(protocol, &Protocol::authenticated, protocol, [&authenticated] { ++authenticated; });
    protocol->openConnection(false, false);
    protocol->sendMessage(Message(QStringLiteral("*1*1*21##")));
    int acknowledgements = 0;
    for (const QString &frame : frames) {
        if (Message(frame).messageType() == QuorinEnums::MessageAck)
            ++acknowledgements;
        QMetaObject::invokeMethod(protocol, "onMessageReceived", Qt::DirectConnection,
                                  Q_ARG(QString, frame));
        const int status = int(protocol->status());
        if (status < QuorinEnums::StatusClosed || status > QuorinEnums::StatusTimeoutAfterError)
            fuzzCheckFailed("known state", frame);
        if (authenticated > 1)
            fuzzCheckFailed("authenticated once", frame);
        if (authenticated == 1 && acknowledgements < 2)
            fuzzCheckFailed("authenticated after two acknowledgements", frame);
    }
    protocol->closeConnection();
    delete protocol;
    QCoreApplication::sendPostedEvents();
}

} // namespace

void checkFuzzInput(const QByteArray &input)
{
    static int argc = 1;
    static char name[] = "fuzz_stream";
    static char *argv[] = { name, nullptr };
    static QCoreApplication *application =
            QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(application);
    if (input.size() < 2)
        return;
    const quint8 flags = quint8(input.at(0));
    const int count = quint8(input.at(1)) % 16;
    if (input.size() < 2 + count)
        return;
    QList<int> lengths;
    for (int i = 0; i < count; ++i)
        lengths.append(int(quint8(input.at(2 + i))) + 1);
    const QByteArray stream = input.mid(2 + count);
    Cut whole;
    checkSplitter(stream, lengths, &whole);
    checkHandshake(whole.frames, flags & 1, flags & 2);
}
