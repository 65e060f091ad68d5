#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Tells the backend about a web link the user has just made a code of.
class SendQrUrlService {
public:
    virtual ~SendQrUrlService() = default;
    // Completes once the sending has started; its failures never reach the caller.
    virtual QCoro::Task<> execute(QString url) = 0;
};
