#pragma once

#include <functional>
#include <optional>

// The three ways a code action reports its outcome.
// The action failed; the error code names a known failure of the action, when it has one.
using CodeActionErrorCallback = std::function<void(std::optional<int> errorCode)>;
// The action needs a permission the user has not granted.
using CodeActionPermissionDeniedCallback = std::function<void()>;
// The action completed.
using CodeActionSuccessCallback = std::function<void()>;
