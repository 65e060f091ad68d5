#pragma once

enum class AdType { interstitial, appOpen };
