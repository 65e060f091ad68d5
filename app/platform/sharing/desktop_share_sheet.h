#pragma once

#include "platform/sharing/share_sheet.h"

#include <memory>

class LocalStorageService;

// A bottom sheet inside the app's window, as the app's other sheets, offering to copy, save to a
// folder and open with the default app. The anchor is for tablets' pop-overs: a bottom sheet
// needs none. The preferences keep the folder saved to last.
class DesktopShareSheet : public ShareSheet {
public:
    explicit DesktopShareSheet(std::shared_ptr<LocalStorageService> preferences);

    QCoro::Task<ShareOutcome> present(ShareRequest request) override;

private:
    std::shared_ptr<LocalStorageService> preferences_;
};
