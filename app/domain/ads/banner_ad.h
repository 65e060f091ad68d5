/*
 * A banner ad, which unlike other ads reports the size it is drawn at.
 */
#pragma once

#include "domain/ads/ad.h"
#include "domain/ads/ad_size.h"

class BannerAd : public Ad {
public:
    /* In logical pixels, as AdSize holds it. */
    virtual AdSize size() const = 0;
};
