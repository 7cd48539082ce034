#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <memory>

class ClosedPort;

QT_BEGIN_NAMESPACE
class QTcpSocket;
QT_END_NAMESPACE

/*
 * The gateway's side of the bus protocol on 127.0.0.1, on a port the system chooses.
 * It greets every connection, takes the opening frame, asks for the password when one
 * is set, then acknowledges, refuses or ignores command frames, pushes monitor frames
 * and drops connections on demand. Everything it receives is recorded.
 */
class FakeGateway : public QObject
{
    Q_OBJECT

public:
    enum Greeting {
        GreetingAck,
        GreetingNack,
        GreetingSilent,
        GreetingDoubled // the ACK twice in one write
    };
    enum Reply {
        ReplyAck,
        ReplyNack,
        ReplyIgnore,
        ReplyDrop,
        ReplyHold,
        ReplyAckThenClose // the answers and the ACK in one write, then an orderly close
    };
    // How a hostile gateway breaks the handshake of every new connection.
    enum HandshakeFault {
        HandshakeNormal,
        HandshakeResetOnAccept,     // resets the connection as soon as it is accepted
        HandshakeResetAfterOpening, // greets, reads the opening frame, then resets
        HandshakeCloseAfterOpening, // greets, reads the opening frame, then closes
        HandshakeSilent,            // accepts and never says anything
        HandshakeOversizeNonce,     // greets, then sends a 10 kB challenge
        HandshakeNackAfterOpening,  // greets, refuses the opening frame
        HandshakeSilentAfterOpening, // greets, reads the opening frame, then says nothing
        HandshakeRefusePassword,    // asks for the password and refuses every answer
        HandshakeSilentAfterPassword, // asks for the password and answers nothing
        HandshakeChallengeWithAck,  // the challenge and an ACK in one write, then as usual
        HandshakeBusy // refuses in place of the greeting, then closes; the type is not
                      // known yet: the count of setFaultType() applies, its type does not
    };
    // How the gateway ends every session once it has acknowledged the login.
    enum SessionEnd {
        SessionKept,      // keeps it until drop() or the peer ends it
        SessionDropped,   // closes the connection
        SessionHalfClosed, // shuts its sending side down and goes on reading
        SessionReset      // resets the connection
    };

    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QString type;          // the opening frame, "*99*0##" or "*99*1##"; empty before it
        bool authenticated = false;
        bool challenged = false;
        QStringList frames;    // frames received after authentication
        QString buffer;
        QStringList held;      // frames waiting for acknowledge() in ReplyHold mode
        bool halfClosed = false; // nothing more is written on it
        bool silent = false;     // says nothing more, whatever it reads
        bool refusesPassword = false;
        bool greeted = false;        // its greeting has been written
        bool challengeSent = false;  // the password challenge has been written
        QStringList ignored;         // frames read while it was silent
    };
    // Which frames the gateway follows with the suffix of setFrameSuffix().
    enum SuffixScope {
        SuffixAfterEveryFrame, // every frame it writes, the login's included
        SuffixAfterAnswers,    // only its ACKs and NACKs in reply to command frames
        SuffixAfterGreeting    // only the greeting of each connection
    };

    static const QString COMMAND;
    static const QString MONITOR;
    // In a scripted reply: the bytes before it are written at once, those after it
    // SPLIT_PAUSE ms later, so that the peer reads them apart.
    static const QByteArray SPLIT;
    static const int SPLIT_PAUSE;
    // 63 status frames, an ACK, 20 more frames and the ACK again, for one write: more
    // frames than one read pass of the driver's transport takes before the duplicate.
    static QByteArray doubledBeyondReadPass();

    explicit FakeGateway(QObject *parent = nullptr);
    ~FakeGateway() override;

    quint16 port() const;

    void setGreeting(Greeting greeting) { m_greeting = greeting; }
    // Empty: no password asked.
    void setPassword(const QString &password) { m_password = password; }
    // The digits of the password challenge; empty: the challenge is "*###".
    void setChallenge(const QString &challenge) { m_challenge = challenge; }
    // Bytes written after frames from now on, as some gateways end their frames with a
    // line end (empty: none). Raw and scripted writes get none.
    void setFrameSuffix(const QByteArray &suffix, SuffixScope scope = SuffixAfterEveryFrame)
    {
        m_suffix = suffix;
        m_suffixScope = scope;
    }
    // Lets go of everything held: the handshake fault and the hold end, every connection
    // that a fault keeps silent goes on with its login from where it stands (the frames it
    // read meanwhile are handled now), and every held command frame is acknowledged.
    void resume();
    void setCommandReply(Reply reply) { m_reply = reply; }
    void setHandshakeFault(HandshakeFault fault) { m_handshakeFault = fault; }
    // Faults that come after the opening frame (handshake faults read after it, session
    // ends) hit only connections of this type; the others work. Empty: every type. With
    // a count of 0 or more, only that many more connections meet the handshake fault.
    void setFaultType(const QString &type, int handshakeFaults = -1)
    {
        m_faultType = type;
        m_handshakeFaultsLeft = handshakeFaults;
    }
    // The bytes written when a login is acknowledged (the ACK by default).
    void setLoginReply(const QByteArray &bytes) { m_loginReply = bytes; }
    // The bytes written in reply to the first command frames, one entry a frame in the
    // order they arrive over every connection (an entry may be split by SPLIT); later
    // frames get the reply mode.
    void setScriptedReplies(const QList<QByteArray> &replies) { m_scriptedReplies = replies; }
    // Every reply to a command frame is written this many ms after the frame.
    void setReplyDelay(int milliseconds) { m_replyDelay = milliseconds; }
    // After this many command frames on a connection, the connection is dropped as the
    // next one arrives, without any answer to it (0: never).
    void setDropAfterCommands(int count) { m_dropAfterCommands = count; }
    // Every session that logs in from now on ends this way, right after the gateway's
    // acknowledgement of the login (0) or that many milliseconds after it.
    void setSessionEnd(SessionEnd end, int afterMilliseconds = 0)
    {
        m_sessionEnd = end;
        m_sessionLifetime = afterMilliseconds;
    }

    // Streams junk on the latest connection of the type as fast as the socket takes it
    // (bytes per write, endless until stopJunk()). With frameEvery > 0 a valid monitor
    // frame is mixed in every frameEvery writes.
    void startJunk(const QString &type, const QByteArray &pattern, int frameEvery = 0);
    void stopJunk();
    qint64 junkBytesWritten() const { return m_junkWritten; }
    // Frames written before the reply to a command frame of exactly this text.
    void setAnswers(const QString &command, const QStringList &answers);

    // Stops accepting connections (attempts are refused), or accepts them again. The
    // port stays held meanwhile: no other program can listen on it.
    void setRefusing(bool refusing);

    // Sends a frame on every authenticated connection of the type.
    void push(const QString &type, const QString &frame);
    // Writes raw bytes (split by SPLIT as a scripted reply is) on the latest connection
    // of the type; an empty type names one that has not sent its opening frame yet.
    void writeRaw(const QString &type, const QByteArray &bytes);
    // Sends the reply to the oldest held command frame.
    void acknowledge(Reply reply = ReplyAck);
    // Closes every connection of the type (both when empty).
    void drop(const QString &type = QString());
    // Ends every connection that is not a monitor session, opened or not, with a reset
    // or an orderly close.
    void endNonMonitorConnections(bool reset);
    // The same for every connection that is not of the type.
    void endConnectionsOtherThan(const QString &type, bool reset);

    int connectionCount(const QString &type = QString()) const;
    int authenticatedCount(const QString &type) const;
    int openCount(const QString &type = QString()) const;
    // Frames received after authentication, over every connection of the type.
    QStringList frames(const QString &type) const;
    // Every text received on every connection, handshake included, in order.
    QStringList allReceived() const { return m_allReceived; }
    // Milliseconds since the gateway started, one per accepted connection.
    QList<qint64> connectionTimes() const { return m_connectionTimes; }
    // Milliseconds since the gateway started, one per session it ended by setSessionEnd().
    QList<qint64> sessionEndTimes() const { return m_sessionEndTimes; }
    int heldCount() const;
    // ACKs and NACKs written in reply to command frames (scripted replies not counted).
    int answerCount() const { return m_answerCount; }

Q_SIGNALS:
    void frameReceived(const QString &type, const QString &frame);
    void connectionAuthenticated(const QString &type);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void handleFrame(Connection &connection, const QString &frame);
    void reply(Connection &connection, const QString &frame, Reply reply);
    void logIn(Connection &connection);
    void endSession(QTcpSocket *socket);
    bool faultHits(const Connection &connection) const;
    Connection *find(QTcpSocket *socket);
    void listen();
    void writeJunk();
    static void resetConnection(QTcpSocket *socket);
    void writeScripted(QTcpSocket *socket, const QByteArray &reply);
    // The bytes with the suffix after each of their frames, where the suffix's scope
    // takes them.
    enum Written { WrittenFrames, WrittenAnswer, WrittenGreeting };
    QByteArray suffixed(const QByteArray &bytes, Written written = WrittenFrames) const;

    QTcpServer m_server;
    quint16 m_port = 0;
    QList<Connection> m_connections;
    Greeting m_greeting = GreetingAck;
    QString m_password;
    QString m_challenge = QStringLiteral("603356072");
    Reply m_reply = ReplyAck;
    QHash<QString, QStringList> m_answers;
    QStringList m_allReceived;
    QList<qint64> m_connectionTimes;
    QList<qint64> m_sessionEndTimes;
    QElapsedTimer m_clock;
    bool m_refusing = false;
    std::unique_ptr<ClosedPort> m_closedPort;
    HandshakeFault m_handshakeFault = HandshakeNormal;
    int m_dropAfterCommands = 0;
    SessionEnd m_sessionEnd = SessionKept;
    int m_sessionLifetime = 0;
    QString m_faultType;
    int m_handshakeFaultsLeft = -1;
    QByteArray m_loginReply = QByteArrayLiteral("*#*1##");
    QList<QByteArray> m_scriptedReplies;
    int m_replyDelay = 0;
    QPointer<QTcpSocket> m_junkSocket;
    QByteArray m_junk;
    int m_junkFrameEvery = 0;
    int m_junkWrites = 0;
    qint64 m_junkWritten = 0;
    int m_answerCount = 0;
    QByteArray m_suffix;
    SuffixScope m_suffixScope = SuffixAfterEveryFrame;
};
