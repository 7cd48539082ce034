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

// Every call into libcrypto runs on the hasher's own thread. libcrypto keeps state for
// each thread that calls it, freed as that thread ends; a thread of Qt's may still be
// ending when the program exits and libcrypto cleans up, and its state is then lost. The
// hasher's thread is joined, so that its state is always freed first.
struct Sha256Hasher::Private
{
    EVP_MD_CTX *context = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QByteArray> blocks;
    qsizetype queuedBytes = 0;
    bool busy = false; // a block is being hashed
    bool restart = true; // the digest is to start again from nothing
    bool finish = false; // the digest of the blocks so far is asked for
    bool stopping = false;
    QByteArray digest;
    std::thread thread;

    void run()
    {
        context = EVP_MD_CTX_new();
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this]() { return stopping || restart || finish || !blocks.empty(); });
            if (stopping)
                break;
            if (restart) {
                EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
                restart = false;
            } else if (!blocks.empty()) {
                const QByteArray block = std::move(blocks.front());
                blocks.pop_front();
                queuedBytes -= block.size();
                busy = true;
                lock.unlock();
                EVP_DigestUpdate(context, block.constData(), size_t(block.size()));
                lock.lock();
                busy = false;
            } else {
                unsigned char bytes[EVP_MAX_MD_SIZE];
                unsigned int length = 0;
                EVP_DigestFinal_ex(context, bytes, &length);
                EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
                digest = QByteArray(reinterpret_cast<const char *>(bytes), int(length));
                finish = false;
            }
            changed.notify_all();
        }
        EVP_MD_CTX_free(context);
    }
};

Sha256Hasher::Sha256Hasher()
    : d(std::make_unique<Private>())
{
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
}

void Sha256Hasher::reset()
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->blocks.clear();
    d->queuedBytes = 0;
    d->restart = true;
    d->changed.notify_all();
    d->changed.wait(lock, [this]() { return !d->restart && !d->busy; });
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
    d->finish = true;
    d->changed.notify_all();
    d->changed.wait(lock, [this]() { return !d->finish; });
    return d->digest.toHex();
}

} // namespace VersionProbe
} // namespace Kelvora
