#pragma once

#include "core/errors/app_exception.h"

// The system cannot join Wi-Fi networks: its network manager is missing or not running.
class WifiUnavailableException : public AppException {
public:
    using AppException::AppException;
};
