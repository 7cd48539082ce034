/*
 * Plays the gateway over real local sockets, so that a client can be tested against good and bad
 * behaviour. onNewConnection() greets, onReadyRead() cuts the input into frames, and handleFrame()
 * steps each connection through opening, password and commands. The setters only store modes that
 * these methods read as events arrive, so a mode has to be set before the event it is meant for.
 * Records in m_connections outlive their sockets, which lets the counts and recorded frames cover
 * ended connections.
 */
#include "FakeGateway.h"

#include "ClosedPort.h"

#include "driver/Encrypter.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

const QString FakeGateway::COMMAND = QStringLiteral("*99*0##");
const QString FakeGateway::MONITOR = QStringLiteral("*99*1##");
const QByteArray FakeGateway::SPLIT = QByteArrayLiteral("<split>");
const int FakeGateway::SPLIT_PAUSE = 100;

namespace {

// m_loginReply starts out with the same bytes as ACK but is set on its own in the header.
const QByteArray ACK("*#*1##");
const QByteArray NACK("*#*0##");

} // namespace

// The first lot runs from "*1*1*10##" to "*1*1*72##", which makes the first ACK the 64th frame.
// The second lot repeats the numbers 10 to 29 with a 0 in place of the 1, and the closing ACK is
// the 85th frame.
QByteArray FakeGateway::doubledBeyondReadPass()
{
    QByteArray bytes;
    for (int i = 0; i < 63; ++i)
        bytes += "*1*1*" + QByteArray::number(10 + i) + "##";
    bytes += ACK;
    for (int i = 0; i < 20; ++i)
        bytes += "*1*0*" + QByteArray::number(10 + i) + "##";
    return bytes + ACK;
}

// The clock starts before the server listens, so connection and session times count from a point
// ahead of the first connection.
FakeGateway::FakeGateway(QObject *parent) : QObject(parent)
{
    m_clock.start();
    connect(&m_server, &QTcpServer::newConnection, this, &FakeGateway::onNewConnection);
    listen();
}

// onNewConnection() took the sockets from the server, so those still in a record have to be
// deleted here.
FakeGateway::~FakeGateway()
{
    for (Connection &connection : m_connections) {
        if (connection.socket) {
            // Cut the signals first: abort() must not call back into an object that is being
            // destroyed.
            connection.socket->disconnect(this);
            connection.socket->abort();
            delete connection.socket;
        }
    }
}

// m_port is 0 the first time, which lets the system choose. The chosen number is kept, so a later
// call comes back on the port that clients already know.
void FakeGateway::listen()
{
    if (!m_server.listen(QHostAddress::LocalHost, m_port))
        qFatal("fake gateway cannot listen: %s", qPrintable(m_server.errorString()));
    m_port = m_server.serverPort();
}

quint16 FakeGateway::port() const
{
    return m_port;
}

void FakeGateway::setAnswers(const QString &command, const QStringList &answers)
{
    m_answers.insert(command, answers);
}

// The port is handed over between the server and m_closedPort, and each has to let go before the
// other can bind. A call that changes nothing returns early, because listening on a server that
// already listens fails and would end the program.
void FakeGateway::setRefusing(bool refusing)
{
    if (refusing == m_refusing)
        return;
    m_refusing = refusing;
    if (refusing) {
        m_server.close();
        m_closedPort = std::make_unique<ClosedPort>(m_port);
        if (!m_closedPort->isValid())
            qFatal("fake gateway cannot hold its port %u", unsigned(m_port));
    } else {
        m_closedPort.reset();
        listen();
    }
}

// One signal may stand for several waiting connections, hence the loop. Each gets a record and a
// time even if a fault ends it at once, so connectionCount() and connectionTimes() include it.
void FakeGateway::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Without a parent the socket no longer belongs to m_server, and the gateway has to delete
        // it.
        socket->setParent(nullptr);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        Connection connection;
        connection.socket = socket;
        m_connections.append(connection);
        m_connectionTimes.append(m_clock.elapsed());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // This fault and HandshakeSilent look at neither the type nor the count of setFaultType().
        if (m_handshakeFault == HandshakeResetOnAccept) {
            socket->disconnect(this);
            // The local connection was copied into the list, so changes from here on go through
            // last().
            m_connections.last().socket = nullptr;
            resetConnection(socket);
            continue;
        }
        // greeted stays false, which is how resume() knows that the greeting is still owed.
        if (m_handshakeFault == HandshakeSilent)
            continue;
        m_connections.last().greeted = true;
        // A negative count means no limit. With a count of 2, the first two connections are turned
        // away and the third is greeted as usual.
        if (m_handshakeFault == HandshakeBusy && m_handshakeFaultsLeft != 0) {
            // The type is not known yet: the count alone tells which connections meet it.
            if (m_handshakeFaultsLeft > 0)
                --m_handshakeFaultsLeft;
            socket->disconnect(this);
            m_connections.last().socket = nullptr;
            socket->write(suffixed(NACK, WrittenGreeting));
            socket->flush();
            socket->disconnectFromHost();
            socket->deleteLater();
            continue;
        }
        // The greeting does not decide what follows: handleFrame() takes an opening frame after a
        // NACK or after silence too.
        switch (m_greeting) {
        case GreetingAck:
            socket->write(suffixed(ACK, WrittenGreeting));
            break;
        case GreetingNack:
            socket->write(suffixed(NACK, WrittenGreeting));
            break;
        case GreetingSilent:
            break;
        case GreetingDoubled:
            socket->write(suffixed(ACK + ACK, WrittenGreeting));
            break;
        }
    }
}

// The pointer holds only until m_connections grows. A null socket matches the first record whose
// socket is gone, so callers whose pointer may have been cleared check the record's socket as
// well.
FakeGateway::Connection *FakeGateway::find(QTcpSocket *socket)
{
    for (Connection &connection : m_connections) {
        if (connection.socket == socket)
            return &connection;
    }
    return nullptr;
}

// TCP keeps no frame borders, so the rest of an unfinished frame waits in the buffer.
// "*99*0##*1*1" gives the frame "*99*0##" and leaves "*1*1" for the next read. Each frame is
// recorded before it is handled, even one that is then ignored or refused.
void FakeGateway::onReadyRead(QTcpSocket *socket)
{
    Connection *connection = find(socket);
    if (!connection)
        return;
    connection->buffer += QString::fromLatin1(socket->readAll());
    int end;
    while ((end = connection->buffer.indexOf(QLatin1String("##"))) >= 0) {
        const QString frame = connection->buffer.left(end + 2);
        connection->buffer.remove(0, end + 2);
        m_allReceived.append(frame);
        handleFrame(*connection, frame);
        // A reply may have dropped the connection, and handlers may add connections.
        connection = find(socket);
        if (!connection || !connection->socket)
            return;
    }
}

// The checks run in the order of the protocol: an empty type means the opening frame is due, then
// a silent connection only stores frames, then an unauthenticated one is expected to send its
// password answer, and what is left is a session frame.
void FakeGateway::handleFrame(Connection &connection, const QString &frame)
{
    QTcpSocket *socket = connection.socket;
    if (connection.type.isEmpty()) {
        // The type stays empty after this refusal, so the peer may send another opening frame on
        // the same connection.
        if (frame != COMMAND && frame != MONITOR) {
            socket->write(suffixed(NACK));
            return;
        }
        connection.type = frame;
        // Only a connection that meets the fault uses up the count. With setFaultType(COMMAND, 1),
        // monitor connections leave it alone, the first command connection takes it to 0 and the
        // second logs in normally.
        const HandshakeFault fault = faultHits(connection) ? m_handshakeFault : HandshakeNormal;
        if (fault != HandshakeNormal && m_handshakeFaultsLeft > 0)
            --m_handshakeFaultsLeft;
        switch (fault) {
        case HandshakeResetAfterOpening:
            socket->disconnect(this);
            connection.socket = nullptr;
            resetConnection(socket);
            return;
        case HandshakeCloseAfterOpening:
            socket->disconnect(this);
            connection.socket = nullptr;
            socket->disconnectFromHost();
            socket->deleteLater();
            return;
        case HandshakeOversizeNonce:
            socket->write(suffixed("*#" + QByteArray(10 * 1024, '7') + "##"));
            return;
        // The type is already set, so a further frame is checked as a password answer, not as a
        // new opening.
        case HandshakeNackAfterOpening:
            socket->write(suffixed(NACK));
            return;
        // challengeSent stays false here, which tells resume() to send the challenge or log in
        // before it handles the stored frames.
        case HandshakeSilentAfterOpening:
            connection.authenticated = false;
            connection.challenged = true;
            connection.silent = true;
            return;
        case HandshakeRefusePassword:
            connection.challenged = true;
            connection.refusesPassword = true;
            connection.challengeSent = true;
            socket->write(suffixed("*#" + m_challenge.toLatin1() + "##"));
            return;
        // The challenge does go out here, so resume() has only the stored answer to handle.
        case HandshakeSilentAfterPassword:
            connection.challenged = true;
            connection.silent = true;
            connection.challengeSent = true;
            socket->write(suffixed("*#" + m_challenge.toLatin1() + "##"));
            return;
        case HandshakeChallengeWithAck:
            connection.challenged = true;
            connection.challengeSent = true;
            socket->write(suffixed("*#" + m_challenge.toLatin1() + "##" + ACK));
            return;
        default:
            break;
        }
        if (m_password.isEmpty()) {
            logIn(connection);
        } else {
            connection.challenged = true;
            connection.challengeSent = true;
            socket->write(suffixed("*#" + m_challenge.toLatin1() + "##"));
        }
        return;
    }
    if (connection.silent) {
        connection.ignored.append(frame);
        return;
    }
    if (!connection.authenticated) {
        if (connection.refusesPassword) {
            socket->write(suffixed(NACK));
            return;
        }
        // The challenge 603356072 with the password 12345 expects "*#25280520##". A wrong answer
        // gets a NACK but leaves the connection open for another try.
        const QString expected = QStringLiteral("*#")
                + Kelvora::QuorinDriver::Encrypter::Encrypt(m_challenge, m_password)
                + QStringLiteral("##");
        if (frame == expected) {
            logIn(connection);
        } else {
            socket->write(suffixed(NACK));
        }
        return;
    }
    // The count is per connection. With 2, two frames are handled as usual; the third is recorded,
    // then the connection is reset and frameReceived() is not emitted for it.
    if (connection.type == COMMAND && m_dropAfterCommands > 0
        && connection.frames.size() >= m_dropAfterCommands) {
        // Taken, never answered: the connection goes with the frame.
        connection.frames.append(frame);
        socket->disconnect(this);
        connection.socket = nullptr;
        resetConnection(socket);
        return;
    }
    connection.frames.append(frame);
    const QString type = connection.type;
    // Monitor sessions get no reply. For commands a scripted reply comes before the hold, and the
    // hold before the delay, so a held frame is not delayed as well.
    if (type == COMMAND && !connection.halfClosed) {
        if (!m_scriptedReplies.isEmpty()) {
            writeScripted(socket, m_scriptedReplies.takeFirst());
        } else if (m_reply == ReplyHold) {
            connection.held.append(frame);
        } else if (m_replyDelay > 0) {
            // With the socket as context, the timer dies with it. The record is looked up again
            // because it may have moved or lost its socket, and the reply mode is the one in force
            // when the timer fires.
            QTimer::singleShot(m_replyDelay, socket, [this, socket, frame] {
                if (Connection *later = find(socket))
                    reply(*later, frame, m_reply);
            });
        } else {
            reply(connection, frame, m_reply);
        }
    }
    // Emitted last, since a slot may call drop() or otherwise change the connection; onReadyRead()
    // looks the record up again afterwards.
    Q_EMIT frameReceived(type, frame);
}

// The default kind, WrittenFrames, covers login frames, challenges and set answers, which take the
// suffix only in the scope SuffixAfterEveryFrame. Bytes after the last complete frame are passed
// on without one.
QByteArray FakeGateway::suffixed(const QByteArray &bytes, Written written) const
{
    if (m_suffix.isEmpty() || (m_suffixScope == SuffixAfterAnswers && written != WrittenAnswer)
        || (m_suffixScope == SuffixAfterGreeting && written != WrittenGreeting))
        return bytes;
    // After every frame: a frame ends with the run of "#" that holds its "##".
    QByteArray result;
    qsizetype from = 0;
    qsizetype end;
    while ((end = bytes.indexOf("##", from)) >= 0) {
        end += 2;
        // With an empty challenge the frame is "*###": the search ends after "*##", and this loop
        // takes in the last "#" so that the suffix does not split the frame.
        while (end < bytes.size() && bytes.at(end) == '#')
            ++end;
        result += bytes.mid(from, end - from) + m_suffix;
        from = end;
    }
    return result + bytes.mid(from);
}

// The modes are reset before any frame is replayed; otherwise the stored frames could be held
// again. Each connection then catches up in protocol order: greeting, challenge or login, stored
// frames, held commands.
void FakeGateway::resume()
{
    m_handshakeFault = HandshakeNormal;
    m_handshakeFaultsLeft = -1;
    if (m_reply == ReplyHold)
        m_reply = ReplyAck;
    // Handling a frame may add or drop connections: by index, each looked up again.
    for (int i = 0; i < m_connections.size(); ++i) {
        QPointer<QTcpSocket> socket = m_connections[i].socket;
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            continue;
        Connection &connection = m_connections[i];
        connection.refusesPassword = false;
        if (!connection.greeted) {
            connection.greeted = true;
            // In every greeting mode but GreetingNack, a late greeting is a single ACK.
            socket->write(suffixed(m_greeting == GreetingNack ? NACK : ACK, WrittenGreeting));
        } else if (connection.silent) {
            // Cleared before the replay, or handleFrame() would store the same frames once more.
            connection.silent = false;
            if (!connection.type.isEmpty() && !connection.authenticated && !connection.challengeSent) {
                if (m_password.isEmpty()) {
                    logIn(connection);
                } else {
                    connection.challengeSent = true;
                    socket->write(suffixed("*#" + m_challenge.toLatin1() + "##"));
                }
            }
            // The loop runs over its own copy, because handling a frame may drop the connection or
            // change the list.
            const QStringList ignored = connection.ignored;
            connection.ignored.clear();
            for (const QString &frame : ignored) {
                Connection *again = find(socket);
                if (!again || !again->socket)
                    break;
                handleFrame(*again, frame);
            }
        }
        Connection *again = find(socket);
        if (!again || !again->socket)
            continue;
        // Held frames are acknowledged in the order they came, and the record is looked up after
        // each reply.
        while (!again->held.isEmpty() && again->socket) {
            const QString frame = again->held.takeFirst();
            reply(*again, frame, ReplyAck);
            again = find(socket);
            if (!again)
                break;
        }
        if (socket)
            socket->flush();
    }
}

// Each pause covers one split, and the rest goes through this method again: "a<split>b<split>c"
// writes a at once, b after about 100 ms and c after about 200 ms.
void FakeGateway::writeScripted(QTcpSocket *socket, const QByteArray &reply)
{
    const qsizetype split = reply.indexOf(SPLIT);
    if (split < 0) {
        socket->write(reply);
        return;
    }
    socket->write(reply.left(split));
    // Without the flush the first part could still sit in the socket's buffer when the rest is
    // added, and the peer would read them together.
    socket->flush();
    const QByteArray rest = reply.mid(split + SPLIT.size());
    QTimer::singleShot(SPLIT_PAUSE, socket, [this, socket, rest] {
        if (find(socket) && socket->state() == QAbstractSocket::ConnectedState)
            writeScripted(socket, rest);
    });
}

// The login reply is written before the session can end. With a lifetime of 0 the end comes before
// connectionAuthenticated(), so its slots may find the connection already gone.
void FakeGateway::logIn(Connection &connection)
{
    QTcpSocket *socket = connection.socket;
    connection.authenticated = true;
    socket->write(suffixed(m_loginReply));
    const QString type = connection.type;
    if (m_sessionEnd != SessionKept && (m_faultType.isEmpty() || type == m_faultType)) {
        if (m_sessionLifetime > 0)
            QTimer::singleShot(m_sessionLifetime, socket, [this, socket] { endSession(socket); });
        else
            endSession(socket);
    }
    Q_EMIT connectionAuthenticated(type);
}

// May run from a timer long after the login, so a session that has already ended or been half
// closed is left alone and gets no second end time.
void FakeGateway::endSession(QTcpSocket *socket)
{
    Connection *connection = find(socket);
    if (!connection || connection->halfClosed
        || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The acknowledgement goes out first, then the end of the session.
    socket->flush();
    m_sessionEndTimes.append(m_clock.elapsed());
    // QTcpSocket cannot close one direction alone, hence the system call on its descriptor. The
    // socket stays in the record and goes on reading; halfClosed stops further writes.
    if (m_sessionEnd == SessionHalfClosed) {
        connection->halfClosed = true;
        ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
        return;
    }
    socket->disconnect(this);
    connection->socket = nullptr;
    if (m_sessionEnd == SessionReset) {
        resetConnection(socket);
        return;
    }
    socket->disconnectFromHost();
    socket->deleteLater();
}

bool FakeGateway::faultHits(const Connection &connection) const
{
    return (m_faultType.isEmpty() || connection.type == m_faultType) && m_handshakeFaultsLeft != 0;
}

// The set answers go out first in every mode, even with ReplyIgnore, which only leaves out the
// closing ACK or NACK. m_answerCount counts those closing frames, not the answers.
void FakeGateway::reply(Connection &connection, const QString &frame, Reply reply)
{
    QTcpSocket *socket = connection.socket;
    if (!socket || connection.halfClosed)
        return;
    const QStringList answers = m_answers.value(frame);
    if (reply == ReplyAckThenClose) {
        // One write: the peer may see the end before it has read a byte of it.
        socket->write(suffixed(answers.join(QString()).toLatin1()) + suffixed(ACK, WrittenAnswer));
        ++m_answerCount;
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    for (const QString &answer : answers)
        socket->write(suffixed(answer.toLatin1()));
    switch (reply) {
    case ReplyAck:
        socket->write(suffixed(ACK, WrittenAnswer));
        ++m_answerCount;
        break;
    case ReplyNack:
        socket->write(suffixed(NACK, WrittenAnswer));
        ++m_answerCount;
        break;
    case ReplyDrop:
        socket->flush();
        socket->disconnectFromHost();
        break;
    case ReplyIgnore:
    case ReplyHold:
    case ReplyAckThenClose:
        break;
    }
}

// Releases one frame a call: the oldest one held by the newest command connection that holds any.
// If nothing is held, nothing is written.
void FakeGateway::acknowledge(Reply how)
{
    for (int i = m_connections.size() - 1; i >= 0; --i) {
        Connection &connection = m_connections[i];
        if (connection.type == COMMAND && connection.socket && !connection.held.isEmpty()) {
            const QString frame = connection.held.takeFirst();
            reply(connection, frame, how);
            return;
        }
    }
}

// Frames held on a connection that is gone stay in its record but can no longer be answered, so
// they are left out.
int FakeGateway::heldCount() const
{
    int count = 0;
    for (const Connection &connection : m_connections)
        count += connection.socket ? connection.held.size() : 0;
    return count;
}

void FakeGateway::push(const QString &type, const QString &frame)
{
    for (Connection &connection : m_connections) {
        if (connection.socket && connection.authenticated && !connection.halfClosed
            && connection.type == type)
            connection.socket->write(suffixed(frame.toLatin1()));
    }
}

// Searches from the newest connection back and stops at the first match; without a match the bytes
// are dropped.
void FakeGateway::writeRaw(const QString &type, const QByteArray &bytes)
{
    for (int i = m_connections.size() - 1; i >= 0; --i) {
        Connection &connection = m_connections[i];
        if (connection.socket && connection.type == type && !connection.halfClosed
            && connection.socket->state() == QAbstractSocket::ConnectedState) {
            writeScripted(connection.socket, bytes);
            connection.socket->flush();
            return;
        }
    }
}

// Signals are cut before abort() so that no handler runs during the loop. Deletion is deferred
// because a slot called from the socket's own signal may have asked for the drop.
void FakeGateway::drop(const QString &type)
{
    for (Connection &connection : m_connections) {
        if (connection.socket && (type.isEmpty() || connection.type == type)) {
            connection.socket->disconnect(this);
            connection.socket->abort();
            connection.socket->deleteLater();
            connection.socket = nullptr;
        }
    }
}

void FakeGateway::endNonMonitorConnections(bool reset)
{
    endConnectionsOtherThan(MONITOR, reset);
}

void FakeGateway::endConnectionsOtherThan(const QString &type, bool reset)
{
    for (Connection &connection : m_connections) {
        QTcpSocket *socket = connection.socket;
        // A connection without an opening frame has an empty type, so it is ended too unless the
        // given type is empty.
        if (!socket || connection.type == type)
            continue;
        socket->disconnect(this);
        connection.socket = nullptr;
        if (reset) {
            resetConnection(socket);
        } else {
            socket->disconnectFromHost();
            socket->deleteLater();
        }
    }
}

// Callers detach the socket from its record and from the gateway's handlers first. The option has
// to be set before abort(), which closes the descriptor; a socket without one is just aborted and
// deleted.
void FakeGateway::resetConnection(QTcpSocket *socket)
{
    // Linger with a zero time-out: the close sends a reset instead of an orderly end.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor >= 0) {
        struct linger option;
        option.l_onoff = 1;
        option.l_linger = 0;
        ::setsockopt(int(descriptor), SOL_SOCKET, SO_LINGER, &option, sizeof(option));
    }
    socket->abort();
    socket->deleteLater();
}

// Picks the newest open connection of the type and does nothing without one. The first writeJunk()
// starts the stream and bytesWritten then keeps it going. The write count starts again for each
// stream, while junkBytesWritten() adds up over all of them.
void FakeGateway::startJunk(const QString &type, const QByteArray &pattern, int frameEvery)
{
    m_junkSocket = nullptr;
    for (int i = m_connections.size() - 1; i >= 0 && !m_junkSocket; --i) {
        Connection &connection = m_connections[i];
        if (connection.socket && connection.type == type
            && connection.socket->state() == QAbstractSocket::ConnectedState)
            m_junkSocket = connection.socket;
    }
    if (!m_junkSocket)
        return;
    m_junk = pattern;
    m_junkFrameEvery = frameEvery;
    m_junkWrites = 0;
    // Starting again on the same socket must not connect twice, or each bytesWritten would refill
    // the buffer twice.
    connect(m_junkSocket.data(), &QTcpSocket::bytesWritten, this, &FakeGateway::writeJunk,
            Qt::UniqueConnection);
    writeJunk();
}

// Bytes already in the socket's buffer still go out.
void FakeGateway::stopJunk()
{
    if (m_junkSocket)
        disconnect(m_junkSocket.data(), &QTcpSocket::bytesWritten, this, &FakeGateway::writeJunk);
    m_junkSocket = nullptr;
}

void FakeGateway::writeJunk()
{
    // Keeps a little more than one write in the socket's own buffer: the kernel takes
    // what the peer reads, and the peer sets the pace.
    if (!m_junkSocket || m_junkSocket->state() != QAbstractSocket::ConnectedState)
        return;
    // With a pattern of 1000 bytes, writing goes on until at least 2000 bytes wait. With
    // m_junkFrameEvery at 3, the valid frame goes ahead of writes 3, 6, 9 and so on, and its bytes
    // are not added to m_junkWritten.
    while (m_junkSocket->bytesToWrite() < 2 * m_junk.size()) {
        ++m_junkWrites;
        if (m_junkFrameEvery > 0 && m_junkWrites % m_junkFrameEvery == 0)
            m_junkSocket->write("*1*1*21##");
        m_junkWritten += m_junkSocket->write(m_junk);
    }
}

// Ended connections count too; openCount() is the one that looks at the socket's state.
int FakeGateway::connectionCount(const QString &type) const
{
    int count = 0;
    for (const Connection &connection : m_connections) {
        if (type.isEmpty() || connection.type == type)
            ++count;
    }
    return count;
}

// The flag outlives the session, so this is the number of logins so far, not of sessions still
// open.
int FakeGateway::authenticatedCount(const QString &type) const
{
    int count = 0;
    for (const Connection &connection : m_connections) {
        if (connection.authenticated && connection.type == type)
            ++count;
    }
    return count;
}

int FakeGateway::openCount(const QString &type) const
{
    int count = 0;
    for (const Connection &connection : m_connections) {
        if (connection.socket && connection.socket->state() == QAbstractSocket::ConnectedState
            && (type.isEmpty() || connection.type == type))
            ++count;
    }
    return count;
}

// Grouped by connection in the order of acceptance, so frames from two connections do not appear
// in the order they arrived; allReceived() keeps that order.
QStringList FakeGateway::frames(const QString &type) const
{
    QStringList result;
    for (const Connection &connection : m_connections) {
        if (connection.type == type)
            result += connection.frames;
    }
    return result;
}
