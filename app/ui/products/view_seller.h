/*
 * Holds one other marketplace offer, copied from a MoreSellersNew as name, price and currency
 * symbol for display and equality checks.
 */
#pragma once

#include "domain/products/more_sellers_new.h"

#include <QString>

// One other offer of a marketplace product.
struct ViewSeller {
    QString name = {};
    double price = 0.0;
    QString currencySymbol = {};

    static ViewSeller fromMoreSellersNew(const MoreSellersNew& seller) {
        return {seller.sellerName(), seller.price(), seller.symbol()};
    }

    bool operator==(const ViewSeller& other) const = default;
};
