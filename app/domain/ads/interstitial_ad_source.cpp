/*
 * Names each interstitial source for events, and maps each source to the remote switch that allows
 * its interstitials. Both mappings switch over every source; a value outside the enumeration gives
 * an empty string.
 */
#include "domain/ads/interstitial_ad_source.h"

QString toString(InterstitialAdSource source) {
    switch (source) {
    case InterstitialAdSource::scanned:
        return QStringLiteral("scanned");
    case InterstitialAdSource::scanned_batch:
        return QStringLiteral("scanned_batch");
    case InterstitialAdSource::created:
        return QStringLiteral("created");
    case InterstitialAdSource::personalize_qr:
        return QStringLiteral("personalize_qr");
    case InterstitialAdSource::scanned_history:
        return QStringLiteral("scanned_history");
    case InterstitialAdSource::created_history:
        return QStringLiteral("created_history");
    case InterstitialAdSource::checked_lottery:
        return QStringLiteral("checked_lottery");
    }
    return {};
}

// Several sources may share one switch. For example, scanned and scanned_batch both read
// "ad_interstitial_scan_show", so turning it off stops interstitials after single and batch scans
// alike. Every other source has a switch of its own.
QString remoteSwitchOf(InterstitialAdSource source) {
    switch (source) {
    case InterstitialAdSource::scanned:
    case InterstitialAdSource::scanned_batch:
        return QStringLiteral("ad_interstitial_scan_show");
    case InterstitialAdSource::created:
        return QStringLiteral("ad_interstitial_create_show");
    case InterstitialAdSource::personalize_qr:
        return QStringLiteral("ad_interstitial_personalize_qr_show");
    case InterstitialAdSource::scanned_history:
        return QStringLiteral("ad_interstitial_scanned_history_show");
    case InterstitialAdSource::created_history:
        return QStringLiteral("ad_interstitial_created_history_show");
    case InterstitialAdSource::checked_lottery:
        return QStringLiteral("ad_interstitial_lottery_show");
    }
    // An out-of-range source gives an empty switch name, which names no remote switch.
    return {};
}
