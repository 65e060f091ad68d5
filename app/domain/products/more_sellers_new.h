#pragma once

#include "core/values/value.h"

#include <QString>

// One other offer of a marketplace product.
class MoreSellersNew {
public:
    MoreSellersNew(QString sellerName, double price, QString symbol)
        : sellerName_(std::move(sellerName)), price_(price), symbol_(std::move(symbol)) {}

    // "sellerName" and "symbol" required texts, "price" a required decimal; throws
    // MalformedMapException otherwise.
    static MoreSellersNew fromFields(const ValueMap& fields);

    const QString& sellerName() const { return sellerName_; }
    double price() const { return price_; }
    // The currency symbol of the price.
    const QString& symbol() const { return symbol_; }

    ValueMap serializeFields() const;
    bool operator==(const MoreSellersNew& other) const = default;

private:
    QString sellerName_;
    double price_;
    QString symbol_;
};
