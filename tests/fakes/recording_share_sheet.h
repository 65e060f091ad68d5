#pragma once

#include "platform/sharing/share_sheet.h"

#include <QList>

namespace test {

// Records every request and closes at once with the given outcome.
class RecordingShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareOutcome> present(ShareRequest request) override {
        requests << request;
        co_return outcome;
    }

    ShareOutcome outcome = ShareOutcome::success;
    QList<ShareRequest> requests;
};

}  // namespace test
