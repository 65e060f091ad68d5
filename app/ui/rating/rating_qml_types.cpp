/*
 * Registers the single RatingModals as a QML singleton, and RatingModalScreen as a type QML can
 * use but never create, both under Tivora.Rating 1.0.
 */
#include "ui/rating/rating_qml_types.h"

#include "ui/rating/rating_modal_screen.h"
#include "ui/rating/rating_modals.h"

#include <QQmlEngine>

void exposeRatingToQml() {
    qmlRegisterSingletonInstance("Tivora.Rating", 1, 0, "RatingModals", &RatingModals::instance());
    qmlRegisterUncreatableType<RatingModalScreen>("Tivora.Rating", 1, 0, "RatingModalScreen",
                                                 QStringLiteral("Made by the review prompt"));
}
