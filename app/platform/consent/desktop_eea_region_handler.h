#pragma once

#include "core/channels/method_call_handler.h"

// The desktop's native side of the region check: the configuration value "eea_region" says
// "inside" or "outside"; anything else leaves the question unanswered.
class DesktopEeaRegionHandler : public MethodCallHandler {
public:
    QCoro::Task<QVariant> handle(QString method, QVariant arguments) override;
};
