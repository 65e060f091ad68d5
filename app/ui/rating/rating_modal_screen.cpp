/*
 * Adapts a RatingModalBloc from the service locator into QML properties and invokable actions. The
 * constructor forwards the bloc's change signals and reports the modal as shown. User actions
 * become bloc events that carry the completion. Closing emits closed once, and destruction closes
 * the bloc.
 */
#include "ui/rating/rating_modal_screen.h"

#include "application/rating/rating_modal_bloc.h"
#include "core/di/service_locator.h"

namespace {

struct StatusName {
    // std::visit needs one overload for each state alternative; each overload maps one state to
    // the status string.
    QString operator()(const RatingModalAvailable&) const { return QStringLiteral("form"); }
    QString operator()(const RatingModalIsSending&) const { return QStringLiteral("sending"); }
    QString operator()(const RatingModalIsSendingSuccess&) const { return QStringLiteral("success"); }
    QString operator()(const RatingModalIsSendingFailed&) const { return QStringLiteral("failed"); }
    QString operator()(const RatingModalNoInternetConnection&) const { return QStringLiteral("noConnection"); }
};

}  // namespace

RatingModalScreen::RatingModalScreen(RatingModalPresenter::Completion completion, QObject* parent)
    : QObject(parent),
      bloc_(ServiceLocator::instance().get<RatingModalBloc>()),
      completion_(std::move(completion)) {
    connect(bloc_.get(), &StateHolder::stateChanged, this, &RatingModalScreen::stateChanged);
    connect(bloc_.get(), &RatingModalBloc::ratingChanged, this, &RatingModalScreen::ratingChanged);
    // submitEnabled depends on both the rating and the opinion, so a change to either also fires
    // inputChanged.
    connect(bloc_.get(), &RatingModalBloc::ratingChanged, this, &RatingModalScreen::inputChanged);
    connect(bloc_.get(), &RatingModalBloc::opinionChanged, this, &RatingModalScreen::opinionChanged);
    connect(bloc_.get(), &RatingModalBloc::opinionChanged, this, &RatingModalScreen::inputChanged);
    bloc_->add(RatingModalShown{});
}

RatingModalScreen::~RatingModalScreen() {
    bloc_->close();
}

QString RatingModalScreen::status() const {
    return std::visit(StatusName{}, bloc_->state());
}

int RatingModalScreen::retryCount() const {
    const auto* offline = std::get_if<RatingModalNoInternetConnection>(&bloc_->state());
    return offline ? offline->retryCount : 0;
}

int RatingModalScreen::rating() const {
    return bloc_->rating();
}

QString RatingModalScreen::opinion() const {
    return bloc_->opinion();
}

bool RatingModalScreen::asksOpinion() const {
    // The header's scores 1–3 correspond to ratings 0–2 here, and a negative rating means nothing
    // is selected.
    return rating() >= 0 && rating() <= 2;
}

bool RatingModalScreen::submitEnabled() const {
    if (rating() < 0)
        return false;
    // For example, rating 1 with an empty opinion disables submit, while rating 4 enables it with
    // no text.
    return !asksOpinion() || !opinion().isEmpty();
}

void RatingModalScreen::select(int index) {
    bloc_->add(RatingModalSelectRating{index});
}

void RatingModalScreen::setOpinion(const QString& text) {
    bloc_->setOpinion(text);
}

void RatingModalScreen::submit() {
    // A tap while sending is ignored, so no second send starts; a first submit starts with a retry
    // count of 0.
    if (submitEnabled() && status() != QLatin1String("sending"))
        bloc_->add(RatingModalSendRating{completion_, RatingMoment::requested_by_user, 0});
}

void RatingModalScreen::cancel() {
    if (status() != QLatin1String("sending"))
        close();
}

void RatingModalScreen::retry() {
    // In the no-connection state with retryCount 2 this sends with 3; from any other state it
    // sends with 1.
    bloc_->add(RatingModalSendRating{completion_, RatingMoment::requested_by_user, retryCount() + 1});
}

void RatingModalScreen::close() {
    // The guard makes closed fire only once, even if close is called repeatedly.
    if (closed_)
        return;
    closed_ = true;
    Q_EMIT closed();
}

void RatingModalScreen::backToForm() {
    bloc_->add(RatingModalBackToForm{});
}
