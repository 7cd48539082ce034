#pragma once

#include <QAbstractSocket>
#include <QMetaType>
#include <QString>

namespace Kelvora {
namespace QuorinDriver {

/*
 * A connection or communication error as the driver reports it to its listeners.
 * Socket errors map onto the kinds; ErrorAccess also marks a refusal by the gateway.
 */
class Error
{
public:
    enum ErrorType : qint32 {
        ErrorNone = 0,
        ErrorConnectionRefused = 1,
        ErrorRemoteHostClosed = 2,
        ErrorHostNotFound = 3,
        ErrorAccess = 4,
        ErrorResource = 5,
        ErrorTimeout = 6,
        ErrorDatagramTooLarge = 7,
        ErrorNetwork = 8,
        ErrorAddressInUse = 9,
        ErrorAddressNotAvailable = 10,
        ErrorUnsupportedOperation = 11,
        ErrorProxyAuthenticationRequired = 12,
        ErrorHandshakeFailed = 13,
        ErrorUnfinishedOperation = 14,
        ErrorProxyConnectionRefused = 15,
        ErrorProxyConnectionClosed = 16,
        ErrorProxyConnectionTimeout = 17,
        ErrorProxyNotFound = 18,
        ErrorProxyProtocol = 19,
        ErrorUnknown = 20
    };

    Error() = default;
    Error(ErrorType type) : m_errorType(type) { } // NOLINT: implicit by design
    // An error that cost a frame its delivery: the frame's text goes with the reason.
    Error(ErrorType type, const QString &undeliveredFrame)
        : m_errorType(type), m_undeliveredFrame(undeliveredFrame)
    {
    }

    ErrorType errorType() const { return m_errorType; }
    QString errorMessage() const;
    QString errorDescription() const;
    // The text of the frame that was given up without an acknowledgement because of this
    // error; empty for an error of the connection as such.
    const QString &undeliveredFrame() const { return m_undeliveredFrame; }

    bool operator==(const Error &other) const { return m_errorType == other.m_errorType; }
    bool operator!=(const Error &other) const { return !(*this == other); }

    static Error fromSocketError(QAbstractSocket::SocketError error);

private:
    ErrorType m_errorType = ErrorNone;
    QString m_undeliveredFrame;
};

} // namespace QuorinDriver
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::QuorinDriver::Error)
