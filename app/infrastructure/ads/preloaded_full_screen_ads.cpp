/*
 * Tracks which preloaders run and keeps start and stop of one kind apart through Completers held
 * in starts_ and stops_, keyed by the kind's integer value. A start first waits for any stop in
 * progress, a stop first waits for any start in progress, and a second caller of either joins the
 * Completer already stored. available and take consult only started_ before forwarding to the
 * operations.
 */
#include "infrastructure/ads/preloaded_full_screen_ads.h"

#include "core/async/completer.h"

#include <exception>

namespace {

// Awaits a settled or pending operation of another caller, without its failure.
QCoro::Task<> settled(std::shared_ptr<Completer> pending) {
    try {
        co_await Completer::future(std::move(pending));
    } catch (...) {
    }
}

int key(AdType type) {
    return static_cast<int>(type);
}

}  // namespace

QCoro::Task<> PreloadedFullScreenAds::start(AdType type) {
    const std::shared_ptr<Completer> stopping = stops_.value(key(type));
    // A failed stop is swallowed here, so the start goes on regardless.
    if (stopping)
        co_await settled(stopping);
    if (started_.contains(key(type)))
        co_return;
    const std::shared_ptr<Completer> starting = starts_.value(key(type));
    if (starting) {
        co_await Completer::future(starting);
        co_return;
    }
    const auto done = std::make_shared<Completer>();
    starts_.insert(key(type), done);
    try {
        co_await operations_->start(type);
    } catch (...) {
        // Removed only if the entry is still this call's, so a Completer stored by a later call is
        // never dropped.
        if (starts_.value(key(type)) == done)
            starts_.remove(key(type));
        // Joined callers get the same exception through the Completer before this caller rethrows
        // it.
        done->fail(std::current_exception());
        throw;
    }
    if (starts_.value(key(type)) == done)
        starts_.remove(key(type));
    started_.insert(key(type));
    done->complete();
}

QCoro::Task<> PreloadedFullScreenAds::stop(AdType type) {
    std::shared_ptr<Completer> stopping = stops_.value(key(type));
    // Only the first stop runs the work. runStop never throws, so its failure reaches every
    // caller, this one included, through the Completer's future.
    if (!stopping) {
        stopping = std::make_shared<Completer>();
        stops_.insert(key(type), stopping);
        co_await runStop(type, stopping);
    }
    co_await Completer::future(stopping);
}

QCoro::Task<> PreloadedFullScreenAds::runStop(AdType type, std::shared_ptr<Completer> done) {
    try {
        const std::shared_ptr<Completer> starting = starts_.value(key(type));
        if (starting)
            co_await settled(starting);
        // started_ is cleared before the network stop, so stopping a kind that was never started
        // makes no network call.
        if (started_.remove(key(type)))
            co_await operations_->stop(type);
    } catch (...) {
        if (stops_.value(key(type)) == done)
            stops_.remove(key(type));
        done->fail(std::current_exception());
        co_return;
    }
    if (stops_.value(key(type)) == done)
        stops_.remove(key(type));
    done->complete();
}

QCoro::Task<bool> PreloadedFullScreenAds::available(AdType type) {
    if (!started_.contains(key(type)))
        co_return false;
    const bool available = co_await operations_->isAvailable(type);
    co_return available;
}

QCoro::Task<std::shared_ptr<FullScreenAd>> PreloadedFullScreenAds::take(AdType type) {
    const bool ready = co_await available(type);
    if (!ready)
        co_return std::shared_ptr<FullScreenAd>();
    std::shared_ptr<FullScreenAd> ad = co_await operations_->poll(type);
    co_return ad;
}
