#pragma once

namespace Kelvora {
namespace Utilities {

/*
 * A value with a set flag of its own. Unlike std::optional it always holds a value:
 * an unset Value still reads as its last (or value-initialised) value.
 */
template <typename T>
class Value
{
public:
    Value() : m_value(), m_isSet(false) { }
    Value(const T &value) : m_value(value), m_isSet(true) { } // NOLINT: implicit by design
    Value(const T &value, bool isSet) : m_value(value), m_isSet(isSet) { }

    bool isSet() const { return m_isSet; }
    const T &value() const { return m_value; }
    T &value() { return m_value; }

    // Sets the value and the flag.
    void setValue(const T &value)
    {
        m_value = value;
        m_isSet = true;
    }
    // Sets the value and leaves the flag clear.
    void setUnsetValue(const T &value)
    {
        m_value = value;
        m_isSet = false;
    }
    void setIsSet(bool isSet) { m_isSet = isSet; }
    void clear() { m_isSet = false; }

    // The value when set, otherwise the fallback.
    T valueOr(const T &fallback) const { return m_isSet ? m_value : fallback; }

    Value &operator=(const T &value)
    {
        setValue(value);
        return *this;
    }

    // Two unset values are equal whatever they hold; set values compare their values.
    bool operator==(const Value &other) const
    {
        if (m_isSet != other.m_isSet)
            return false;
        return !m_isSet || m_value == other.m_value;
    }
    bool operator!=(const Value &other) const { return !(*this == other); }

private:
    T m_value;
    bool m_isSet;
};

} // namespace Utilities
} // namespace Kelvora
