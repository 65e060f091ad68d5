#pragma once

#include "platform/sharing/share_sheet.h"

#include <QQmlEngine>

#include <memory>

// A sheet window of the app itself, placed below its anchor, offering to copy, save to a
// folder and open with the default app.
class DesktopShareSheet : public ShareSheet {
public:
    DesktopShareSheet();
    ~DesktopShareSheet() override;

    QCoro::Task<ShareOutcome> present(ShareRequest request) override;

private:
    QQmlEngine& engine();

    std::unique_ptr<QQmlEngine> engine_;
};
