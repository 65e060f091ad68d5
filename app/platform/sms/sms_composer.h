#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

// The system's SMS composer.
class SmsComposer {
public:
    virtual ~SmsComposer() = default;

    // Opens the composer with the message for the recipients; false when nothing can compose it.
    virtual QCoro::Task<bool> compose(QStringList recipients, QString message) = 0;
};
