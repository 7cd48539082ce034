#pragma once

namespace Kelvora {
namespace Devices {

// Hands out ids that no record or command of a project uses yet.
class IdAllocator
{
public:
    virtual ~IdAllocator();
    virtual int allocateId() = 0;
    virtual bool isIdUsed(int id) const = 0;
};

} // namespace Devices
} // namespace Kelvora
