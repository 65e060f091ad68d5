#pragma once

#include <QString>

// The ad kinds, by index; the name is the format written into revenue events.
enum class AdType { banner = 0, native = 1, interstitial = 2, appOpen = 3 };

QString toString(AdType type);

// The four unit ids of a kind, in the order Android test, Android production, iOS test, iOS
// production.
struct AdUnitIds {
    QString androidTest;
    QString androidProduction;
    QString iosTest;
    QString iosProduction;
};

AdUnitIds unitIdsOf(AdType type);
// The id given to every load and preloader: this deliverable's production id.
QString unitIdOf(AdType type);
