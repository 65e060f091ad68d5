#pragma once

#include "domain/actions/url_based_code_action_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "platform/links/link_opener.h"

#include <memory>

// Opens a link-based record: its app-scheme link first, then its web link as given, then the web
// link with "https://" in front. Reports only failures: no network, nothing opened (also noted in
// the log), any error.
class UrlLauncherUrlBasedCodeActionService : public UrlBasedCodeActionService {
public:
    UrlLauncherUrlBasedCodeActionService(std::shared_ptr<ErrorLogService> errorLog,
                                         std::shared_ptr<ConnectivityCheckerService> connectivity,
                                         std::shared_ptr<LinkOpener> opener);

    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode> code,
                          CodeActionErrorCallback codeActionErrorCallback,
                          CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                          CodeActionSuccessCallback codeActionSuccessCallback) override;

private:
    // Whether the link was opened; a link that cannot be parsed or opened, or an error, is no.
    QCoro::Task<bool> tryOpen(QString link);

    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<ConnectivityCheckerService> connectivity_;
    std::shared_ptr<LinkOpener> opener_;
};
