#pragma once

namespace Kelvora {
namespace QuorinDriver {

class Driver;
class Error;
class Message;

/*
 * Connection events and received frames of a driver. isMonitor tells which connection
 * the event comes from (true: monitor, false: command); source is the request that a
 * received frame answers, or a null message. The driver never owns its listeners.
 */
class Listener
{
public:
    Listener();

    virtual void connected(const Driver *driver, bool isMonitor);
    virtual void authenticated(const Driver *driver, bool isMonitor);
    virtual void disconnected(const Driver *driver, bool isMonitor);
    virtual void messageReceived(const Driver *driver, const Message &message,
                                 const Message &source, bool isMonitor);
    virtual void communicationError(const Driver *driver, bool isMonitor, const Error &error);
    virtual void connectionError(const Driver *driver, bool isMonitor, const Error &error);
};

} // namespace QuorinDriver
} // namespace Kelvora
