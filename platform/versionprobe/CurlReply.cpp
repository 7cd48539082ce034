#include "CurlReply_p.h"

#include "log/Logger.h"

#include <QNetworkAccessManager>
#include <QSocketNotifier>

#include <cstring>
#include <limits>
#include <mutex>

#include <sys/ioctl.h>

namespace Kelvora {
namespace VersionProbe {

namespace {

QNetworkReply::NetworkError errorOfStatus(int status)
{
    switch (status) {
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    default:
        if (status >= 400 && status < 500)
            return QNetworkReply::UnknownContentError;
        if (status >= 500 && status < 600)
            return QNetworkReply::UnknownServerError;
        return QNetworkReply::ProtocolUnknownError;
    }
}

QNetworkReply::NetworkError errorOfCurl(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT: return QNetworkReply::ConnectionRefusedError;
    case CURLE_COULDNT_RESOLVE_HOST: return QNetworkReply::HostNotFoundError;
    case CURLE_COULDNT_RESOLVE_PROXY: return QNetworkReply::ProxyNotFoundError;
    case CURLE_OPERATION_TIMEDOUT: return QNetworkReply::TimeoutError;
    case CURLE_TOO_MANY_REDIRECTS: return QNetworkReply::TooManyRedirectsError;
    case CURLE_UNSUPPORTED_PROTOCOL: return QNetworkReply::ProtocolUnknownError;
    case CURLE_LOGIN_DENIED: return QNetworkReply::AuthenticationRequiredError;
    case CURLE_WEIRD_SERVER_REPLY: return QNetworkReply::ProtocolFailure;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QNetworkReply::RemoteHostClosedError;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return QNetworkReply::SslHandshakeFailedError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

bool isSecure(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

bool isDecimal(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Bytes that have arrived on the socket and wait to be read.
int pendingBytes(curl_socket_t socket)
{
    int pending = 0;
    return ::ioctl(socket, FIONREAD, &pending) == 0 ? pending : 0;
}

void initializeCurl()
{
    static std::once_flag once;
    std::call_once(once, []() { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlReply::CurlReply(const QNetworkRequest &request, QObject *parent)
    : QNetworkReply(parent)
    , m_curlTimer(this)
    , m_idle(this)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // The transfer's time limits hold to their values: a coarse timer of 20 s or more is
    // rounded to whole seconds and may end a limit early.
    m_curlTimer.setSingleShot(true);
    m_curlTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_curlTimer, &QTimer::timeout, this, [this]() { act(CURL_SOCKET_TIMEOUT, 0); });
    m_idle.setSingleShot(true);
    m_idle.setTimerType(Qt::PreciseTimer);
    connect(&m_idle, &QTimer::timeout, this, &CurlReply::onSilence);
    // Started from the event loop, so that whatever the transfer tells reaches the
    // connections that the caller makes now.
    QMetaObject::invokeMethod(
            this,
            [this]() {
                if (!m_done && !m_multi)
                    start();
            },
            Qt::QueuedConnection);
}

CurlReply::~CurlReply()
{
    if (!m_done)
        end();
}

QString CurlReply::shownUrl(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo).toDisplayString();
}

void CurlReply::abort()
{
    if (m_done)
        return;
    m_body.clear();
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void CurlReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    if (m_paused && room() > 0)
        resumeLater();
}

qint64 CurlReply::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable() + m_body.size();
}

qint64 CurlReply::readData(char *data, qint64 maxSize)
{
    if (m_body.isEmpty())
        return m_done ? -1 : 0;
    const qint64 n = qMin<qint64>(maxSize, m_body.size());
    std::memcpy(data, m_body.constData(), size_t(n));
    m_body.remove(0, n);
    // There is room again: the transfer goes on from where it stopped.
    if (m_paused && room() > 0)
        resumeLater();
    return n;
}

qint64 CurlReply::room() const
{
    const qint64 limit = readBufferSize();
    return limit > 0 ? qMax<qint64>(0, limit - m_body.size()) : std::numeric_limits<qint64>::max();
}

void CurlReply::start()
{
    initializeCurl();
    m_multi = curl_multi_init();
    m_easy = curl_easy_init();
    if (!m_multi || !m_easy) {
        fail(UnknownNetworkError, QStringLiteral("the HTTP library could not be set up"));
        return;
    }
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlReply::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlReply::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);

    const QNetworkRequest asked = request();
    const QUrl target = asked.url();
    CURL *easy = m_easy;
    curl_easy_setopt(easy, CURLOPT_URL, target.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curlError);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects: never from HTTPS to HTTP (checked again on every hop, see judgeHead).
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure(target) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(asked.maximumRedirectsAllowed()));
    // HTTP/1.1 only: over HTTP/2 a paused stream still takes what the server's window lets in.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // The link's user and password answer whatever challenge the server makes (Basic
    // included); a proxy's own, from its URL in the environment, likewise.
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_ANY));
    curl_easy_setopt(easy, CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The body as it comes: nothing is decoded but the chunks.
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    // A proxy's answer to CONNECT is no part of the server's.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // The connection ends with the transfer.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // Nor does the end wait for a host name lookup under way: curl leaves the lookup's
    // thread to finish by itself, and that thread frees what it holds once the lookup
    // returns. Otherwise removing the transfer (end()) waits until the lookup returns,
    // which for a name server that never answers is as long as the system's resolver
    // takes, and a cancel, the silence of transferTimeout and any deadline would all wait
    // for it.
    if (curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L) != CURLE_OK) {
        static std::once_flag told;
        std::call_once(told, []() {
            Log::Logger(1) << "Kelvora::VersionProbe::CurlReply"
                           << ": this libcurl cannot leave a name lookup behind; an ended "
                              "transfer waits for its lookup";
        });
    }
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_SIZE);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlReply::onHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlReply::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    bool encodingAsked = false;
    for (const QByteArray &name : asked.rawHeaderList()) {
        const QByteArray lower = name.toLower();
        if (lower == "host" || lower == "connection")
            continue;
        if (lower == "user-agent") {
            curl_easy_setopt(easy, CURLOPT_USERAGENT, asked.rawHeader(name).constData());
            continue;
        }
        encodingAsked = encodingAsked || lower == "accept-encoding";
        m_requestHeaders = curl_slist_append(m_requestHeaders,
                QByteArray(name + ": " + asked.rawHeader(name)).constData());
    }
    if (!encodingAsked)
        m_requestHeaders = curl_slist_append(m_requestHeaders, "Accept-Encoding: identity");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_requestHeaders);

    if (asked.transferTimeout() > 0) {
        m_idle.setInterval(asked.transferTimeout());
        m_idle.start();
    }
    m_inCurl = true;
    const CURLMcode added = curl_multi_add_handle(m_multi, m_easy);
    m_inCurl = false;
    if (added != CURLM_OK)
        fail(UnknownNetworkError, QString::fromUtf8(curl_multi_strerror(added)));
    // curl asks for its timer now; the transfer starts when it runs out.
}

// ---- curl's callbacks: they only note and queue; nothing here ends the transfer ---------

int CurlReply::onSocket(CURL *, curl_socket_t socket, int what, void *reply, void *)
{
    static_cast<CurlReply *>(reply)->watch(socket, what);
    return 0;
}

int CurlReply::onTimer(CURLM *, long milliseconds, void *reply)
{
    auto *self = static_cast<CurlReply *>(reply);
    if (milliseconds < 0)
        self->m_curlTimer.stop();
    else
        self->m_curlTimer.start(int(qMin<long>(milliseconds, std::numeric_limits<int>::max())));
    return 0;
}

size_t CurlReply::onHeaderLine(char *data, size_t size, size_t count, void *reply)
{
    return static_cast<CurlReply *>(reply)->takeHeaderLine(QByteArray(data, qsizetype(size * count)));
}

size_t CurlReply::onBody(char *data, size_t size, size_t count, void *reply)
{
    auto *self = static_cast<CurlReply *>(reply);
    const size_t n = size * count;
    if (self->m_done || self->m_refused)
        return 0;
    if (!self->m_final) {
        // The body of an answer that curl gives as it stands without a success head: an
        // authentication challenge that the link could not answer. Never read.
        self->refuse(errorOfStatus(self->m_lastChallenge),
                QStringLiteral("the server replied %1 %2")
                        .arg(self->m_lastChallenge)
                        .arg(QString::fromLatin1(self->m_lastChallengeReason)));
        return 0;
    }
    if (self->room() <= 0) {
        self->m_paused = true; // curl keeps this piece and reads no more
        return CURL_WRITEFUNC_PAUSE;
    }
    self->m_body.append(data, qsizetype(n));
    self->m_received += qint64(n);
    self->restartSilence();
    self->deliverLater();
    return n;
}

void CurlReply::watch(curl_socket_t socket, int what)
{
    if (what == CURL_POLL_REMOVE) {
        const Watch gone = m_watches.take(socket);
        for (QSocketNotifier *notifier : {gone.read, gone.write}) {
            if (notifier) {
                notifier->setEnabled(false);
                notifier->deleteLater(); // this may run inside its own signal
            }
        }
        return;
    }
    Watch &watched = m_watches[socket];
    const bool reading = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool writing = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (reading && !watched.read) {
        watched.read = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
        connect(watched.read, &QSocketNotifier::activated, this,
                [this, socket]() { act(socket, CURL_CSELECT_IN); });
    }
    if (writing && !watched.write) {
        watched.write = new QSocketNotifier(qintptr(socket), QSocketNotifier::Write, this);
        connect(watched.write, &QSocketNotifier::activated, this,
                [this, socket]() { act(socket, CURL_CSELECT_OUT); });
    }
    if (watched.read)
        watched.read->setEnabled(reading);
    if (watched.write)
        watched.write->setEnabled(writing);
}

size_t CurlReply::takeHeaderLine(const QByteArray &line)
{
    if (m_done || m_refused)
        return 0;
    restartSilence();
    if (m_final)
        return size_t(line.size()); // the trailers of chunks
    QByteArray text = line;
    if (text.endsWith('\n'))
        text.chop(text.endsWith("\r\n") ? 2 : 1);
    if (m_status == 0) {
        // HTTP/1.1 200 OK
        const int space = text.indexOf(' ');
        const QByteArray code = text.mid(space + 1, 3);
        if (!text.startsWith("HTTP/") || space < 0 || !isDecimal(code) || code.size() != 3
                || (text.size() > space + 4 && text.at(space + 4) != ' ')) {
            refuse(ProtocolFailure, QStringLiteral("the server's answer is not HTTP/1"));
            return 0;
        }
        m_status = code.toInt();
        m_reason = text.mid(space + 5).trimmed();
        m_headers.clear();
        return size_t(line.size());
    }
    if (!text.isEmpty()) {
        const int colon = text.indexOf(':');
        if (colon <= 0) {
            refuse(ProtocolFailure, QStringLiteral("a malformed header line"));
            return 0;
        }
        m_headers.append({text.left(colon).trimmed(), text.mid(colon + 1).trimmed()});
        return size_t(line.size());
    }
    return judgeHead() ? size_t(line.size()) : 0;
}

bool CurlReply::judgeHead()
{
    const int status = m_status;
    QByteArray location;
    for (const QPair<QByteArray, QByteArray> &header : std::as_const(m_headers)) {
        if (header.first.compare("location", Qt::CaseInsensitive) == 0)
            location = header.second;
    }
    if (status < 200) { // an interim answer: the real one follows
        m_status = 0;
        return true;
    }
    if (isRedirect(status) && !location.isEmpty()) {
        // curl follows it; whether it may, is told here.
        char *effective = nullptr;
        curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &effective);
        const QUrl current = effective ? QUrl::fromEncoded(QByteArray(effective)) : url();
        const QUrl next = current.resolved(QUrl::fromEncoded(location));
        const QString scheme = next.scheme().toLower();
        long redirects = 0;
        curl_easy_getinfo(m_easy, CURLINFO_REDIRECT_COUNT, &redirects);
        if (redirects >= request().maximumRedirectsAllowed()) {
            refuse(TooManyRedirectsError, QStringLiteral("too many redirects"));
            return false;
        }
        if (!next.isValid() || next.host().isEmpty()
                || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            refuse(ProtocolUnknownError, QStringLiteral("a redirect to an unusable address"));
            return false;
        }
        if (isSecure(current) && !isSecure(next)) {
            refuse(InsecureRedirectError, QStringLiteral("a redirect from HTTPS to HTTP"));
            return false;
        }
        setUrl(next);
        m_status = 0;
        return true;
    }
    if (status == 401 || status == 407) {
        // curl answers the challenge with the link's (or the proxy's) credentials where it
        // has some, and the next head follows; else its body reaches onBody, which ends
        // the transfer, or the transfer ends without one.
        m_status = 0;
        m_lastChallenge = status;
        m_lastChallengeReason = m_reason;
        return true;
    }
    if (status < 200 || status > 299) {
        // An error's body is never read: the transfer ends with its head.
        refuse(errorOfStatus(status),
                QStringLiteral("Error transferring %1 - server replied: %2 %3")
                        .arg(shownUrl(url()))
                        .arg(status)
                        .arg(QString::fromLatin1(m_reason)));
        return false;
    }

    // the answer itself
    bool chunked = false;
    qint64 length = -1;
    for (const QPair<QByteArray, QByteArray> &header : std::as_const(m_headers)) {
        const QByteArray name = header.first.toLower();
        if (name == "transfer-encoding") {
            // Only plain chunks are read: any other coding would pass its bytes on as the body.
            if (header.second.trimmed().toLower() != "chunked" || chunked) {
                refuse(ProtocolFailure, QStringLiteral("a transfer coding other than chunked"));
                return false;
            }
            chunked = true;
        } else if (name == "content-length") {
            const qint64 value = isDecimal(header.second) ? header.second.toLongLong() : -1;
            if (value < 0 || (length >= 0 && value != length)) {
                refuse(ProtocolFailure, QStringLiteral("an unusable Content-Length"));
                return false;
            }
            length = value;
        }
    }
    m_length = chunked ? -1 : length; // the chunks tell the length
    m_final = true;
    m_metaDataPending = true;
    deliverLater();
    return true;
}

void CurlReply::refuse(NetworkError error, const QString &message)
{
    if (m_refused)
        return;
    m_refused = true;
    m_refusalError = error;
    m_refusal = message;
}

// ---- on this thread's event loop -------------------------------------------------------

void CurlReply::act(curl_socket_t socket, int events)
{
    if (m_done || !m_multi)
        return;
    // Every byte that arrives restarts the silence, whatever it is part of: a line of a head
    // (curl hands over whole lines only), a proxy's answer, a piece of a TLS record. A
    // socket that is readable with nothing to read has been closed.
    if ((events & CURL_CSELECT_IN) && pendingBytes(socket) > 0)
        restartSilence();
    int running = 0;
    m_inCurl = true;
    curl_multi_socket_action(m_multi, socket, events, &running);
    m_inCurl = false;
    readMessages();
}

void CurlReply::restartSilence()
{
    if (m_idle.interval() > 0)
        m_idle.start();
}

void CurlReply::onSilence()
{
    // Bytes that came while this thread was kept from running are no silence: their socket's
    // notifier runs next. (A paused transfer reads nothing, whatever waits.)
    for (auto watched = m_watches.cbegin(); watched != m_watches.cend(); ++watched) {
        if (watched->read && watched->read->isEnabled() && pendingBytes(watched.key()) > 0) {
            m_idle.start();
            return;
        }
    }
    fail(TimeoutError,
            QStringLiteral("nothing arrived for %1 ms: the silence limit ended the transfer")
                    .arg(m_idle.interval()));
}

void CurlReply::readMessages()
{
    while (!m_done && m_multi) {
        int left = 0;
        CURLMsg *message = curl_multi_info_read(m_multi, &left);
        if (!message)
            return;
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy)
            finishTransfer(message->data.result);
    }
}

void CurlReply::finishTransfer(CURLcode code)
{
    if (m_refused) {
        fail(m_refusalError, m_refusal);
        return;
    }
    if (code == CURLE_OK) {
        if (m_final) {
            complete();
        } else if (m_lastChallenge != 0) {
            fail(errorOfStatus(m_lastChallenge),
                    QStringLiteral("the server replied %1 %2")
                            .arg(m_lastChallenge)
                            .arg(QString::fromLatin1(m_lastChallengeReason)));
        } else {
            fail(ProtocolFailure, QStringLiteral("the server's answer ended inside its head"));
        }
        return;
    }
    if (code == CURLE_OUT_OF_MEMORY && !m_final) {
        // What curl tells of a line of the head that passes its bound: the line it gathers
        // may not reach CURL_MAX_HTTP_HEADER bytes, its end included.
        fail(ProtocolFailure,
                QStringLiteral("a header line too long: the HTTP library reads lines of at most "
                               "%1 bytes, the line's end included")
                        .arg(CURL_MAX_HTTP_HEADER - 1));
        return;
    }
    const QString reason = m_curlError[0] ? QString::fromUtf8(m_curlError)
                                          : QString::fromUtf8(curl_easy_strerror(code));
    fail(errorOfCurl(code), reason);
}

void CurlReply::deliverLater()
{
    if (m_deliveryQueued || m_done)
        return;
    m_deliveryQueued = true;
    QMetaObject::invokeMethod(this, &CurlReply::deliver, Qt::QueuedConnection);
}

void CurlReply::deliver()
{
    m_deliveryQueued = false;
    if (m_done)
        return;
    if (m_metaDataPending) {
        m_metaDataPending = false;
        for (const QPair<QByteArray, QByteArray> &header : std::as_const(m_headers)) {
            const QByteArray earlier = rawHeader(header.first);
            setRawHeader(header.first,
                    earlier.isEmpty() ? header.second : earlier + ", " + header.second);
        }
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_reason);
        Q_EMIT metaDataChanged();
        if (m_done)
            return; // ended by the reader
    }
    if (m_body.isEmpty())
        return;
    Q_EMIT readyRead();
    if (m_done)
        return;
    Q_EMIT downloadProgress(m_received, m_length);
}

void CurlReply::resumeLater()
{
    if (m_resumeQueued || m_done)
        return;
    m_resumeQueued = true;
    QMetaObject::invokeMethod(this, &CurlReply::resume, Qt::QueuedConnection);
}

void CurlReply::resume()
{
    m_resumeQueued = false;
    if (m_done || !m_paused || room() <= 0)
        return;
    m_paused = false;
    restartSilence();
    // curl hands over what it kept at once, then reads its socket again.
    m_inCurl = true;
    curl_easy_pause(m_easy, CURLPAUSE_CONT);
    m_inCurl = false;
    readMessages();
}

void CurlReply::complete()
{
    if (m_done)
        return;
    // what came last reaches the reader before the end
    if (m_deliveryQueued || m_metaDataPending)
        deliver();
    if (m_done)
        return;
    end();
    Q_EMIT finished();
}

void CurlReply::fail(NetworkError error, const QString &message)
{
    if (m_done)
        return;
    if (m_inCurl) {
        // curl's handles change only once curl has returned
        QMetaObject::invokeMethod(
                this, [this, error, message]() { fail(error, message); }, Qt::QueuedConnection);
        return;
    }
    end();
    setError(error, message);
    Q_EMIT errorOccurred(error);
    Q_EMIT finished();
}

void CurlReply::end()
{
    m_done = true;
    m_idle.stop();
    if (m_multi && m_easy) {
        m_inCurl = true;
        curl_multi_remove_handle(m_multi, m_easy); // closes the connection
        m_inCurl = false;
    }
    if (m_easy)
        curl_easy_cleanup(m_easy);
    if (m_multi)
        curl_multi_cleanup(m_multi);
    m_easy = nullptr;
    m_multi = nullptr;
    curl_slist_free_all(m_requestHeaders);
    m_requestHeaders = nullptr;
    m_curlTimer.stop();
    for (const Watch &watched : std::as_const(m_watches)) {
        for (QSocketNotifier *notifier : {watched.read, watched.write}) {
            if (notifier) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
        }
    }
    m_watches.clear();
    setFinished(true);
}

} // namespace VersionProbe
} // namespace Kelvora
