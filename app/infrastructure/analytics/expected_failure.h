#pragma once

#include <QString>

#include <exception>
#include <optional>

// Why a failure is a state the app expects rather than a fault: a feature library that cannot be
// opened, no backend configured, a wait the user called off, and every request that got no usable
// answer (offline, too slow, cut at its size limit, refused, not secure, not decodable). Such
// failures are logged with their cause, never kept as crash reports. Nothing for every other
// failure.
std::optional<QString> expectedFailureReason(const std::exception_ptr& failure);
