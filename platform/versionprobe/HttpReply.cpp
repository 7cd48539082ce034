/*
 * Performs an HTTP/1 GET over a socket that the reply owns and hands the body to the reader
 * through QIODevice. connectTo opens a socket for each hop, onConnected writes the request, and
 * from then on pump drives readHead and readBody through the values of m_state until the answer is
 * whole or cut off. Bytes go from the socket to m_body and from there to readData, which queues
 * another pump for the room it frees. complete and fail both finish through end, which sets Done
 * before they signal. A slot may end the reply, so steps that go on after a signal check m_state
 * again.
 */
#include "HttpReply_p.h"

#include <QNetworkAccessManager>
#include <QTcpSocket>
#ifndef QT_NO_SSL
#include <QSslSocket>
#endif

#include <cstring>
#include <limits>

namespace Kelvora {
namespace VersionProbe {

namespace {

// Used by complete for a status outside 200 to 299. Codes without a case of their own fall back to
// their class: 418 gives UnknownContentError, 502 gives UnknownServerError, and a 304, being
// neither 4xx nor 5xx, gives ProtocolUnknownError.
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

// The three TLS errors are told as one, and an error without a case becomes UnknownNetworkError;
// the socket's own text still reaches the reader, because onSocketError passes it along as the
// message.
QNetworkReply::NetworkError errorOfSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyNotFoundError: return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyConnectionTimeoutError: return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

bool isSecure(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// At most 15 hex digits, so that the value stays below 2^60 and the conversion to qint64 in
// readBody cannot overflow. Signs, blanks and a 0x prefix are refused as well.
bool isHex(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 15)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// At most 18 digits, since each such number fits a qint64, whose largest value has 19 digits. An
// empty text is no number, and a sign is refused, so an accepted length is never negative.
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

} // namespace

HttpReply::HttpReply(const QNetworkRequest &request, QObject *parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so m_body alone
    // holds what the reader has not taken and room() can count on its size.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, [this]() {
        fail(TimeoutError, QStringLiteral("nothing arrived for %1 ms").arg(m_idle.interval()));
    });
    // Started from the event loop, so that whatever the connection tells reaches the
    // connections that the caller makes now.
    QMetaObject::invokeMethod(
            this,
            [this]() {
                // The caller may have aborted the reply before this queued call runs; the state is
                // then Done and no connection must be opened.
                if (m_state == Connecting && !m_socket)
                    connectTo(url());
            },
            Qt::QueuedConnection);
}

HttpReply::~HttpReply()
{
    closeSocket();
}

// Drops the unread body before ending, so a reader gets nothing more after a cancel. On a reply
// that has already ended it does nothing, and a body still waiting there stays readable.
void HttpReply::abort()
{
    if (m_state == Done)
        return;
    m_body.clear();
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void HttpReply::setReadBufferSize(qint64 size)
{
    const qint64 before = readBufferSize();
    QNetworkReply::setReadBufferSize(size);
    if (m_socket)
        m_socket->setReadBufferSize(size);
    // A size of 0 means no limit. Only a limit that was raised or lifted makes new room, and
    // without a pump here a transfer stopped by a full m_body might get no further signal from the
    // socket. Going from 0 to some limit gives no room, so nothing is queued.
    if (size == 0 || (before != 0 && size > before))
        pumpLater();
}

qint64 HttpReply::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable() + m_body.size();
}

qint64 HttpReply::readData(char *data, qint64 maxSize)
{
    // 0 tells the reader that more may come, -1 that the body is over. Since end() leaves m_body
    // alone, the reader can still take the rest after finished() and gets -1 only once it is
    // empty.
    if (m_body.isEmpty())
        return m_state == Done ? -1 : 0;
    const qint64 n = qMin<qint64>(maxSize, m_body.size());
    std::memcpy(data, m_body.constData(), size_t(n));
    m_body.remove(0, n);
    // There is room again: the socket goes on from where it stopped.
    pumpLater();
    return n;
}

// Starts one hop: the first request or a redirect. Everything kept about the previous answer is
// reset, but m_redirects is not, because it counts over the whole chain.
void HttpReply::connectTo(const QUrl &target)
{
    closeSocket();
    m_state = Connecting;
    m_status = 0;
    m_reason.clear();
    m_headers.clear();
    m_headerBytes = 0;
    m_whole = false;
    m_received = 0;
    const bool secure = isSecure(target);
    if (secure) {
#ifndef QT_NO_SSL
        if (!QSslSocket::supportsSsl()) {
            fail(ProtocolUnknownError, QStringLiteral("HTTPS is not available: no TLS library"));
            return;
        }
        auto *socket = new QSslSocket(this);
        socket->setSslConfiguration(request().sslConfiguration());
        // For HTTPS the request waits for encrypted, not for connected, which comes before the
        // handshake; until then m_state stays Connecting and pump ignores the socket's signals.
        connect(socket, &QSslSocket::encrypted, this, &HttpReply::onConnected);
        m_socket = socket;
#else
        fail(ProtocolUnknownError, QStringLiteral("HTTPS is not available"));
        return;
#endif
    } else {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QAbstractSocket::connected, this, &HttpReply::onConnected);
    }
    // The socket reads from the connection only as far as this reply may read ahead.
    m_socket->setReadBufferSize(readBufferSize());
    connect(m_socket, &QIODevice::readyRead, this, &HttpReply::pump);
    connect(m_socket, &QAbstractSocket::disconnected, this, &HttpReply::pump);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &HttpReply::onSocketError);
    // The limit also covers host lookup, connecting and the TLS handshake, as the timer is not
    // restarted before onConnected. Without a timeout it never runs, which is why the other places
    // restart it only if it is active.
    if (request().transferTimeout() > 0)
        m_idle.start(request().transferTimeout());
    const quint16 port = quint16(target.port(secure ? 443 : 80));
#ifndef QT_NO_SSL
    if (secure) {
        static_cast<QSslSocket *>(m_socket)->connectToHostEncrypted(target.host(), port);
        return;
    }
#endif
    m_socket->connectToHost(target.host(), port);
}

void HttpReply::onConnected()
{
    if (m_state != Connecting || !m_socket)
        return;
    const QUrl target = url();
    QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (target.hasQuery())
        path += '?' + target.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = target.host(QUrl::FullyEncoded).toLatin1();
    // QUrl gives an IPv6 host without brackets, but the Host header needs them: ::1 with port 8080
    // becomes [::1]:8080. A port is added only where the URL names one.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (target.port() >= 0)
        host += ':' + QByteArray::number(target.port());
    QByteArray head = "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
    const QNetworkRequest asked = request();
    for (const QByteArray &name : asked.rawHeaderList()) {
        const QByteArray lower = name.toLower();
        // These two are written by this method itself; a copy from the request would send them
        // twice, and another Connection value would contradict the close at the end of the head.
        if (lower != "host" && lower != "connection")
            head += name + ": " + asked.rawHeader(name) + "\r\n";
    }
    // The body is passed on undecoded, so a compressed one is asked for only if the caller set
    // this header.
    if (!asked.hasRawHeader("Accept-Encoding"))
        head += "Accept-Encoding: identity\r\n";
    head += "Connection: close\r\n\r\n";
    m_socket->write(head);
    m_state = ReadingStatus;
    if (m_idle.isActive())
        m_idle.start();
    // Picks up what may already wait in the socket, because a readyRead that came while Connecting
    // was ignored.
    pump();
}

// How much more body may be read ahead. With a limit of 65536 and 60000 bytes in m_body it is
// 5536; if the limit was lowered below what is already held, it is 0 rather than negative.
qint64 HttpReply::room() const
{
    const qint64 limit = readBufferSize();
    return limit > 0 ? qMax<qint64>(0, limit - m_body.size()) : std::numeric_limits<qint64>::max();
}

// Queues at most one pump however many small reads the reader makes. It goes through the event
// loop because readData may be running inside a readyRead slot that pump itself called.
void HttpReply::pumpLater()
{
    if (m_pumpQueued || m_state == Done)
        return;
    m_pumpQueued = true;
    QMetaObject::invokeMethod(this, &HttpReply::pump, Qt::QueuedConnection);
}

void HttpReply::pump()
{
    m_pumpQueued = false;
    if (!m_socket || m_state == Connecting || m_state == Done)
        return;
    qint64 moved = 0;
    bool advanced = true;
    // Each pass handles one line or one piece of body and returns false when it needs more bytes
    // or more room, or when the hop is over. moved adds up over all passes, so several chunks
    // arriving together give a single readyRead.
    while (advanced && !m_whole && m_state != Done)
        advanced = (m_state == ReadingStatus || m_state == ReadingHeaders) ? readHead()
                                                                          : readBody(&moved);
    if (m_state == Done)
        return;
    if (moved > 0) {
        if (m_idle.isActive())
            m_idle.start();
        Q_EMIT readyRead();
        if (m_state == Done)
            return; // ended by the reader
        Q_EMIT downloadProgress(m_received, m_length);
        if (m_state == Done)
            return;
    }
    if (m_whole) {
        complete();
        return;
    }
    // Once the connection is gone and every byte it brought has been looked at (a part of a
    // line that it cut off will never be one), the answer is whole only where the
    // connection's end is its end.
    const bool bodyBytesWaiting = (m_state == ReadingBody || m_state == ReadingChunk)
            && m_socket && m_socket->bytesAvailable() > 0;
    // Body bytes still in the socket mean that m_body is full, not that the answer was cut: the
    // next readData queues a pump that goes on with them. Judging the end now would lose them.
    if (m_socket && m_socket->state() == QAbstractSocket::UnconnectedState && !bodyBytesWaiting) {
        if (m_state == ReadingBody && m_length < 0)
            complete();
        else
            fail(RemoteHostClosedError,
                    QStringLiteral("the server closed the connection before the end of its answer"));
    }
}

// Takes one line without its line end, or returns false if none is complete yet or the reply has
// failed; callers tell the two apart by m_state. Only status, header and trailer lines are counted
// against MAX_HEADER, since a long body may have any number of chunk-size lines.
bool HttpReply::takeLine(QByteArray *line, bool header)
{
    if (!m_socket->canReadLine()) {
        if (m_socket->bytesAvailable() > MAX_LINE)
            fail(ProtocolFailure, QStringLiteral("a line of the server's answer is too long"));
        return false;
    }
    *line = m_socket->readLine(MAX_LINE + 2);
    if (!line->endsWith('\n')) {
        fail(ProtocolFailure, QStringLiteral("a line of the server's answer is too long"));
        return false;
    }
    if (header) {
        // Reset only in connectTo, so interim answers, the final head and the trailers of a hop
        // share one allowance, and a server cannot go on sending interim heads without end.
        m_headerBytes += int(line->size());
        if (m_headerBytes > MAX_HEADER) {
            fail(ProtocolFailure, QStringLiteral("the server's header is too long"));
            return false;
        }
    }
    line->chop(line->endsWith("\r\n") ? 2 : 1);
    return true;
}

bool HttpReply::readHead()
{
    QByteArray line;
    if (!takeLine(&line, true))
        return false;
    if (m_idle.isActive())
        m_idle.start();
    if (m_state == ReadingStatus) {
        // HTTP/1.1 200 OK
        const int space = line.indexOf(' ');
        // In "HTTP/1.1 200 OK" the first space is at 8, the code is at 9 to 11, a space must
        // follow at 12 and the reason starts at 13. "HTTP/1.1 200" alone passes too, with an empty
        // reason.
        const QByteArray code = line.mid(space + 1, 3);
        if (!line.startsWith("HTTP/1.") || space < 0 || !isDecimal(code) || code.size() != 3
                || (line.size() > space + 4 && line.at(space + 4) != ' ')) {
            fail(ProtocolFailure, QStringLiteral("the server's answer is not HTTP/1"));
            return false;
        }
        m_status = code.toInt();
        m_reason = line.mid(space + 5).trimmed();
        m_headers.clear();
        m_state = ReadingHeaders;
        return true;
    }
    if (!line.isEmpty()) {
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            fail(ProtocolFailure, QStringLiteral("a malformed header line"));
            return false;
        }
        m_headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        return true;
    }
    if (m_status < 200) { // an interim answer: the real one follows
        m_state = ReadingStatus;
        return true;
    }
    return acceptHead();
}

// Judges a complete head and returns true only if a body is to be read. False means that the reply
// has ended or that connectTo has begun the next hop, so the caller must not go on with the old
// socket.
bool HttpReply::acceptHead()
{
    m_chunked = false;
    m_length = -1;
    QByteArray location;
    for (const QPair<QByteArray, QByteArray> &header : std::as_const(m_headers)) {
        const QByteArray name = header.first.toLower();
        if (name == "transfer-encoding") {
            // Only plain chunks are read: any other coding would pass its bytes on as the body.
            if (header.second.trimmed().toLower() != "chunked" || m_chunked) {
                fail(ProtocolFailure, QStringLiteral("a transfer coding other than chunked"));
                return false;
            }
            m_chunked = true;
        } else if (name == "content-length") {
            const qint64 length = isDecimal(header.second) ? header.second.toLongLong() : -1;
            // A repeated Content-Length is accepted if it gives the same number; two different
            // ones leave the end of the body unclear.
            if (length < 0 || (m_length >= 0 && length != m_length)) {
                fail(ProtocolFailure, QStringLiteral("an unusable Content-Length"));
                return false;
            }
            m_length = length;
        } else if (name == "location") {
            location = header.second;
        }
    }
    // This also keeps a Content-Length of 0 next to chunks from ending the reply below before the
    // chunks are read.
    if (m_chunked)
        m_length = -1; // the chunks tell the length

    const bool redirect = m_status == 301 || m_status == 302 || m_status == 303
            || m_status == 307 || m_status == 308;
    if (redirect) {
        if (location.isEmpty()) {
            fail(ProtocolUnknownError, QStringLiteral("a redirect without a Location"));
            return false;
        }
        const QUrl target = url().resolved(QUrl::fromEncoded(location));
        const QString scheme = target.scheme().toLower();
        // Counted before the comparison, so with a maximum of 2 the third redirect fails, and with
        // 0 the first one does.
        if (++m_redirects > request().maximumRedirectsAllowed()) {
            fail(TooManyRedirectsError, QStringLiteral("too many redirects"));
        } else if (!target.isValid() || target.host().isEmpty()
                || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            fail(ProtocolUnknownError, QStringLiteral("a redirect to an unusable address"));
        } else if (isSecure(url()) && !isSecure(target)) {
            fail(InsecureRedirectError, QStringLiteral("a redirect from HTTPS to HTTP"));
        } else {
            setUrl(target);
            Q_EMIT redirected(target);
            if (m_state != Done)
                connectTo(target);
        }
        return false;
    }

    // the answer itself
    for (const QPair<QByteArray, QByteArray> &header : std::as_const(m_headers)) {
        const QByteArray earlier = rawHeader(header.first);
        // Headers repeated under one name are joined in the order they came: "a" and then "b" are
        // stored as "a, b".
        setRawHeader(header.first,
                earlier.isEmpty() ? header.second : earlier + ", " + header.second);
    }
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_reason);
    Q_EMIT metaDataChanged();
    if (m_state == Done)
        return false; // ended by the reader
    // These answers have no body to wait for. A 304, or an error status of length 0, still ends as
    // an error, because complete checks the status.
    if (m_status == 204 || m_status == 304 || m_length == 0) {
        complete();
        return false;
    }
    m_remaining = m_length;
    m_state = m_chunked ? ReadingChunkSize : ReadingBody;
    return true;
}

// Does one step of the body. For "5", "hello", an empty line, "0" and an empty line the states go
// ReadingChunkSize, ReadingChunk, ReadingChunkEnd, ReadingChunkSize, ReadingTrailers, and then
// m_whole is set.
bool HttpReply::readBody(qint64 *moved)
{
    QByteArray line;
    switch (m_state) {
    case ReadingBody:
    case ReadingChunk: {
        const bool counted = m_state == ReadingChunk || m_length >= 0;
        qint64 n = qMin(m_socket->bytesAvailable(), room());
        // Never reads past the counted part: what follows in the socket is the line end of the
        // chunk, which takeLine must find there. An uncounted body is limited by room() alone and
        // lasts until the connection ends.
        if (counted)
            n = qMin(n, m_remaining);
        if (n <= 0)
            return false;
        const QByteArray bytes = m_socket->read(n);
        if (bytes.isEmpty())
            return false;
        m_body += bytes;
        m_received += bytes.size();
        *moved += bytes.size();
        if (counted)
            m_remaining -= bytes.size();
        if (m_state == ReadingChunk && m_remaining == 0)
            m_state = ReadingChunkEnd;
        m_whole = m_state == ReadingBody && m_length >= 0 && m_remaining == 0;
        return !m_whole;
    }
    case ReadingChunkSize: {
        if (!takeLine(&line, false))
            return false;
        // An extension after the semicolon is ignored: "1a;x=1" gives 1a, which is 26 bytes. A
        // size of 0 marks the last chunk, and only trailers follow it.
        const int extension = line.indexOf(';');
        const QByteArray size = (extension < 0 ? line : line.left(extension)).trimmed();
        if (!isHex(size)) {
            fail(ProtocolFailure, QStringLiteral("a malformed chunk size"));
            return false;
        }
        m_remaining = size.toLongLong(nullptr, 16);
        m_state = m_remaining > 0 ? ReadingChunk : ReadingTrailers;
        return true;
    }
    case ReadingChunkEnd:
        if (!takeLine(&line, false))
            return false;
        if (!line.isEmpty()) {
            fail(ProtocolFailure, QStringLiteral("a chunk longer than its size"));
            return false;
        }
        m_state = ReadingChunkSize;
        return true;
    case ReadingTrailers:
        if (!takeLine(&line, true))
            return false;
        // Trailer lines are read and dropped; the empty line after them completes the body, and
        // pump then calls complete.
        if (line.isEmpty()) {
            m_whole = true;
            return false;
        }
        return true;
    default:
        return false;
    }
}

void HttpReply::onSocketError()
{
    if (!m_socket || m_state == Done)
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    // A close during Connecting is a plain failure, as no request has been sent. Later, pump first
    // takes what the socket still holds and then decides whether the close ends the body properly.
    if (error == QAbstractSocket::RemoteHostClosedError && m_state != Connecting) {
        pump(); // the end of an answer that the connection's end ends, or a cut one
        return;
    }
    fail(errorOfSocket(error), m_socket->errorString());
}

void HttpReply::complete()
{
    if (m_state == Done)
        return;
    // Only a success status gives the body asked for; redirects are followed before.
    if (m_status < 200 || m_status > 299) {
        // m_body is left as it is, so the reader can still read the text that came with the error
        // status.
        fail(errorOfStatus(m_status),
                QStringLiteral("Error transferring %1 - server replied: %2")
                        .arg(url().toDisplayString(), QString::fromLatin1(m_reason)));
        return;
    }
    end();
    Q_EMIT finished();
}

void HttpReply::fail(NetworkError error, const QString &message)
{
    if (m_state == Done)
        return;
    // Ending comes first: slots of the signals below then see a finished reply, and an abort()
    // from one of them returns at once instead of signalling a second time.
    end();
    setError(error, message);
    Q_EMIT errorOccurred(error);
    Q_EMIT finished();
}

void HttpReply::end()
{
    m_state = Done;
    m_idle.stop();
    closeSocket();
    setFinished(true);
}

void HttpReply::closeSocket()
{
    if (!m_socket)
        return;
    QAbstractSocket *socket = m_socket;
    // The member is cleared and the signals are disconnected before abort(), because abort() can
    // emit disconnected, which would otherwise run pump again in the middle of ending or of
    // changing to another hop.
    m_socket = nullptr;
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater(); // this may run inside one of its signals
}

} // namespace VersionProbe
} // namespace Kelvora
