/*
 * Starts the saveQrCodeUrlV2 remote call with a random id and the link, and returns at once. The
 * detached send holds its own copies of both services, so it can finish after this object is gone.
 */
#include "infrastructure/creation/firebase_send_qr_url_service.h"

#include "core/async/start_detached.h"
#include "core/errors/stack_trace.h"
#include "core/values/value.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/function_service.h"
#include "domain/backend/remote_function.h"
#include "domain/codes/uuid.h"

#include <exception>

FirebaseSendQrUrlService::FirebaseSendQrUrlService(std::shared_ptr<FunctionService> functions,
                                                   std::shared_ptr<ErrorLogService> errorLog)
    : functions_(std::move(functions)), errorLog_(std::move(errorLog)) {}

QCoro::Task<> FirebaseSendQrUrlService::execute(QString url) {
    ValueMap payload{{QStringLiteral("id"), Uuid::generateRandom().value()}, {QStringLiteral("url"), std::move(url)}};
    // execute completes before the call is made or answered; the payload moves into the detached
    // task.
    startDetached(send(functions_, errorLog_, std::move(payload)));
    co_return;
}

QCoro::Task<> FirebaseSendQrUrlService::send(std::shared_ptr<FunctionService> functions,
                                             std::shared_ptr<ErrorLogService> errorLog, ValueMap payload) {
    // The exception is kept and logged after the handler, because C++ does not allow co_await
    // inside a catch block.
    std::exception_ptr failure;
    try {
        co_await functions->callFunction(RemoteFunction::saveQrCodeUrlV2, std::move(payload));
    } catch (...) {
        failure = std::current_exception();
    }
    // An exception thrown by the logging itself is not caught and propagates out of send.
    if (failure)
        co_await errorLog->logError(failure, StackTrace::current());
}
