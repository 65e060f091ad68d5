#pragma once

#include "domain/actions/code_action_callbacks.h"

#include <QList>

#include <optional>

namespace test {

// Hands out the three callbacks of a code action and records each call.
class RecordingCodeActionCallbacks {
public:
    CodeActionErrorCallback error() {
        return [this](std::optional<int> errorCode) { errors << errorCode; };
    }
    CodeActionPermissionDeniedCallback permissionDenied() {
        return [this] { ++permissionDenials; };
    }
    CodeActionSuccessCallback success() {
        return [this] { ++successes; };
    }

    bool nothingReported() const { return errors.isEmpty() && permissionDenials == 0 && successes == 0; }

    QList<std::optional<int>> errors;
    int permissionDenials = 0;
    int successes = 0;
};

}  // namespace test
