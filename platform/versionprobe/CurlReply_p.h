#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

class QSocketNotifier;

namespace Kelvora {
namespace VersionProbe {

/*
 * An HTTP or HTTPS GET through libcurl, driven by the event loop of the reply's own thread:
 * curl's sockets are watched by socket notifiers and its timer is a QTimer of this thread,
 * so that nothing reads a server's answer but the thread that takes it. The reply holds at
 * most the read buffer size of body ahead of what the reader has taken; once that is full,
 * the transfer is paused (and curl stops reading its socket) until the reader has taken
 * some, so that however long the reader's thread is kept from running, the server waits on
 * TCP's own flow control.
 *
 * What a user's network needs comes from libcurl: the proxy of the request's scheme from
 * the environment (http_proxy, https_proxy, all_proxy, no_proxy), the user and password of
 * the URL answering an authentication challenge, TLS peers verified against the system's
 * certificates and the host name.
 *
 * It follows the request's transfer timeout, its silence limit (no byte arriving for so long,
 * of a head, a body or a proxy's answer alike, ends it as TimeoutError), and up to
 * maximumRedirectsAllowed() redirects, never from HTTPS to HTTP. It asks for an
 * unencoded body and takes what comes as it is. An answer whose head ends with an error
 * status ends the reply at once with that status's error, its body unread; so does a head
 * that frames its body in a way the reply does not read (another transfer coding than
 * chunks, an unusable Content-Length) or that is malformed. The connection is closed once
 * the reply ends, and the end never waits for a host name lookup under way (a name server
 * that does not answer holds no thread of the caller's).
 */
class CurlReply : public QNetworkReply
{
    Q_OBJECT

public:
    explicit CurlReply(const QNetworkRequest &request, QObject *parent = nullptr);
    ~CurlReply() override;

    void abort() override;
    void setReadBufferSize(qint64 size) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

    // The URL as it may be logged or shown: without user name and password.
    static QString shownUrl(const QUrl &url);

    // Bytes that curl reads from its socket at a time.
    static const long RECEIVE_BUFFER_SIZE = 64 * 1024;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    static size_t onHeaderLine(char *data, size_t size, size_t count, void *reply);
    static size_t onBody(char *data, size_t size, size_t count, void *reply);
    static int onSocket(CURL *easy, curl_socket_t socket, int what, void *reply, void *);
    static int onTimer(CURLM *multi, long milliseconds, void *reply);

    void start();
    void watch(curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    void restartSilence();
    void onSilence();
    void readMessages();
    size_t takeHeaderLine(const QByteArray &line);
    bool judgeHead();
    void refuse(NetworkError error, const QString &message);
    void deliverLater();
    void deliver();
    void resumeLater();
    void resume();
    void finishTransfer(CURLcode code);
    void complete();
    void fail(NetworkError error, const QString &message);
    void end();
    qint64 room() const;

    CURLM *m_multi = nullptr;
    CURL *m_easy = nullptr;
    curl_slist *m_requestHeaders = nullptr;
    char m_curlError[CURL_ERROR_SIZE] = {};
    QHash<curl_socket_t, Watch> m_watches;
    QTimer m_curlTimer;
    QTimer m_idle;
    bool m_inCurl = false; // inside a call into curl: its handles stay as they are
    bool m_done = false;
    bool m_paused = false;
    bool m_deliveryQueued = false;
    bool m_resumeQueued = false;

    // the head being read; a transfer reads one per interim answer, redirect and
    // authentication round, and then the answer itself
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    // the last authentication challenge, which ends the transfer unless curl answers it
    int m_lastChallenge = 0;
    QByteArray m_lastChallengeReason;
    bool m_final = false; // the answer's own head has been judged: what follows is its body
    bool m_metaDataPending = false;
    qint64 m_length = -1; // of the body, -1 when unknown
    // why a callback stopped the transfer
    bool m_refused = false;
    NetworkError m_refusalError = NoError;
    QString m_refusal;

    // the body, read ahead of the reader
    QByteArray m_body;
    qint64 m_received = 0;
};

} // namespace VersionProbe
} // namespace Kelvora
