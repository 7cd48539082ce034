#pragma once

#include <QHashFunctions>

namespace Kelvora {
namespace Utilities {

/*
 * A key of two integers: an id and a sub-id (a device and one of its sub-devices, a
 * gateway and an area). INVALID_SUB_ID stands for "no sub-id": the item itself.
 */
class ItemKey
{
public:
    static const int INVALID_SUB_ID = -1;

    ItemKey() = default;
    ItemKey(int id, int subId = INVALID_SUB_ID) : m_id(id), m_subId(subId) { }

    int id() const { return m_id; }
    int subId() const { return m_subId; }
    bool hasSubId() const { return m_subId != INVALID_SUB_ID; }

    bool operator==(const ItemKey &other) const
    {
        return m_id == other.m_id && m_subId == other.m_subId;
    }
    bool operator!=(const ItemKey &other) const { return !(*this == other); }
    bool operator<(const ItemKey &other) const
    {
        return m_id != other.m_id ? m_id < other.m_id : m_subId < other.m_subId;
    }

private:
    int m_id = 0;
    int m_subId = INVALID_SUB_ID;
};

inline size_t qHash(const ItemKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.id(), key.subId());
}

} // namespace Utilities
} // namespace Kelvora
