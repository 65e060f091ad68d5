#pragma once

#include "platform/mail/mail_composer.h"

#include <QList>

namespace test {

// A mail composer that is there or not, and records every draft it opens.
class RecordingMailComposer : public MailComposer {
public:
    QCoro::Task<bool> canSendMail() override { co_return available; }
    QCoro::Task<bool> compose(MailDraft draft) override {
        drafts << draft;
        co_return available;
    }

    bool available = true;
    QList<MailDraft> drafts;
};

}  // namespace test
