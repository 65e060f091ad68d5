/*
 * Wires the rating feature into the service locator. The store review, the modal presenter and
 * RatingService are lazy singletons, so every consumer shares one of each. The review sender and
 * the modal state holder are factories built anew on each request. The store review registered
 * here is the unavailable variant, and installedVersion reads the package version from the
 * platform each time it is awaited.
 */
#include "application/rating/rating_registrations.h"

#include "application/rating/rating_service.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "domain/config/app_config_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "application/rating/rating_modal_bloc.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/function_service.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "infrastructure/rating/firebase_send_review_service.h"
#include "ui/rating/qml_rating_modal_presenter.h"
#include "platform/device/package_info.h"
#include "platform/review/unavailable_store_review.h"

namespace {

// Passed as a function rather than a value, so both users read the version when they need it
// instead of at registration.
QCoro::Task<QString> installedVersion() {
    co_return (co_await PackageInfo::fromPlatform()).version;
}

}  // namespace

void registerRating(ServiceLocator& locator) {
    locator.registerLazySingleton<StoreReview>([] { return std::make_shared<UnavailableStoreReview>(); });
    locator.registerLazySingleton<RatingModalPresenter>([] { return std::make_shared<QmlRatingModalPresenter>(); });
    // Built on first request from collaborators pulled from the locator at that moment; the
    // locator is captured by reference and must outlive the registration. The field order must
    // match RatingService::Collaborators.
    locator.registerLazySingleton<RatingService>([&locator] {
        return std::make_shared<RatingService>(RatingService::Collaborators{
            locator.get<ConnectivityCheckerService>(), locator.get<SessionStorageService>(),
            locator.get<LocalStorageService>(), locator.get<AppConfigService>(), locator.get<AnalyticsService>(),
            locator.get<StoreReview>(), locator.get<RatingModalPresenter>(), installedVersion});
    });
    locator.registerFactory<SendReviewService>([&locator] {
        return std::make_shared<FirebaseSendReviewService>(locator.get<FunctionService>(),
                                                           locator.get<AnonymousInstallationId>(),
                                                           locator.get<ErrorLogService>(), installedVersion);
    });
    locator.registerFactory<RatingModalBloc>([&locator] {
        return std::make_shared<RatingModalBloc>(RatingModalBloc::Collaborators{
            locator.get<ConnectivityCheckerService>(), locator.get<LocalStorageService>(),
            locator.get<SendReviewService>(), locator.get<ErrorLogService>(), locator.get<RatingService>(),
            locator.get<AnalyticsService>(), locator.get<StoreReview>()});
    });
}
