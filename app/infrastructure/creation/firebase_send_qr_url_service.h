#pragma once

#include "domain/creation/send_qr_url_service.h"

#include <memory>

class ErrorLogService;
class FunctionService;
class ValueMap;

// Sends "saveQrCodeUrlV2" with a fresh random id and the link, without waiting for the answer;
// any failure goes to the error log only.
class FirebaseSendQrUrlService : public SendQrUrlService {
public:
    FirebaseSendQrUrlService(std::shared_ptr<FunctionService> functions, std::shared_ptr<ErrorLogService> errorLog);

    QCoro::Task<> execute(QString url) override;

private:
    static QCoro::Task<> send(std::shared_ptr<FunctionService> functions, std::shared_ptr<ErrorLogService> errorLog,
                              ValueMap payload);

    std::shared_ptr<FunctionService> functions_;
    std::shared_ptr<ErrorLogService> errorLog_;
};
