#pragma once

#include "driver/QuorinEnums.h"

#include <QString>

namespace Kelvora {
namespace QuorinDriver {

class PhysicalLayer;

// Creates the transport of a gateway connection.
class CommunicatorFactory
{
public:
    CommunicatorFactory();

    // A new TCP transport without parent; the caller owns it.
    static PhysicalLayer *CreateTcpSocket(const QString &host, quint16 port,
                                          QuorinEnums::ConnectionType connectionType);
};

} // namespace QuorinDriver
} // namespace Kelvora
