#include "Sha256Hasher_p.h"

#include <openssl/evp.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Kelvora {
namespace VersionProbe {

namespace {
const qsizetype MAX_QUEUED_BYTES = 64 * 1024 * 1024;
}

struct Sha256Hasher::Private
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QByteArray> blocks;
    qsizetype queuedBytes = 0;
    bool busy = false; // a block is being hashed
    bool stopping = false;
    std::thread thread;

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this]() { return stopping || !blocks.empty(); });
            if (stopping)
                return;
            const QByteArray block = std::move(blocks.front());
            blocks.pop_front();
            queuedBytes -= block.size();
            busy = true;
            lock.unlock();
            EVP_DigestUpdate(context, block.constData(), size_t(block.size()));
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }

    void waitIdle(std::unique_lock<std::mutex> &lock)
    {
        changed.wait(lock, [this]() { return blocks.empty() && !busy; });
    }
};

Sha256Hasher::Sha256Hasher()
    : d(std::make_unique<Private>())
{
    EVP_DigestInit_ex(d->context, EVP_sha256(), nullptr);
    d->thread = std::thread([this]() { d->run(); });
}

Sha256Hasher::~Sha256Hasher()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
    }
    d->changed.notify_all();
    d->thread.join();
    EVP_MD_CTX_free(d->context);
}

void Sha256Hasher::reset()
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->blocks.clear();
    d->queuedBytes = 0;
    d->waitIdle(lock);
    EVP_DigestInit_ex(d->context, EVP_sha256(), nullptr);
}

void Sha256Hasher::addData(const QByteArray &block)
{
    {
        std::unique_lock<std::mutex> lock(d->mutex);
        // A slow processor must not make the queue hold the whole kit.
        d->changed.wait(lock, [this]() { return d->queuedBytes < MAX_QUEUED_BYTES; });
        d->blocks.push_back(block);
        d->queuedBytes += block.size();
    }
    d->changed.notify_all();
}

QByteArray Sha256Hasher::hexResult()
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->waitIdle(lock);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(d->context, digest, &length);
    EVP_DigestInit_ex(d->context, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

} // namespace VersionProbe
} // namespace Kelvora
