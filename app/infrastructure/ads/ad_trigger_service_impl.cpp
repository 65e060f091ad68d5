#include "infrastructure/ads/ad_trigger_service_impl.h"

QCoro::Task<> AdTriggerServiceImpl::incrementAdTriggerCount(AdTriggers trigger) {
    triggers_.append(trigger);
    co_return;
}
