/*
 * Decides when the app may ask for a rating and records each prompt. The decision combines remote
 * config, the stored submitted-form flag, a per-session flag and a per-version prompt count kept
 * in local storage. execute either shows the in-app modal or asks the store, and countPrompt then
 * updates the stored version and count. promptEnabled_ follows config and the submitted flag, and
 * emits promptEnabledChanged when a completed modal or a store review changes it.
 */
#include "application/rating/rating_service.h"

#include "core/async/start_detached.h"
#include "domain/analytics/analytics_service.h"
#include "domain/config/app_config_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/rating/rating_modal_presenter.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "platform/review/store_review.h"

namespace {

const QString versionKey = QStringLiteral("VERSION_KEY");
const QString versionQuotaKey = QStringLiteral("VERSION_QUOTA");
const QString formSubmittedKey = QStringLiteral("REVIEW_FORM_SUBMITTED");
const QString promptEnabledConfigKey = QStringLiteral("review_prompt_enabled");

}  // namespace

RatingService::RatingService(Collaborators collaborators) : c_(std::move(collaborators)) {
    // Computed once at construction from config and storage; it changes later only through
    // refreshPromptEnabled.
    promptEnabled_ = shouldShowInternal();
}

RatingService::~RatingService() = default;

QCoro::Task<bool> RatingService::shouldShow() {
    const bool connected = co_await hasConnection();
    if (!connected)
        co_return false;
    // Any one of these blocks the prompt: remote config turned off, a submitted form, or a prompt
    // already made in this session.
    if (!c_.config->getBool(promptEnabledConfigKey) || formIsSubmitted() ||
        c_.session->readSessionFlag(SessionFlags::promptReviews))
        co_return false;
    // The version is fetched and kept here because shouldShowInVersion compares against it; until
    // it is set, that check looks only at the count.
    installedVersion_ = co_await c_.installedVersion();
    co_return shouldShowInVersion();
}

bool RatingService::shouldShowInternal() const {
    return c_.config->getBool(promptEnabledConfigKey) && !formIsSubmitted();
}

// A count stored for another version than the installed one belongs to the past: the new
// version starts at 0, or automatic prompts would never come back after an update.
bool RatingService::shouldShowInVersion() const {
    // With stored version A and a full count, installed version B returns true; while
    // installedVersion_ is empty, only the count decides.
    const bool otherVersion = installedVersion_ && c_.storage->readString(versionKey) != *installedVersion_;
    return otherVersion || promptsInVersion() < promptsPerVersion;
}

bool RatingService::hasReachedQuotaInVersion() const {
    return promptsInVersion() >= promptsPerVersion;
}

bool RatingService::formIsSubmitted() const {
    return c_.storage->readBool(formSubmittedKey).value_or(false);
}

QCoro::Task<bool> RatingService::hasConnection() {
    co_return co_await c_.connectivity->hasConnection();
}

QCoro::Task<> RatingService::execute(bool useStorePrompt, RatingMoment moment) {
    if (!useStorePrompt) {
        co_await showModal(moment);
        co_return;
    }
    // A user request is logged even when the store cannot prompt, and it is counted either way; an
    // automatic moment is logged and counted only when the store can prompt.
    if (moment == RatingMoment::requested_by_user) {
        logPrompt(moment);
        const bool available = co_await c_.storeReview->isAvailable();
        if (available)
            co_await requestStoreReview();
    } else {
        const bool available = co_await c_.storeReview->isAvailable();
        if (!available)
            co_return;
        logPrompt(moment);
        co_await requestStoreReview();
    }
    co_await countPrompt();
}

QCoro::Task<> RatingService::showModal(RatingMoment moment) {
    logPrompt(moment);
    // The modal always gets requested_by_user; the given moment reaches only the analytics log.
    // The completion captures this, so the service must outlive the modal.
    co_await c_.modal->show(RatingMoment::requested_by_user, [this] { return modalCompleted(); });
}

QCoro::Task<> RatingService::modalCompleted() {
    const bool connected = co_await hasConnection();
    // When offline, the prompt is neither counted nor refreshed.
    if (!connected)
        co_return;
    refreshPromptEnabled();
    co_await countPrompt();
}

QCoro::Task<> RatingService::requestStoreReview() {
    co_await c_.storeReview->requestReview();
    refreshPromptEnabled();
}

// The writes are started and not awaited.
QCoro::Task<> RatingService::countPrompt() {
    const QString version = co_await c_.installedVersion();
    installedVersion_ = version;
    // A missing stored version reads as empty, so the first prompt ever writes the version and a
    // count of 1; when the stored version matches, the count goes up by one.
    if (c_.storage->readString(versionKey).value_or(QString()) != version) {
        startDetached(c_.storage->write(versionKey, version));
        startDetached(c_.storage->write(versionQuotaKey, qint64{1}));
    } else {
        startDetached(c_.storage->write(versionQuotaKey, promptsInVersion() + 1));
    }
    startDetached(c_.session->setSessionFlag(SessionFlags::promptReviews));
}

void RatingService::logPrompt(RatingMoment moment) {
    startDetached(c_.analytics->logEvent(QStringLiteral("show_rating_modal"),
                                         ValueMap{{QStringLiteral("rating_modal_trigger"), ratingMomentSource(moment)}}));
}

void RatingService::refreshPromptEnabled() {
    const bool enabled = shouldShowInternal();
    if (enabled == promptEnabled_)
        return;
    promptEnabled_ = enabled;
    Q_EMIT promptEnabledChanged();
}

qint64 RatingService::promptsInVersion() const {
    return c_.storage->readCounter(versionQuotaKey);
}
