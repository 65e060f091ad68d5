/*
 * A native ad, which adds nothing to the base ad type; the kind is told apart only by the type
 * itself.
 */
#pragma once

#include "domain/ads/ad.h"

class NativeAd : public Ad {};
