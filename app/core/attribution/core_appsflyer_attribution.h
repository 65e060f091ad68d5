#pragma once

#include "core/attribution/third_party_sharing.h"

#include <QList>

// The attribution adapter. It keeps the consents it is given on this machine and sends nothing.
class CoreAppsflyerAttribution {
public:
    static CoreAppsflyerAttribution& instance();

    CoreAppsflyerAttribution() = default;

    void sendThirdPartySharing(const ThirdPartySharing& consent) { consents_.append(consent); }

    const QList<ThirdPartySharing>& consents() const { return consents_; }

private:
    QList<ThirdPartySharing> consents_;
};
