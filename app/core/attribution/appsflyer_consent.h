#pragma once

#include <QByteArray>

#include <optional>

// The consent the attribution service must receive before its session may start: four flags,
// each true, false or absent. The app never sets the ad-storage flag.
struct AppsflyerConsent {
    std::optional<bool> subjectToGdpr;
    std::optional<bool> dataUsage;
    std::optional<bool> adsPersonalization;
    std::optional<bool> adStorage;

    bool operator==(const AppsflyerConsent&) const = default;

    // The stored form: a JSON object of the four keys, absent flags as null.
    QByteArray toJson() const;
    // Accepts each key missing or null; throws std::invalid_argument for text that is not such an object.
    static AppsflyerConsent fromJson(const QByteArray& json);
};
