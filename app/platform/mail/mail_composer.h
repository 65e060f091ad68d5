#pragma once

#include "platform/mail/mail_draft.h"

#include <QCoro/QCoroTask>

// The system's mail composer.
class MailComposer {
public:
    virtual ~MailComposer() = default;

    virtual QCoro::Task<bool> canSendMail() = 0;
    // Opens the composer with the draft; true when it opened.
    virtual QCoro::Task<bool> compose(MailDraft draft) = 0;
};
