/*
 * Holds the survey sheet's chosen reason and its comment. Every real change emits changed, so all
 * bound properties re-read, and submitted fires only when the answer is complete.
 */
#include "ui/result/result_survey_sheet_model.h"

#include "resources/l10n/s.h"

void ResultSurveySheetModel::setComment(const QString& comment) {
    // An unchanged comment returns early, so no needless change signal is sent.
    if (comment == comment_)
        return;
    comment_ = comment;
    Q_EMIT changed();
}

bool ResultSurveySheetModel::canSubmit() const {
    if (selectedOption_ < 0)
        return false;
    // Option 2 ("Other") with an empty comment cannot be submitted; option 0 or 1 can be, with no
    // comment.
    return selectedOption_ != otherOption || !comment_.isEmpty();
}

QStringList ResultSurveySheetModel::options() const {
    const auto s = S::current();
    return {s->resultsPageSurveyOption1(), s->resultsPageSurveyOption2(), s->resultsPageSurveyOption3()};
}

void ResultSurveySheetModel::select(int option) {
    // Accepts indexes 0 to otherOption, one for each of the three options; selecting the current
    // option again emits nothing.
    if (option < 0 || option > otherOption || option == selectedOption_)
        return;
    selectedOption_ = option;
    Q_EMIT changed();
}

void ResultSurveySheetModel::submit() {
    // Does nothing when the answer is incomplete, and the sheet keeps its state after a submit.
    if (canSubmit())
        Q_EMIT submitted(selectedOption_, comment_);
}
