/*
 * Turns a mail draft into a mailto link and hands it to the LinkOpener, so mail passes the same
 * scheme checks as any link.
 */
#include "platform/mail/mailto_mail_composer.h"

#include "platform/mail/mailto_link.h"

namespace {

// An empty subject or body is left out of the link rather than sent as "subject=".
std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

MailtoMailComposer::MailtoMailComposer(std::shared_ptr<LinkOpener> opener) : opener_(std::move(opener)) {}

QCoro::Task<bool> MailtoMailComposer::canSendMail() {
    // A bare "mailto:" asks only whether some app takes the scheme.
    co_return co_await opener_->canOpen(QUrl(QStringLiteral("mailto:")));
}

QCoro::Task<bool> MailtoMailComposer::compose(MailDraft draft) {
    co_return co_await opener_->open(MailtoLink::build(draft.recipients, draft.ccs, draft.bccs,
                                                       unlessEmpty(draft.subject), unlessEmpty(draft.body)));
}
