// Linked into every test program. CTest gives each test its private home (SENTREL_ROOT) and
// its source folder; a test program started straight from a shell gets the same ones here,
// before anything else runs. Without them the tests that empty their home would empty the
// working folder (QDir("") is "."), and the others would write into the user's own files.

#include <cstdio>
#include <cstdlib>

namespace {

struct TestHomeGuard
{
    TestHomeGuard()
    {
        const char *root = std::getenv("SENTREL_ROOT");
        if (!root || !*root) {
            setenv("SENTREL_ROOT", SENTREL_TEST_DEFAULT_ROOT, 1);
            std::fprintf(stderr, "SENTREL_ROOT was not set: using %s\n", SENTREL_TEST_DEFAULT_ROOT);
        }
        const char *source = std::getenv("SENTREL_TEST_SOURCE_DIR");
        if (!source || !*source)
            setenv("SENTREL_TEST_SOURCE_DIR", SENTREL_TEST_DEFAULT_SOURCE_DIR, 1);
    }
};

const TestHomeGuard guard;

} // namespace
