/*
 * Opens the SMS composer for a scanned SMS record, with its numbers and a message built by
 * messageOf. A composer that declines is noted in UnopenedLinkLog and reported as an error with no
 * code; success reports nothing.
 */
#include "infrastructure/actions/sms_composer_code_action_service.h"

#include "domain/codes/sms_code.h"
#include "platform/links/unopened_link_log.h"

namespace {

// The subject and the body on lines of their own when both are there.
QString messageOf(const SmsCode& sms) {
    QStringList parts;
    if (sms.subject())
        parts << *sms.subject();
    if (sms.body())
        parts << *sms.body();
    // For example, subject "Hi" and body "See you" give "Hi\nSee you". With only one of them the
    // message is that text, and with neither it is empty.
    return parts.join(QLatin1Char('\n'));
}

}  // namespace

SmsComposerCodeActionService::SmsComposerCodeActionService(std::shared_ptr<SmsComposer> composer)
    : composer_(std::move(composer)) {}

QCoro::Task<> SmsComposerCodeActionService::execute(std::shared_ptr<const BidimensionalCode> code,
                                                    CodeActionErrorCallback codeActionErrorCallback,
                                                    CodeActionPermissionDeniedCallback, CodeActionSuccessCallback) {
    const auto sms = std::dynamic_pointer_cast<const SmsCode>(code);
    // Codes of other kinds end silently.
    if (!sms)
        co_return;
    const bool composed = co_await composer_->compose(sms->numbers(), messageOf(*sms));
    if (composed)
        co_return;
    UnopenedLinkLog::note(QStringLiteral("sms: links (an SMS to compose)"));
    codeActionErrorCallback(std::nullopt);
}
