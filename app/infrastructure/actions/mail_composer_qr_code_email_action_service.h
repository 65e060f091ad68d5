#pragma once

#include "domain/actions/email_code_action_service.h"
#include "domain/analytics/error_log_service.h"
#include "platform/links/link_opener.h"
#include "platform/mail/mail_composer.h"

#include <memory>

// Opens the mail composer with an e-mail record's recipients, copies, subject and body, or a
// "mailto:" link when there is no composer. Reports an error, and notes it in the log, only when
// nothing could take the mail; unexpected errors go to the error log.
class MailComposerQrCodeEmailActionService : public EmailCodeActionService {
public:
    MailComposerQrCodeEmailActionService(std::shared_ptr<ErrorLogService> errorLog,
                                         std::shared_ptr<MailComposer> composer, std::shared_ptr<LinkOpener> opener);

    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode> code,
                          CodeActionErrorCallback codeActionErrorCallback,
                          CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                          CodeActionSuccessCallback codeActionSuccessCallback) override;

private:
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<MailComposer> composer_;
    std::shared_ptr<LinkOpener> opener_;
};
