#include "ui/rating/rating_modals.h"

#include <QMetaMethod>

RatingModals& RatingModals::instance() {
    static RatingModals modals;
    return modals;
}

bool RatingModals::present(RatingModalScreen* screen) {
    if (!isSignalConnected(QMetaMethod::fromSignal(&RatingModals::requested)))
        return false;
    Q_EMIT requested(screen);
    return true;
}
