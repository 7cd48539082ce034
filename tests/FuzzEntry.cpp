#include "FuzzCheck.h"

#include "log/Logger.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QTemporaryDir>

void fuzzCheckFailed(const char *rule, const QString &text)
{
    std::fprintf(stderr, "fuzz check failed (%s): %s\n", rule, qPrintable(text));
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Readers log every refusal; that would only slow the runs down.
    Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeSilent, QString());
    Kelvora::Log::Logger::setStandardErrorEnabled(false);
    // Checks that write files do so in a private home of their own.
    if (qEnvironmentVariableIsEmpty("SENTREL_ROOT")) {
        static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/sentrel-fuzz-XXXXXX"));
        qputenv("SENTREL_ROOT", root.path().toLocal8Bit());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkFuzzInput(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
