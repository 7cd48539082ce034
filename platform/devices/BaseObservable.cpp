/*
 * Forwards changes to at most one observer and does nothing when none is set. The observer is a
 * plain pointer that is not owned, so it has to be detached before it is destroyed if this object
 * can still report.
 */
#include "devices/BaseObservable.h"

#include "devices/BaseObserver.h"

namespace Kelvora {
namespace Devices {

BaseObservable::BaseObservable() : m_observer(nullptr) { }

BaseObservable::BaseObservable(const BaseObservable &) : m_observer(nullptr) { }

BaseObservable &BaseObservable::operator=(const BaseObservable &)
{
    // The observer stays the one of this object.
    return *this;
}

BaseObservable::~BaseObservable() = default;

void BaseObservable::setObserver(BaseObserver *observer)
{
    m_observer = observer;
}

BaseObserver *BaseObservable::observer() const
{
    return m_observer;
}

void BaseObservable::notifyChange(const ChangeArgs &args)
{
    if (m_observer)
        m_observer->registerChange(args, this);
}

} // namespace Devices
} // namespace Kelvora
