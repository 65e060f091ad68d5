#pragma once

#include "domain/config/app_config_service.h"

#include <QString>

#include <optional>

// The REST base address from the remote value "rest_base_url": trimmed, one trailing "/"
// removed; none when blank.
std::optional<QString> resolveRestBaseUrl(AppConfigService& config);
