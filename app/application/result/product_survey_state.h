#pragma once

#include <QString>

// Which of the two survey cards the product result shows.
struct ProductSurveyState {
    bool showSurveyCard = false;
    bool showThanksCard = false;

    bool operator==(const ProductSurveyState& other) const = default;
    QString describe() const {
        return QStringLiteral("ProductSurveyState(showSurveyCard: %1, showThanksCard: %2)")
            .arg(showSurveyCard ? "true" : "false", showThanksCard ? "true" : "false");
    }
};
