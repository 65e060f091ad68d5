#pragma once

#include "domain/codes/uuid.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class ViewBarcode;

// What the product result's header shows of its record; the header is rebuilt only when this
// changes.
struct ProductHeaderState {
    Uuid id{QString()};
    bool isProduct = false;
    bool isEcommerce = false;
    QStringList images = {};
    QString icon = {};
    QString name = {};
    std::optional<QString> bottomText = std::nullopt;
    std::optional<QString> topText = std::nullopt;
    std::optional<QString> scoreImageAsset = std::nullopt;
    std::optional<double> rating = std::nullopt;

    static ProductHeaderState from(const ViewBarcode& view);

    // For QML; absent texts are empty, the rating is its text.
    QVariantMap toVariant() const;

    bool operator==(const ProductHeaderState& other) const = default;
};
