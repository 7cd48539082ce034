/*
 * Wraps the construction of the TCP Socket, so that callers deal with the PhysicalLayer interface
 * and not with the concrete class.
 */
#include "driver/CommunicatorFactory.h"

#include "driver/Socket.h"

namespace Kelvora {
namespace QuorinDriver {

CommunicatorFactory::CommunicatorFactory() = default;

PhysicalLayer *CommunicatorFactory::CreateTcpSocket(const QString &host, quint16 port,
                                                    QuorinEnums::ConnectionType connectionType)
{
    return new Socket(host, port, connectionType, nullptr);
}

} // namespace QuorinDriver
} // namespace Kelvora
