/*
 * Runs a two-dimensional record's main action through executeCodeAction with the bound record.
 * Every error becomes the same alert, and the base properties are extended with this record's
 * content.
 */
#include "ui/codes/view_bidimensional_code.h"

#include "domain/actions/execute_code_action.h"
#include "domain/actions/qr_code_unimplemented_action_exception.h"
#include "domain/codes/bidimensional_code.h"
#include "ui/codes/view_messages.h"

QCoro::Task<> ViewBidimensionalCode::action(CodeActionErrorCallback codeActionErrorCallback,
                                            CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                                            CodeActionSuccessCallback codeActionSuccessCallback) const {
    // action is not a coroutine, so this exception is thrown at the call itself, before any task
    // exists.
    if (!content_.actionRecord)
        throw QrCodeUnimplementedActionException();
    // executeCodeAction takes the callbacks in the order success, error, permission denied, unlike
    // this method's parameters.
    return executeCodeAction(content_.actionRecord, std::move(codeActionSuccessCallback),
                             std::move(codeActionErrorCallback), std::move(codeActionPermissionDeniedCallback));
}

CodeActionReaction ViewBidimensionalCode::codeActionErrorCallback(std::optional<int>) const {
    // The error code is ignored. Every failure shows the same alert with the close button, and it
    // cannot be dismissed by tapping outside.
    const auto s = ViewMessages::current();
    return CodeActionReaction::alertDialog(s->qrResultPageUrlUnavailable(), s->closeButton(), false);
}

ValueList ViewBidimensionalCode::props() const {
    ValueList props = ViewCodeObject::props();
    ValueList rows;
    for (const auto& field : content_.fields)
        rows.emplace_back(field.props());
    // These are appended after the base properties in a fixed order. Without an action record, an
    // empty Value takes its place, so the list length does not depend on it.
    props.insert(props.end(), {content_.callToAction, content_.isLaunchable, Value(std::move(rows)),
                               content_.launchHasLoadingSpinner,
                               content_.actionRecord ? Value(content_.actionRecord->props()) : Value()});
    return props;
}
