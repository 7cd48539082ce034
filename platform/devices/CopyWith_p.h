#pragma once

namespace Kelvora {
namespace Devices {

// A copy of a value record with one member changed: what the cloneWith... functions of
// the address records give.
template<class Record, class Member, class Value>
Record copyWith(const Record &record, Member Record::*member, const Value &value)
{
    Record copy(record);
    copy.*member = value;
    return copy;
}

} // namespace Devices
} // namespace Kelvora
