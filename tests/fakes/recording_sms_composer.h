#pragma once

#include "platform/sms/sms_composer.h"

#include <QList>
#include <utility>

namespace test {

// An SMS composer that is there or not, and records every message it opens.
class RecordingSmsComposer : public SmsComposer {
public:
    QCoro::Task<bool> compose(QStringList recipients, QString message) override {
        messages << std::make_pair(recipients, message);
        co_return available;
    }

    bool available = true;
    QList<std::pair<QStringList, QString>> messages;
};

}  // namespace test
