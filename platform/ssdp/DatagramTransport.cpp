/*
 * Defines the base constructor and destructor that concrete datagram transports build on.
 */
#include "ssdp/DatagramTransport.h"

namespace Kelvora {
namespace SSDP {

DatagramTransport::DatagramTransport(QObject *parent)
    : QObject(parent)
{
}

DatagramTransport::~DatagramTransport() = default;

} // namespace SSDP
} // namespace Kelvora
