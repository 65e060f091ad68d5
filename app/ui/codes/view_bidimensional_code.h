#pragma once

#include "domain/actions/code_action_callbacks.h"
#include "ui/codes/code_action_reaction.h"
#include "ui/codes/view_bidimensional_code_field.h"
#include "ui/codes/view_code_object.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

class BidimensionalCode;

// What a two-dimensional view record adds to its header.
struct ViewBidimensionalContent {
    // The label of the main action's button.
    QString callToAction = {};
    // Whether the record offers its main action.
    bool isLaunchable = true;
    std::vector<ViewBidimensionalCodeField> fields = {};
    // The record the main action runs for; absent for a type without an action.
    std::shared_ptr<const BidimensionalCode> actionRecord = nullptr;
    // The result screen shows its loading overlay while the action runs.
    bool launchHasLoadingSpinner = false;
};

// The view record of a QR, Data Matrix or Aztec code: its header, its rows and its main action
// with the reactions to the action's outcome.
class ViewBidimensionalCode : public ViewCodeObject {
public:
    ViewBidimensionalCode(ViewCodeObjectHeader header, ViewBidimensionalContent content)
        : ViewCodeObject(std::move(header)), content_(std::move(content)) {}

    const QString& callToAction() const { return content_.callToAction; }
    bool isLaunchable() const { return content_.isLaunchable; }
    const std::vector<ViewBidimensionalCodeField>& fields() const { return content_.fields; }
    bool launchHasLoadingSpinner() const { return content_.launchHasLoadingSpinner; }

    // The record's main action: starts the action service of its type and completes once it has
    // started; the outcome arrives through the callbacks. Throws
    // QrCodeUnimplementedActionException when the record has no action.
    QCoro::Task<> action(CodeActionErrorCallback codeActionErrorCallback,
                         CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                         CodeActionSuccessCallback codeActionSuccessCallback) const;

    // The reactions to the three outcomes; none unless the type has one, except for an error: an
    // action fails when nothing on the system takes what it hands over (a link, a message, a
    // place), which is said with the alert that the code could not be launched, whatever the code.
    virtual CodeActionReaction codeActionSuccessCallback() const { return CodeActionReaction::none(); }
    virtual CodeActionReaction codeActionPermissionDeniedCallback() const { return CodeActionReaction::none(); }
    virtual CodeActionReaction codeActionErrorCallback(std::optional<int> errorCode) const;

    // Then call to action, launchability, the rows, the spinner flag and the bound record's properties.
    ValueList props() const override;

private:
    ViewBidimensionalContent content_;
};
