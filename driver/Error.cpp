/*
 * Turns error kinds into English texts and Qt socket errors into error kinds. An Error needs to
 * hold only its kind for this: errorMessage() and errorDescription() look the text up through
 * textOf() at each call. fromSocketError() is the way in for errors raised by a socket. A new kind
 * therefore touches the table, the range check in textOf() and the switch together.
 */
#include "driver/Error.h"

namespace Kelvora {
namespace QuorinDriver {

namespace {

// Both pointers refer to string literals, which live as long as the program, so nothing has to be
// freed.
struct ErrorText
{
    const char *message;
    const char *description;
};

// Indexed by kind; kind 0 and every unknown kind use the last entry.
const ErrorText s_texts[] = {
        {"Unknown error!", "An unidentified error occurred."},
        {"Connection was refused!", "The connection was refused by the peer (or timed out)."},
        {"Connection was closed!", "The remote host closed the connection."},
        {"The host was not found!", "The host address was not found."},
        {"Access error!",
         "The operation failed because the application lacked the required privileges."},
        {"Not enough system resources!", "The local system ran out of resources"},
        {"The operation timed out!", "The operation timed out."},
        {"The datagram is too large!",
         "The datagram was larger than the operating system's limit."},
        {"Network error!", "An error occurred with the network."},
        {"The address is in use!",
         "The address specified is already in use and was set to be exclusive."},
        {"The address is not available!", "The address specified does not belong to the host."},
        {"The operation is not supported!",
         "The requested operation is not supported by the local operating system."},
        {"The proxy requires authentication!",
         "The communication is using a proxy, and the proxy requires authentication."},
        {"Handshake has failed!", "The handshake failed, so the connection was closed."},
        {"The previous operation is not finished!",
         "The last operation attempted has not finished yet (still in progress in the "
         "background)."},
        {"The proxy connection was denied!",
         "Could not contact the proxy server because the connection to that server was "
         "denied."},
        {"The connection to the proxy was closed!",
         "The connection to the proxy server was closed unexpectedly (before the connection "
         "to the final peer was established)."},
        {"The connection to the proxy timed out!",
         "The connection to the proxy server timed out or the proxy server stopped "
         "responding in the authentication phase."},
        {"The proxy was not found!", "The proxy address was not found."},
        {"Protocol error!",
         "The connection negotiation with the proxy server because the response from the "
         "proxy server could not be understood."},
};

// Picks the table row by the numeric value of the kind, so the rows must stay in the order of the
// enum. ErrorProxyProtocol selects the last row, "Protocol error!".
const ErrorText &textOf(Error::ErrorType type)
{
    // The check keeps the index inside the table even for a number cast to the enum. A kind added
    // after ErrorProxyProtocol is out of range until this upper bound moves along with a new row.
    if (type >= Error::ErrorConnectionRefused && type <= Error::ErrorProxyProtocol)
        return s_texts[type];
    // Kinds outside the range get the first row, "Unknown error!".
    return s_texts[0];
}

} // namespace

QString Error::errorMessage() const
{
    return QString::fromLatin1(textOf(m_errorType).message);
}

QString Error::errorDescription() const
{
    return QString::fromLatin1(textOf(m_errorType).description);
}

// The returned kinds convert implicitly to an Error. A fixed offset between the two enums would
// not do, because their orders differ: Qt numbers the unfinished operation 11, ahead of proxy
// authentication at 12 and the handshake failure at 13, while the text table places it after both.
Error Error::fromSocketError(QAbstractSocket::SocketError error)
{
    // Matched by name: Qt 6 has added values beyond the ones mapped here.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return ErrorConnectionRefused;
    case QAbstractSocket::RemoteHostClosedError:
        return ErrorRemoteHostClosed;
    case QAbstractSocket::HostNotFoundError:
        return ErrorHostNotFound;
    case QAbstractSocket::SocketAccessError:
        return ErrorAccess;
    case QAbstractSocket::SocketResourceError:
        return ErrorResource;
    case QAbstractSocket::SocketTimeoutError:
        return ErrorTimeout;
    case QAbstractSocket::DatagramTooLargeError:
        return ErrorDatagramTooLarge;
    case QAbstractSocket::NetworkError:
        return ErrorNetwork;
    case QAbstractSocket::AddressInUseError:
        return ErrorAddressInUse;
    case QAbstractSocket::SocketAddressNotAvailableError:
        return ErrorAddressNotAvailable;
    case QAbstractSocket::UnsupportedSocketOperationError:
        return ErrorUnsupportedOperation;
    case QAbstractSocket::UnfinishedSocketOperationError:
        return ErrorUnfinishedOperation;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return ErrorProxyAuthenticationRequired;
    case QAbstractSocket::SslHandshakeFailedError:
        return ErrorHandshakeFailed;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return ErrorProxyConnectionRefused;
    case QAbstractSocket::ProxyConnectionClosedError:
        return ErrorProxyConnectionClosed;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return ErrorProxyConnectionTimeout;
    case QAbstractSocket::ProxyNotFoundError:
        return ErrorProxyNotFound;
    case QAbstractSocket::ProxyProtocolError:
        return ErrorProxyProtocol;
    // Takes in Qt's own UnknownSocketError as well as values without a case, such as
    // TemporaryError or SslInternalError. Because of this branch the compiler does not point out a
    // Qt value that has no mapping; it is simply reported as unknown.
    default:
        return ErrorUnknown;
    }
}

} // namespace QuorinDriver
} // namespace Kelvora
