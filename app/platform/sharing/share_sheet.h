#pragma once

#include "platform/sharing/share_outcome.h"
#include "platform/sharing/share_request.h"

#include <QCoro/QCoroTask>

// The system share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // Shows the sheet and completes when it closes. Throws ShareRequestRejectedException for a
    // request with neither text nor files, an empty text, or a file that does not exist.
    virtual QCoro::Task<ShareOutcome> present(ShareRequest request) = 0;
};
