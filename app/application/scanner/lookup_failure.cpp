/*
 * Sorts a failed product lookup by rethrowing its exception and catching it by type.
 */
#include "application/scanner/lookup_failure.h"

#include "domain/backend/functions_not_configured_exception.h"

// A missing backend configuration counts as expected. A functions error is expected only when the
// server is unreachable, and anything else is not.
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

// timedOut is checked before reachability, so it wins when both are true. Exceptions that are not
// functions errors become failed.
ProductLookupOutcome lookupOutcomeOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FirebaseFunctionsException& error) {
        if (error.timedOut())
            return ProductLookupOutcome::timedOut;
        return error.isUnreachable() ? ProductLookupOutcome::offline : ProductLookupOutcome::failed;
    } catch (...) {
        return ProductLookupOutcome::failed;
    }
}
