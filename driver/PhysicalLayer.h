#pragma once

#include "driver/Error.h"
#include "driver/Message.h"
#include "driver/QuorinEnums.h"

#include <QAbstractSocket>
#include <QObject>
#include <QString>

namespace Kelvora {
namespace QuorinDriver {

/*
 * The transport of one gateway connection: opens and closes it, cuts the received
 * bytes into frame texts at "##", writes frames and writes one traffic log line for
 * every frame received or sent.
 */
class PhysicalLayer : public QObject
{
    Q_OBJECT

public:
    PhysicalLayer(QuorinEnums::ConnectionType connectionType, QObject *parent);

    virtual QAbstractSocket::SocketState state() const = 0;
    virtual bool isBusy() const = 0;
    virtual bool isConnected() const = 0;
    virtual void openConnection() = 0;
    virtual bool sendMessage(const Message &message) = 0;
    virtual void closeConnection() = 0;

    static void logMessage(const QString &peer, QuorinEnums::ConnectionType connectionType,
                           const QString &text, bool received, Message::Priority priority);

    QuorinEnums::ConnectionType connectionType() const;

    // While messageReceived() is being emitted: whether the first byte of that frame had
    // been received before the transport wrote its latest frame, so that it cannot answer
    // it, however the frame's bytes were read.
    virtual bool isReceivedBeforeLastWrite() const;

Q_SIGNALS:
    void messageReceived(QString message);
    void connected();
    void disconnected();
    void communicationError(const Error &error);
    void connectionError(const Error &error);

protected:
    QuorinEnums::ConnectionType m_connectionType;
};

} // namespace QuorinDriver
} // namespace Kelvora
