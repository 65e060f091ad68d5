#pragma once

#include <QString>

// The screen flow that asks for an interstitial.
enum class InterstitialAdSource {
    scanned,
    scanned_batch,
    created,
    personalize_qr,
    scanned_history,
    created_history,
    checked_lottery,
};

QString toString(InterstitialAdSource source);
// The remote switch (boolean, default true) that allows the source's interstitials.
QString remoteSwitchOf(InterstitialAdSource source);
