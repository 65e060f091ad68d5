/*
 * Starts a record's action in two stages. While the caller awaits, the tap is logged and the
 * service is picked; then the action itself runs detached. The detached task owns the service, the
 * record and the callbacks, so they stay alive after executeCodeAction's own task has finished.
 */
#include "domain/actions/execute_code_action.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/actions/code_action_service_factory.h"
#include "domain/analytics/analytics_service.h"

namespace {

// Keeps the service alive for as long as its action runs.
QCoro::Task<> runAction(std::shared_ptr<CodeActionService> service, std::shared_ptr<const BidimensionalCode> code,
                        CodeActionErrorCallback error, CodeActionPermissionDeniedCallback permissionDenied,
                        CodeActionSuccessCallback success) {
    // The service pointer is held in this coroutine frame until the action completes, even after
    // the caller's task is gone.
    co_await service->execute(std::move(code), std::move(error), std::move(permissionDenied), std::move(success));
}

}  // namespace

QCoro::Task<> executeCodeAction(std::shared_ptr<const BidimensionalCode> code,
                                CodeActionSuccessCallback codeActionSuccessCallback,
                                CodeActionErrorCallback codeActionErrorCallback,
                                CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback) {
    const auto analytics = ServiceLocator::instance().get<AnalyticsService>();
    // The record's serialized type goes to analytics under qr_category.
    const ValueMap parameters{{QStringLiteral("qr_category"), code->serializeCodeObjectDataType()}};
    // Not awaited, so the action does not wait on the analytics call.
    startDetached(analytics->logEvent(QStringLiteral("tap_cta_result_page"), parameters));
    // For a type without an action this throws after the tap has already been logged, and before
    // anything runs.
    const std::shared_ptr<CodeActionService> service = co_await CodeActionServiceFactory::execute(code);
    // The callbacks arrive success-first, but the service takes them error-first. runAction's
    // parameters follow the service's order.
    startDetached(runAction(service, std::move(code), std::move(codeActionErrorCallback),
                            std::move(codeActionPermissionDeniedCallback), std::move(codeActionSuccessCallback)));
}
