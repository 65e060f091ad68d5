#pragma once

#include <QString>

// Where an interstitial ad is asked for.
enum class InterstitialAdSource { scanned_history, created_history };

namespace InterstitialAdSources {

inline QString name(InterstitialAdSource source) {
    return source == InterstitialAdSource::scanned_history ? QStringLiteral("scanned_history")
                                                           : QStringLiteral("created_history");
}

}  // namespace InterstitialAdSources
