/*
 * Gives the listener callbacks empty bodies, so that a subclass overrides just the events it needs
 * and the driver can call the others without any effect.
 */
#include "driver/Listener.h"

namespace Kelvora {
namespace QuorinDriver {

Listener::Listener() = default;

void Listener::connected(const Driver *, bool) { }

void Listener::authenticated(const Driver *, bool) { }

void Listener::disconnected(const Driver *, bool) { }

void Listener::messageReceived(const Driver *, const Message &, const Message &, bool) { }

void Listener::communicationError(const Driver *, bool, const Error &) { }

void Listener::connectionError(const Driver *, bool, const Error &) { }

} // namespace QuorinDriver
} // namespace Kelvora
