#pragma once

#include "core/di/service_locator.h"

#include <memory>

// The service an adapter was given, or, given none, the container's, kept from then on: the
// process-wide adapters are made before the container holds their collaborators.
template <typename Service>
Service& fromContainerIfNone(std::shared_ptr<Service>& kept) {
    if (!kept)
        kept = ServiceLocator::instance().get<Service>();
    return *kept;
}
