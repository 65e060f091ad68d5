/*
 * Forwards the survey card's actions to a ResultSurveyCompanion and shows the companion's state to
 * QML. Each method checks for a null companion: both cards then stay hidden and every action does
 * nothing.
 */
#include "ui/result/result_survey_view_model.h"

#include "application/result/result_survey_companion.h"
#include "core/async/start_detached.h"

ResultSurveyViewModel::ResultSurveyViewModel(ResultSurveyCompanion* companion, QObject* parent)
    : QObject(parent), companion_(companion) {
    // Relays the companion's change signal, so QML re-reads both card flags whenever the
    // companion's state changes.
    connect(companion, &ResultSurveyCompanion::changed, this, &ResultSurveyViewModel::changed);
}

bool ResultSurveyViewModel::showSurveyCard() const {
    return companion_ && companion_->state().showSurveyCard;
}

bool ResultSurveyViewModel::showThanksCard() const {
    return companion_ && companion_->state().showThanksCard;
}

void ResultSurveyViewModel::yes() {
    if (companion_)
        startDetached(companion_->answerYes());
}

void ResultSurveyViewModel::no() {
    if (!companion_)
        return;
    // "No" is recorded at once, and then the view is asked to open the detail sheet.
    companion_->answerNo();
    Q_EMIT detailsRequested();
}

void ResultSurveyViewModel::close() {
    if (companion_)
        startDetached(companion_->answerClose());
}

void ResultSurveyViewModel::closeThanks() {
    if (companion_)
        companion_->hideThanksCard();
}

void ResultSurveyViewModel::submit(int option, const QString& comment) {
    if (companion_)
        companion_->submitDetails(option, comment);
}
