#include "core/attribution/core_appsflyer_attribution.h"

CoreAppsflyerAttribution& CoreAppsflyerAttribution::instance() {
    static CoreAppsflyerAttribution attribution;
    return attribution;
}
