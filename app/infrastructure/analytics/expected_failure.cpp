#include "infrastructure/analytics/expected_failure.h"

#include "core/async/cancellable_wait.h"
#include "core/plugins/feature_library.h"
#include "domain/backend/firebase_functions_exception.h"
#include "domain/backend/functions_not_configured_exception.h"
#include "domain/lottery/no_internet_connection_error.h"

std::optional<QString> expectedFailureReason(const std::exception_ptr& failure) {
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const FeatureUnavailable&) {
        return QStringLiteral("a feature library cannot be opened");
    } catch (const LoadCancelled&) {
        return QStringLiteral("the user cancelled");
    } catch (const FunctionsNotConfiguredException&) {
        return QStringLiteral("no backend is configured");
    } catch (const NoInternetConnectionError&) {
        return QStringLiteral("offline");
    } catch (const FirebaseFunctionsException& error) {
        if (error.code() == FirebaseFunctionsException::networkFailureCode())
            return error.timedOut() ? QStringLiteral("the backend answered too slowly") : QStringLiteral("offline");
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}
