#pragma once

// The consent the attribution service must receive before its session may start.
struct ThirdPartySharing {
    bool dataUsageConsent = false;
    bool adsPersonalizationConsent = false;
    bool subjectToGdpr = false;

    bool operator==(const ThirdPartySharing&) const = default;
};
