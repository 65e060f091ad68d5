/*
 * Maps each ad kind to its event name and to its four unit ids, and picks from those ids the one
 * that loads and preloaders use. Each function switches over every kind and falls back to an empty
 * value for a number outside the enumeration.
 */
#include "domain/ads/ad_type.h"

QString toString(AdType type) {
    switch (type) {
    case AdType::banner:
        return QStringLiteral("banner");
    case AdType::native:
        return QStringLiteral("native");
    case AdType::interstitial:
        return QStringLiteral("interstitial");
    case AdType::appOpen:
        return QStringLiteral("appOpen");
    }
    // Reached only for a value cast from a number outside the enumeration; such a value yields an
    // empty format name.
    return {};
}

// Each kind's list follows the field order of AdUnitIds, so the second and fourth entries are the
// production ids. A number outside the enumeration yields four empty ids.
AdUnitIds unitIdsOf(AdType type) {
    // The test ids are the ad network's published test units.
    switch (type) {
    case AdType::banner:
        return {QStringLiteral("ca-app-pub-3940256099942544/6300978111"),
                QStringLiteral("ca-app-pub-1849260571382294/8134056627"),
                QStringLiteral("ca-app-pub-3940256099942544/2934735716"),
                QStringLiteral("ca-app-pub-1849260571382294/1928046617")};
    case AdType::native:
        return {QStringLiteral("ca-app-pub-3940256099942544/2247696110"),
                QStringLiteral("ca-app-pub-1849260571382294/9047385516"),
                QStringLiteral("ca-app-pub-3940256099942544/3986624511"),
                QStringLiteral("ca-app-pub-1849260571382294/4586103398")};
    case AdType::interstitial:
        return {QStringLiteral("ca-app-pub-3940256099942544/1033173712"),
                QStringLiteral("ca-app-pub-1849260571382294/7058391846"),
                QStringLiteral("ca-app-pub-3940256099942544/4411468910"),
                QStringLiteral("ca-app-pub-1849260571382294/3170462688")};
    case AdType::appOpen:
        return {QStringLiteral("ca-app-pub-3940256099942544/9257395921"),
                QStringLiteral("ca-app-pub-1849260571382294/5041378816"),
                QStringLiteral("ca-app-pub-3940256099942544/5575463023"),
                QStringLiteral("ca-app-pub-1849260571382294/6387920554")};
    }
    return {};
}

// Always takes the fourth entry, iosProduction, whichever platform the process runs on; an
// out-of-range kind gives an empty id.
QString unitIdOf(AdType type) {
    return unitIdsOf(type).iosProduction;
}
