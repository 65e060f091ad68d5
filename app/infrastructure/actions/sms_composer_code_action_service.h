#pragma once

#include "domain/actions/sms_code_action_service.h"
#include "platform/sms/sms_composer.h"

#include <memory>

// Opens the SMS composer with an SMS record's numbers and its subject and body as the message.
// Reports an error, and notes it in the log, only when nothing can compose it.
class SmsComposerCodeActionService : public SmsCodeActionService {
public:
    explicit SmsComposerCodeActionService(std::shared_ptr<SmsComposer> composer);

    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode> code,
                          CodeActionErrorCallback codeActionErrorCallback,
                          CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                          CodeActionSuccessCallback codeActionSuccessCallback) override;

private:
    std::shared_ptr<SmsComposer> composer_;
};
