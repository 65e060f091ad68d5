/*
 * Builds the bridge's start request from service configuration and passes calls on to
 * TikTokHostApi. The process-wide instance talks to the local native side, which only records.
 */
#include "core/attribution/tiktok/tik_tok_business_sdk.h"

#include "core/attribution/tiktok/desktop_tik_tok_native_side.h"
#include "core/config/service_configuration.h"
#include "core/lifetime/application_lifetime.h"

TikTokBusinessSdk& TikTokBusinessSdk::instance() {
    static TikTokBusinessSdk& sdk = ApplicationLifetime::keep(new TikTokBusinessSdk(std::make_shared<DesktopTikTokNativeSide>()));
    return sdk;
}

QCoro::Task<> TikTokBusinessSdk::initialize(TikTokConfig config) {
    const ServiceConfiguration& configuration = ServiceConfiguration::instance();
    const QString tiktokAppId = configuration.value(QStringLiteral("tiktok_app_id")).trimmed();
    // Each configured value is trimmed. An empty TikTok app id is sent as null, while the access
    // token and App Store id are sent as they are, even when empty; the flags pass through
    // unchanged.
    InitRequest request{configuration.value(QStringLiteral("tiktok_access_token")).trimmed(),
                        configuration.value(QStringLiteral("app_store_id")).trimmed(),
                        tiktokAppId.isEmpty() ? std::nullopt : std::optional<QString>(tiktokAppId), config.flags};
    co_await api_.initialize(std::move(request));
}

QCoro::Task<> TikTokBusinessSdk::identifyUser(QString userId) {
    co_await api_.identifyUser(std::move(userId));
}
