#pragma once

#include "devices/ChangeArgs.h"

namespace Kelvora {
namespace Devices {

class BaseObserver;

/*
 * Something that reports its changes to one observer. A copy starts without an
 * observer: the observer belongs to the object it was set on, never to its copies,
 * so a copy kept elsewhere (a run-time device, an editor dialog) reports nothing.
 */
class BaseObservable
{
public:
    BaseObservable();
    BaseObservable(const BaseObservable &other);
    BaseObservable &operator=(const BaseObservable &other);
    virtual ~BaseObservable();

    // One observer; null detaches.
    void setObserver(BaseObserver *observer);
    BaseObserver *observer() const;

protected:
    // Tells the observer, if any, that this object changed.
    void notifyChange(const ChangeArgs &args);

private:
    BaseObserver *m_observer;
};

} // namespace Devices
} // namespace Kelvora
