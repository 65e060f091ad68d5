#pragma once

#include "ui/products/view_barcode.h"

#include <QString>

#include <memory>

// The barcode the product result shows (absent until the result is initialised) and which survey
// card is up.
struct ViewProductBarcodeScreenState {
    std::shared_ptr<const ViewBarcode> view = nullptr;
    bool showSurveyCard = false;
    bool showThanksCard = false;

    bool operator==(const ViewProductBarcodeScreenState& other) const {
        const bool sameView = view == other.view || (view && other.view && view->equals(*other.view));
        return sameView && showSurveyCard == other.showSurveyCard && showThanksCard == other.showThanksCard;
    }
    QString describe() const {
        return QStringLiteral("ViewProductBarcodeScreenState(view: %1, showSurveyCard: %2, showThanksCard: %3)")
            .arg(view ? view->description() : QStringLiteral("null"), showSurveyCard ? "true" : "false",
                 showThanksCard ? "true" : "false");
    }
};
