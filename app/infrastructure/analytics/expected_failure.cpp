/*
 * Sorts a captured exception into expected states and faults by rethrowing it and matching its
 * type in turn. A match returns a short English reason; an unmatched type, or a matched type with
 * no known cause, returns none. Storage failures count only when the disk is full or, for the box
 * store, when something other than a file takes the store file's place. Network and backend
 * failures go through reasonOf and answeredWith, so a transport failure and a backend failure of
 * the same kind give the same text.
 */
#include "infrastructure/analytics/expected_failure.h"

#include "application/shell/startup_step_timeout_exception.h"
#include "core/async/cancellable_wait.h"
#include "core/attribution/invite_link_not_configured.h"
#include "core/network/http_error.h"
#include "core/network/unusable_answer.h"
#include "core/plugins/feature_library.h"
#include "core/storage/preference_save_exception.h"
#include "domain/backend/firebase_functions_exception.h"
#include "domain/backend/functions_not_configured_exception.h"
#include "domain/backend/malformed_answer.h"
#include "domain/lottery/no_internet_connection_error.h"
#include "domain/lottery/unreadable_ticket_picture.h"
#include "domain/products/product_link_not_opened.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "infrastructure/storage/box_store_exception.h"
#include "infrastructure/storage/file_access_exception.h"
#include "platform/files/file_write_exception.h"

namespace {

// Every kind is a state of the network or of what a server sent, none a fault of the app.
QString reasonOf(HttpError::Kind kind) {
    // Every named kind returns inside the switch; the line after it is reached only for a value
    // outside the named ones.
    switch (kind) {
    case HttpError::Kind::network:
        return QStringLiteral("offline");
    case HttpError::Kind::refused:
        return QStringLiteral("the server refused the connection");
    case HttpError::Kind::brokenOff:
        return QStringLiteral("the server closed the connection without a whole HTTP answer");
    case HttpError::Kind::timeout:
        return QStringLiteral("the server answered too slowly");
    case HttpError::Kind::refusedAddress:
        return QStringLiteral("an address the app does not call");
    case HttpError::Kind::tls:
        return QStringLiteral("no secure connection");
    case HttpError::Kind::tooManyRedirects:
    case HttpError::Kind::refusedRedirect:
        return QStringLiteral("a refused redirect");
    case HttpError::Kind::bodyTooLarge:
        return QStringLiteral("an answer cut at its size limit");
    case HttpError::Kind::undecodable:
        return QStringLiteral("an answer that cannot be decoded");
    }
    return QStringLiteral("a failed request");
}

QString noRoom() {
    return QStringLiteral("no room left on the disk");
}

QString unreadableAnswer() {
    return QStringLiteral("an answer the app cannot read");
}

QString unreadablePicture() {
    return QStringLiteral("a picture the app cannot read");
}

// A 2xx status with an unusable body puts the fault in the body, not the status: 204 gives the
// unreadable-answer text, while 503 gives "the server answered with status 503".
QString answeredWith(int status) {
    if (status >= 200 && status < 300)
        return unreadableAnswer();
    return QStringLiteral("the server answered with status %1").arg(status);
}

}  // namespace

std::optional<QString> expectedFailureReason(const std::exception_ptr& failure) {
    // A null pointer carries no failure, so there is nothing to explain.
    if (!failure)
        return std::nullopt;
    try {
        // Rethrowing is how an exception_ptr's type is tested. The first matching handler wins, so
        // a type derived from one listed earlier gets the earlier reason.
        std::rethrow_exception(failure);
    } catch (const FeatureUnavailable&) {
        return QStringLiteral("a feature library cannot be opened");
    } catch (const LoadCancelled&) {
        return QStringLiteral("the user cancelled");
    } catch (const StartupStepTimeoutException&) {
        return QStringLiteral("a start-up step waited past its time limit");
    } catch (const FunctionsNotConfiguredException&) {
        return QStringLiteral("no backend is configured");
    } catch (const InviteLinkNotConfigured&) {
        return QStringLiteral("no invite link is configured");
    } catch (const NoInternetConnectionError&) {
        return QStringLiteral("offline");
    } catch (const MalformedAnswer&) {
        return unreadableAnswer();
    } catch (const MalformedImagePickerException&) {
        return unreadablePicture();
    } catch (const UnreadableTicketPicture&) {
        return unreadablePicture();
    } catch (const ProductLinkNotOpened& error) {
        // The link's controls are hidden for a product without one: asked for anyway, the app erred.
        if (error.hasLink())
            return QStringLiteral("no app here opens the product's link");
        return std::nullopt;
    } catch (const FileAccessException& error) {
        // Only a full disk makes a file error expected; any other cause returns none, so the error
        // stays a fault.
        if (error.noRoom())
            return noRoom();
        return std::nullopt;
    } catch (const FileWriteException& error) {
        if (error.noRoom())
            return noRoom();
        return std::nullopt;
    } catch (const PreferenceSaveException& error) {
        if (error.noRoom())
            return noRoom();
        return std::nullopt;
    } catch (const BoxStoreException& error) {
        // Cause none leaves the switch and returns none, like any cause with no reason of its own.
        switch (error.cause()) {
        case BoxStoreException::Cause::noRoom:
            return noRoom();
        case BoxStoreException::Cause::notAFile:
            return QStringLiteral("something other than a file in the store file's place");
        case BoxStoreException::Cause::none:
            break;
        }
        return std::nullopt;
    } catch (const HttpError& error) {
        return reasonOf(error.kind());
    } catch (const UnusableAnswer& error) {
        return answeredWith(error.status());
    } catch (const FirebaseFunctionsException& error) {
        // The code the callers are given is the same for every kind of network failure.
        if (error.code() == FirebaseFunctionsException::networkFailureCode())
            return reasonOf(error.networkFailure().value_or(HttpError::Kind::network));
        // A backend that answered with a status is judged as in answeredWith, so a 2xx counts as
        // unreadable; with neither a network failure nor a status, none.
        if (const std::optional<int> status = error.answerStatus())
            return answeredWith(*status);
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}
