/*
 * Gives the built-in default value of each configuration key, built once and handed out by
 * reference so every caller shares one map.
 */
#include "core/config/config.h"

const ValueMap& Config::defaults() {
    // C++ runs this initialization once, even with concurrent first calls. Value types differ by
    // key: some on/off settings are ints and others bools, and text keys default to an empty
    // QString, so a reader must convert each key by its own type.
    static const ValueMap values{
        {QStringLiteral("review_prompt_enabled"), 1},
        {QStringLiteral("settings_review_intern_logic"), 0},
        {QStringLiteral("ab_test_id"), QString()},
        {QStringLiteral("ab_test_variant"), QString()},
        {QStringLiteral("show_dma_dialog"), false},
        {QStringLiteral("show_onboarding_slides"), 0},
        {QStringLiteral("ad_banner_show"), 1},
        {QStringLiteral("ad_native_show"), 1},
        {QStringLiteral("ad_interstitial_scan_show"), true},
        {QStringLiteral("ad_interstitial_create_show"), true},
        {QStringLiteral("ad_interstitial_personalize_qr_show"), true},
        {QStringLiteral("ad_interstitial_scanned_history_show"), true},
        {QStringLiteral("ad_interstitial_created_history_show"), true},
        {QStringLiteral("ad_interstitial_lottery_show"), true},
        {QStringLiteral("ad_interstitial_show"), 1},
        {QStringLiteral("ad_app_open_show"), true},
        {QStringLiteral("ad_app_open_min_time_between_ads"), 300},
        {QStringLiteral("ad_app_open_min_time_away"), 30},
        {QStringLiteral("ad_trigger_start_session"), -1},
        {QStringLiteral("prompt_notification_enabled"), false},
        {QStringLiteral("new_version_dialog_enabled"), QStringLiteral("disabled")},
        {QStringLiteral("lottery_tabbar_access"), false},
        {QStringLiteral("rest_base_url"), QString()},
    };
    return values;
}
