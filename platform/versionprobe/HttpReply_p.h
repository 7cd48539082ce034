#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QTimer>
#include <QUrl>

class QAbstractSocket;

namespace Kelvora {
namespace VersionProbe {

/*
 * An HTTP/1.1 GET (or HTTPS) whose socket lives on the thread of the reply itself, so that
 * nothing reads a server's answer but the thread that takes it: the reply and its socket
 * each hold at most the read buffer size ahead of what the reader has taken, and beyond
 * that the server waits on TCP's own flow control, however long the reader's thread is
 * kept from running.
 * Qt Network's own HTTP replies read on a thread of their own, without bound, while the
 * reader's thread is starved, and over HTTP/2 they take whatever the server sends.
 *
 * It follows the request's transfer timeout (no byte for so long ends it as
 * TimeoutError) and up to maximumRedirectsAllowed() redirects, never from HTTPS to HTTP.
 * It asks for an unencoded body and takes what comes as it is. The body of an error status
 * is read like any other, and the reply ends with the status's error. The connection is
 * closed once the reply ends.
 */
class HttpReply : public QNetworkReply
{
    Q_OBJECT

public:
    explicit HttpReply(const QNetworkRequest &request, QObject *parent = nullptr);
    ~HttpReply() override;

    void abort() override;
    void setReadBufferSize(qint64 size) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

    // The largest status line, header line or chunk-size line, and all header lines of
    // one answer together.
    static const int MAX_LINE = 8 * 1024;
    static const int MAX_HEADER = 64 * 1024;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    enum State {
        Connecting,
        ReadingStatus,
        ReadingHeaders,
        ReadingBody,
        ReadingChunkSize,
        ReadingChunk,
        ReadingChunkEnd,
        ReadingTrailers,
        Done
    };

    void connectTo(const QUrl &url);
    void onConnected();
    void pump();
    void pumpLater();
    bool readHead();
    bool readBody(qint64 *moved);
    bool takeLine(QByteArray *line, bool header);
    bool acceptHead();
    void onSocketError();
    void complete();
    void fail(NetworkError error, const QString &message);
    void end();
    void closeSocket();
    qint64 room() const;

    QAbstractSocket *m_socket = nullptr;
    QTimer m_idle;
    State m_state = Connecting;
    int m_redirects = 0;
    bool m_pumpQueued = false;

    // the answer being read
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    int m_headerBytes = 0;
    bool m_chunked = false;
    qint64 m_length = -1; // of the body, -1 when the connection's end ends it
    qint64 m_remaining = 0; // of the body or of the current chunk
    bool m_whole = false; // every byte of the body has been read

    // the body, read ahead of the reader
    QByteArray m_body;
    qint64 m_received = 0;
};

} // namespace VersionProbe
} // namespace Kelvora
