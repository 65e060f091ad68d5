#pragma once

#include "platform/links/link_opener.h"
#include "platform/sms/sms_composer.h"

#include <memory>

// The desktop's SMS composer is the app that takes "sms:" links: the numbers separated by
// commas and, when there is a message, "?body=" and the message, percent-encoded.
class SmsLinkComposer : public SmsComposer {
public:
    explicit SmsLinkComposer(std::shared_ptr<LinkOpener> opener);

    QCoro::Task<bool> compose(QStringList recipients, QString message) override;

private:
    std::shared_ptr<LinkOpener> opener_;
};
