#pragma once

// Test support: a mount namespace of the calling thread's own, in which a test may mount
// what it needs (a file over a system file, a small file system over a folder) without
// touching the machine's own mounts or any other process, nor the test's other threads.
// Making it takes root (CAP_SYS_ADMIN).

#include <sched.h>
#include <sys/mount.h>

namespace TestSupport {

// Puts the calling thread, and every thread that it starts from now on, into a new mount
// namespace whose mounts reach no other. Null, or the step that failed (errno tells why).
// System calls only: it may run between fork and exec.
inline const char *enterPrivateMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return "unshare(CLONE_NEWNS)";
    // Before anything is mounted: nothing mounted here may reach the namespace that the
    // thread came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "making the mounts private";
    return nullptr;
}

} // namespace TestSupport
