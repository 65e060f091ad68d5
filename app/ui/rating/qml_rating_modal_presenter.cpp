/*
 * Shows a rating modal screen, waits until it signals closed, then schedules its deletion. A
 * screen that the modal host refuses is deleted at once.
 */
#include "ui/rating/qml_rating_modal_presenter.h"

#include "ui/rating/rating_modal_screen.h"
#include "ui/rating/rating_modals.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

QCoro::Task<> QmlRatingModalPresenter::show(RatingMoment, Completion onCompleted) {
    QPointer<RatingModalScreen> screen = new RatingModalScreen(std::move(onCompleted));
    if (!RatingModals::instance().present(screen)) {
        delete screen;
        co_return;
    }
    co_await qCoro(screen.data(), &RatingModalScreen::closed);
    if (screen)
        screen->deleteLater();
}
