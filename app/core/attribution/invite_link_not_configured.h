#pragma once

#include "core/errors/app_exception.h"

// No invite link can be made: no invite base, store page or website address is configured.
class InviteLinkNotConfigured : public AppException {
public:
    using AppException::AppException;
};
