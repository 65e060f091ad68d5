/*
 * Hands a scanned e-mail record to the device: to the mail composer when it can send, otherwise as
 * a mailto: link through the link opener. Success reports nothing. If neither path launches, the
 * attempt is noted in UnopenedLinkLog and the error callback is called.
 */
#include "infrastructure/actions/mail_composer_qr_code_email_action_service.h"

#include "domain/codes/email_code.h"
#include "platform/links/unopened_link_log.h"
#include "platform/mail/mailto_link.h"

MailComposerQrCodeEmailActionService::MailComposerQrCodeEmailActionService(std::shared_ptr<ErrorLogService> errorLog,
                                                                           std::shared_ptr<MailComposer> composer,
                                                                           std::shared_ptr<LinkOpener> opener)
    : errorLog_(std::move(errorLog)), composer_(std::move(composer)), opener_(std::move(opener)) {}

QCoro::Task<> MailComposerQrCodeEmailActionService::execute(std::shared_ptr<const BidimensionalCode> code,
                                                            CodeActionErrorCallback codeActionErrorCallback,
                                                            CodeActionPermissionDeniedCallback,
                                                            CodeActionSuccessCallback) {
    const auto email = std::dynamic_pointer_cast<const EmailCode>(code);
    if (!email)
        co_return;
    try {
        // Missing recipient lists become empty lists, so both paths receive lists.
        const QStringList tos = email->tos().value_or(QStringList());
        const QStringList ccs = email->ccs().value_or(QStringList());
        const QStringList bccs = email->bccs().value_or(QStringList());
        bool launched = false;
        const bool canSend = co_await composer_->canSendMail();
        if (canSend) {
            MailDraft draft{email->subject().value_or(QString()), tos, ccs, bccs, email->body().value_or(QString())};
            launched = co_await composer_->compose(std::move(draft));
        } else {
            // The link builder gets the subject and body still optional, while the composer draft
            // above gets them as empty strings.
            const QUrl link = MailtoLink::build(tos, ccs, bccs, email->subject(), email->body());
            // The link is opened only if canOpen says yes: && skips the open otherwise, leaving
            // launched false.
            launched = co_await opener_->canOpen(link) && co_await opener_->open(link);
        }
        if (launched)
            co_return;
        UnopenedLinkLog::note(QStringLiteral("mailto: links (a mail to compose)"));
        codeActionErrorCallback(std::nullopt);
    } catch (...) {
        // A thrown error is logged only; the error callback is not called on this path.
        auto logged = errorLog_->logError(std::current_exception(), StackTrace::current());
    }
}
