/*
 * Keeps one RatingModals alive for the application's lifetime and hands each screen to whichever
 * host has connected to requested.
 */
#include "ui/rating/rating_modals.h"

#include "core/lifetime/application_lifetime.h"

#include <QMetaMethod>

RatingModals& RatingModals::instance() {
    static RatingModals& modals = ApplicationLifetime::keep(new RatingModals);
    return modals;
}

bool RatingModals::present(RatingModalScreen* screen) {
    // Without a connected receiver the emit would reach no one, so the caller is told that no
    // window can show the modal.
    if (!isSignalConnected(QMetaMethod::fromSignal(&RatingModals::requested)))
        return false;
    Q_EMIT requested(screen);
    return true;
}
