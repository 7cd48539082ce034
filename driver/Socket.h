#pragma once

#include "driver/PhysicalLayer.h"

#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QTcpSocket;
QT_END_NAMESPACE

namespace Kelvora {
namespace QuorinDriver {

/*
 * The TCP transport of a gateway connection.
 *
 * Received bytes are cut into frames at "##"; text that is not yet a whole frame waits
 * in the receive buffer, which is bounded so that a peer that never ends its frame
 * cannot exhaust memory. Sending never touches frames already received.
 */
class Socket : public PhysicalLayer
{
    Q_OBJECT

public:
    // Longest frame accepted, and so the most text that may wait for its "##".
    static const int MAX_FRAME_LENGTH;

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

private Q_SLOTS:
    void onConnected();
    void onDisconnected();
    void onReadyRead();
    void onError(QAbstractSocket::SocketError error);

private:
    void cutFrames(QStringList *frames);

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
};

} // namespace QuorinDriver
} // namespace Kelvora
