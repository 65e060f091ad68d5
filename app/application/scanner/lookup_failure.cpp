#include "application/scanner/lookup_failure.h"

#include "domain/backend/functions_not_configured_exception.h"

bool isExpectedLookupFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FunctionsNotConfiguredException&) {
        return true;
    } catch (const FirebaseFunctionsException& error) {
        return error.isUnreachable();
    } catch (...) {
        return false;
    }
}

bool isTimedOutFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FirebaseFunctionsException& error) {
        return error.timedOut();
    } catch (...) {
        return false;
    }
}
