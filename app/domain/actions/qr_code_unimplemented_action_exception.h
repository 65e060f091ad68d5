#pragma once

#include "core/errors/app_exception.h"

// A record type without a main action.
class QrCodeUnimplementedActionException : public AppException {};
