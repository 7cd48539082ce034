#pragma once

#include <QDateTime>

namespace Kelvora {
namespace Devices {

/*
 * The moment a cached piece of energy data was last filled (the gateway's clock when it
 * is known). Invalid until the first fill.
 */
class LastUpdatedTracker
{
public:
    LastUpdatedTracker();
    virtual ~LastUpdatedTracker();
    LastUpdatedTracker(const LastUpdatedTracker &other) = default;
    LastUpdatedTracker &operator=(const LastUpdatedTracker &other) = default;

    QDateTime lastUpdated() const { return m_lastUpdated; }
    void setLastUpdated(const QDateTime &lastUpdated) { m_lastUpdated = lastUpdated; }

protected:
    void clearLastUpdated() { m_lastUpdated = QDateTime(); }

private:
    QDateTime m_lastUpdated;
};

} // namespace Devices
} // namespace Kelvora
