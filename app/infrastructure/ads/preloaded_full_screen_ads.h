#pragma once

#include "infrastructure/ads/full_screen_preloader_operations.h"

#include <QHash>
#include <QSet>

#include <memory>

class Completer;

// Which full-screen preloaders run. Start and stop of one kind never overlap: each waits for the
// other in progress, and a second call while one is in progress joins it.
class PreloadedFullScreenAds {
public:
    explicit PreloadedFullScreenAds(std::shared_ptr<FullScreenPreloaderOperations> operations)
        : operations_(std::move(operations)) {}

    QCoro::Task<> start(AdType type);
    QCoro::Task<> stop(AdType type);
    QCoro::Task<bool> available(AdType type);
    QCoro::Task<std::shared_ptr<FullScreenAd>> take(AdType type);

    bool isStarted(AdType type) const { return started_.contains(static_cast<int>(type)); }

private:
    QCoro::Task<> runStop(AdType type, std::shared_ptr<Completer> done);

    std::shared_ptr<FullScreenPreloaderOperations> operations_;
    // Keyed by the kind's index.
    QSet<int> started_;
    QHash<int, std::shared_ptr<Completer>> starts_;
    QHash<int, std::shared_ptr<Completer>> stops_;
};
