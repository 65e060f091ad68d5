#pragma once

#include "platform/links/link_opener.h"
#include "platform/mail/mail_composer.h"

#include <memory>

// The desktop's composer is the mail app that takes "mailto:" links.
class MailtoMailComposer : public MailComposer {
public:
    explicit MailtoMailComposer(std::shared_ptr<LinkOpener> opener);

    QCoro::Task<bool> canSendMail() override;
    QCoro::Task<bool> compose(MailDraft draft) override;

private:
    std::shared_ptr<LinkOpener> opener_;
};
