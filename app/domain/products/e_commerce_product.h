/*
 * Declares the marketplace product and its details struct. The product holds the details by value
 * and returns each field unchanged. fromFields and serializeFields in the source file move the
 * fields to and from the stored map. Every field is optional, so a default-constructed details
 * struct describes a product with nothing known beyond its common part.
 */
#pragma once

#include "domain/products/image_variant.h"
#include "domain/products/more_sellers_new.h"
#include "domain/products/product.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The own fields of a marketplace product.
struct ECommerceProductDetails {
    // No list means the answer gave none, while an empty vector means it gave an empty list.
    std::optional<std::vector<ImageVariant>> imageVariants = std::nullopt;
    std::optional<double> rating = std::nullopt;
    // The three main-price figures are kept as given; nothing here relates them to each other.
    std::optional<double> mainPrice = std::nullopt;
    std::optional<double> mainPriceOriginal = std::nullopt;
    std::optional<double> mainPriceDiscount = std::nullopt;
    // The currency is read separately from mainPrice, so either can be present without the other.
    std::optional<QString> mainPriceCurrency = std::nullopt;
    std::optional<double> secondaryPrice = std::nullopt;
    std::optional<QString> secondaryPriceCurrency = std::nullopt;
    // Each element is one other offer with its own price and currency symbol.
    std::optional<std::vector<MoreSellersNew>> moreSellersNew = std::nullopt;
    // One text per element, in the order of the stored list.
    std::optional<QStringList> description = std::nullopt;
};

// A product found on the marketplace: prices, rating, images, other sellers and description.
class ECommerceProduct : public Product {
public:
    // Without details, every field is empty.
    ECommerceProduct(const ProductCommon& common, ECommerceProductDetails details = {});

    // Prices and the rating must be decimal numbers, list elements maps (or texts for the
    // description). Throws MalformedMapException otherwise.
    static std::shared_ptr<const ECommerceProduct> fromFields(const ProductCommon& common, const ValueMap& fields);

    const std::optional<std::vector<ImageVariant>>& imageVariants() const { return details_.imageVariants; }
    std::optional<double> rating() const { return details_.rating; }
    std::optional<double> mainPrice() const { return details_.mainPrice; }
    std::optional<double> mainPriceOriginal() const { return details_.mainPriceOriginal; }
    std::optional<double> mainPriceDiscount() const { return details_.mainPriceDiscount; }
    const std::optional<QString>& mainPriceCurrency() const { return details_.mainPriceCurrency; }
    std::optional<double> secondaryPrice() const { return details_.secondaryPrice; }
    const std::optional<QString>& secondaryPriceCurrency() const { return details_.secondaryPriceCurrency; }
    const std::optional<std::vector<MoreSellersNew>>& moreSellersNew() const { return details_.moreSellersNew; }
    const std::optional<QStringList>& description() const { return details_.description; }

    ProductType productType() const override { return ProductType::ecommerce_product; }
    ValueMap serializeFields() const override;

private:
    // Set only by the constructor; no member changes it afterwards.
    ECommerceProductDetails details_;
};
