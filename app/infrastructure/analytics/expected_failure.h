#pragma once

#include <QString>

#include <exception>
#include <optional>

// Why a failure is a state the app expects rather than a fault: a feature library that cannot be
// opened, no network or no backend configured, a wait the user called off. Such failures are
// logged, never kept as crash reports. Nothing for every other failure.
std::optional<QString> expectedFailureReason(const std::exception_ptr& failure);
