#pragma once

#include <QString>

#include <exception>
#include <optional>

// Why a failure is a state the app expects rather than a fault: a feature library that cannot be
// opened, no backend configured, no invite link configured, a wait the user called off, every
// request that got no usable answer (offline, refused, broken off, too slow, cut at its size
// limit, not secure, not decodable, an error status, an answer the app cannot read), a product
// link that went to no app, a full disk, and something other than a file in a store file's place.
// Such failures are logged with their cause, never kept as crash reports. Nothing for every other
// failure.
std::optional<QString> expectedFailureReason(const std::exception_ptr& failure);
