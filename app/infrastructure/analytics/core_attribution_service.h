/*
 * Forwards third-party sharing consent to the attribution adapter, held by reference, so the
 * adapter must outlive this object.
 */
#pragma once

#include "core/attribution/core_appsflyer_attribution.h"
#include "domain/analytics/attribution_service.h"

// The attribution contract over the process-wide attribution adapter.
class CoreAttributionService : public AttributionService {
public:
    explicit CoreAttributionService(CoreAppsflyerAttribution& attribution) : attribution_(attribution) {}

    void sendThirdPartySharing(const ThirdPartySharing& consent) override { attribution_.sendThirdPartySharing(consent); }

private:
    CoreAppsflyerAttribution& attribution_;
};
