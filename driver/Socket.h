#pragma once

#include "driver/PhysicalLayer.h"
#include "driver/RepeatedWarning.h"

#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QHostAddress;
class QSocketNotifier;
class QTcpSocket;
QT_END_NAMESPACE

namespace Kelvora {
namespace QuorinDriver {

/*
 * The TCP transport of a gateway connection.
 *
 * Received bytes are cut into frames at "##"; text that is not yet a whole frame waits
 * in the receive buffer, which is bounded so that a peer that never ends its frame
 * cannot exhaust memory. Bytes that begin no frame (a line end, a blank or any other byte
 * a gateway leaves between its frames) are no part of the frame after them: it begins at
 * its "*".
 *
 * Every write empties what waits of what the peer had sent before it: the text of a frame
 * begun and a run of text being dropped for its length, read yet or not. Frames that were
 * whole before the write are still delivered (and told apart by
 * isReceivedBeforeLastWrite()); what the peer sends after the write is read afresh, so
 * that nothing left over from before is glued to the answer. After a write that dropped
 * such a text, what comes up to the next "##" without a "*" of its own is that text's
 * rest, and no frame.
 *
 * A peer that streams faster than its frames can be handled never holds the thread:
 * one pass of the event loop handles at most MAX_BYTES_PER_PASS bytes or
 * MAX_FRAMES_PER_PASS frames and leaves the rest to the next pass, and at most
 * MAX_BUFFERED_BYTES unread bytes wait in the socket (the peer is held back by TCP).
 */
class Socket : public PhysicalLayer
{
    Q_OBJECT

public:
    // Longest frame accepted, and so the most text that may wait for its "##".
    static const int MAX_FRAME_LENGTH;
    // Bounds of one pass of the event loop over received bytes.
    static const int MAX_BYTES_PER_PASS;
    static const int MAX_FRAMES_PER_PASS;
    // Most received bytes that wait unread in the socket.
    static const int MAX_BUFFERED_BYTES;

    // What cutFrames() left out.
    struct CutStatistics
    {
        int overlongFrames = 0;            // frames longer than MAX_FRAME_LENGTH
        qsizetype unendedCharacters = 0;   // text dropped that had no frame end in reach
    };

    // Where cutFrames() found the frames: places in the buffer's text as it was with the
    // new bytes appended (NUL bytes dropped), for each frame's first character and for the
    // text left over, and where the frame that the text left over begins would start.
    struct CutPositions
    {
        QList<qsizetype> frameStarts;
        qsizetype restStart = 0;
        qsizetype restFrameStart = 0;
    };

    // Where the frame in text[from, to) begins: at its "*" (the last of a run of them),
    // so that whatever came before it is no part of it; at from when it has none.
    static qsizetype frameStart(const QString &text, qsizetype from, qsizetype to);

    /*
     * The stream splitter: appends received bytes to buffer (a NUL byte is dropped) and
     * moves every whole frame off its front into frames. A frame is the text up to the
     * first "##" without what comes before its frameStart(). Text that cannot become a frame
     * of at most MAX_FRAME_LENGTH characters is dropped; *isDiscarding then tells that
     * the stream is inside such a text up to its next "##". Any split of a stream into
     * calls gives the same frames.
     */
    static CutStatistics cutFrames(const char *bytes, qint64 count, QString *buffer,
                                   bool *isDiscarding, QStringList *frames,
                                   CutPositions *positions = nullptr);

    Socket(const QString &host, quint16 port, QuorinEnums::ConnectionType connectionType,
           QObject *parent);
    ~Socket() override;

    QAbstractSocket::SocketState state() const override;
    bool isBusy() const override;
    bool isConnected() const override;
    void openConnection() override;
    bool sendMessage(const Message &message) override;
    void closeConnection() override;

    void logMessage(const QString &text, bool received, Message::Priority priority);

    bool isReceivedBeforeLastWrite() const override;

private Q_SLOTS:
    void onConnected();
    void onDisconnected();
    void onReadyRead();
    void onError(QAbstractSocket::SocketError error);

private:
    bool startConnectAttempt(const QHostAddress &address);
    void onConnectAttemptDone();
    void cancelConnectAttempt();
    // Handles received bytes: within the bounds of one pass, or, once the peer has ended
    // the connection, every byte it sent.
    void readPass(bool whole = false);
    void scheduleReadPass();
    QString peerText() const;
    // Bytes the peer had delivered so far, read or still waiting in a buffer.
    qint64 receivedBytes() const;
    // Empties what waits of the text read so far.
    void dropWaitingText();
    // The same at a write, or at the place of one in the stream.
    void dropTextBeforeWrite();

    QTcpSocket *m_socket;
    QString m_host;
    quint16 m_port;
    QString m_receiveBuffer;
    bool m_isConnected;
    bool m_isBusy;
    // Changes whenever the connection is closed or opened again, so that frames cut
    // from one TCP connection are never delivered after it has been replaced.
    quint64 m_generation;
    // Set after an overlong text was dropped: everything up to the next "##" belongs to
    // it and is dropped too.
    bool m_isDiscarding;
    // Set while a pass over bytes left unread is due.
    bool m_isReadPassScheduled;
    // A connection attempt to a numeric address made here rather than by QTcpSocket,
    // which would start a new attempt of its own whenever the peer resets the connection
    // before it has noticed it: -1 when none runs.
    int m_connectingDescriptor;
    QSocketNotifier *m_connectNotifier;
    // Places in the byte stream of the current connection: the bytes read from it, where
    // the frame that the text waiting in the receive buffer begins starts (frameStart()),
    // how many bytes the peer had delivered when the latest frame was written, and where
    // the frame being delivered began. A frame whose own first byte had come before a
    // write cannot answer it, however many reads and passes it takes to read it whole;
    // bytes before it that begin no frame do not count.
    qint64 m_bytesRead;
    qint64 m_bufferStart;
    qint64 m_receivedAtLastWrite;
    qint64 m_deliveredFrameStart;
    bool m_isDelivering;
    // Places in the stream, in order, up to which the peer had sent when a frame was
    // written while some of that was still unread: on reaching one, what waits is
    // dropped, as it was at the write for what had been read.
    QList<qint64> m_pendingCuts;
    // Set once a write dropped text: up to the next frame end, what has no "*" of its own
    // is that text's rest.
    bool m_dropsRestOfText;
    // Set while the connection is closed or replaced on the owner's request: what the
    // peer still sent is not handled any more.
    bool m_isClosingOnRequest;
    // The warnings a peer can cause at every pass; written at most once an interval, so
    // that no peer can flood the log. Last, so that what they still hold is written while
    // the rest of the transport is there.
    RepeatedWarning m_overlongFramesWarning;
    RepeatedWarning m_unendedTextWarning;
    RepeatedWarning m_begunFrameWarning;
};

} // namespace QuorinDriver
} // namespace Kelvora
