#pragma once

#include "devices/ChangeArgs.h"

namespace Kelvora {
namespace Devices {

class BaseObservable;

// Receives the changes of the observables it is registered with.
class BaseObserver
{
public:
    virtual ~BaseObserver();
    // source may be null when the change does not come from an observable.
    virtual void registerChange(ChangeArgs args, BaseObservable *source) = 0;
};

} // namespace Devices
} // namespace Kelvora
