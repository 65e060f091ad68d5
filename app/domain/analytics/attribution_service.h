#pragma once

#include "core/attribution/third_party_sharing.h"

// Passes the user's consent on to the attribution service.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void sendThirdPartySharing(const ThirdPartySharing& consent) = 0;
};
