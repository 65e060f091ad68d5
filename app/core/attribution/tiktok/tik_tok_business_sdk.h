#pragma once

#include "core/attribution/tiktok/tik_tok_host_api.h"

#include <array>

// The eight flags of the TikTok SDK's configuration.
struct TikTokConfig {
    std::array<bool, 8> flags{};
};

// The process-wide entry to the TikTok bridge.
class TikTokBusinessSdk {
public:
    static TikTokBusinessSdk& instance();

    explicit TikTokBusinessSdk(std::shared_ptr<BinaryMessenger> messenger) : api_(std::move(messenger)) {}

    // Sends "initialize" with the configured access token, App Store id and TikTok app id.
    QCoro::Task<> initialize(TikTokConfig config);
    QCoro::Task<> identifyUser(QString userId);

private:
    TikTokHostApi api_;
};
