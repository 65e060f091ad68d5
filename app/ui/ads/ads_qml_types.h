#pragma once

// Makes the ad slots' models and the ad view known to QML as "Tivora.Ads".
void exposeAdsToQml();
