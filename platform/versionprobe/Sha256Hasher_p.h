#pragma once

#include <QByteArray>

#include <memory>

namespace Kelvora {
namespace VersionProbe {

/*
 * Incremental SHA-256 through libcrypto, which uses the processor's SHA instructions where
 * there are some. The blocks are hashed on a thread of the hasher's own, so that hashing
 * runs beside the transfer instead of after each block: a kit download is otherwise bound
 * by hashing.
 */
class Sha256Hasher
{
public:
    Sha256Hasher();
    ~Sha256Hasher();
    Sha256Hasher(const Sha256Hasher &) = delete;
    Sha256Hasher &operator=(const Sha256Hasher &) = delete;

    // Forgets every block given so far.
    void reset();
    // Queues a block (shared, not copied).
    void addData(const QByteArray &block);
    // Waits for the queued blocks and gives the lower-case hexadecimal digest; the hasher
    // then starts again from nothing.
    QByteArray hexResult();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace VersionProbe
} // namespace Kelvora
