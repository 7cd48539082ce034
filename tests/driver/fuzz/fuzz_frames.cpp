/*
 * Hands each libFuzzer input to checkFrameInput(), which aborts on a broken rule.
 */
#include "FrameFuzzCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkFrameInput(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
