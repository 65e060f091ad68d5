#pragma once

#include "platform/sharing/share_sheet.h"

// A bottom sheet inside the app's window, as the app's other sheets, offering to copy, save to a
// folder and open with the default app. The anchor is for tablets' pop-overs: a bottom sheet
// needs none.
class DesktopShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareOutcome> present(ShareRequest request) override;
};
