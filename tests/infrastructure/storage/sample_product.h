/*
 * A test-only product record that holds every ProductRecord field as given and returns it
 * unchanged, so the product stores can be checked without the real product variants. fromBox
 * builds one from a stored BoxProduct, including the category and country fields that the
 * constructor does not take. describeProduct turns any ProductRecord into one ValueMap of all its
 * fields, so two products compare field by field, and SampleBarcode uses that map as part of its
 * content.
 */
#pragma once

#include "domain/storage/product_record.h"
#include "infrastructure/storage/box_product.h"

#include <memory>

namespace test {

// A product-like record for the product stores: the base fields, a type tag and a small flat map.
class SampleProduct : public ProductRecord {
public:
    // The category and issuing-country fields are not parameters, so they stay empty unless
    // fromBox fills them in. Both dates default to fixed local times one day apart.
    SampleProduct(QString productType, Uuid id, QString code, ValueMap fields = {},
                  std::optional<QString> productName = std::nullopt, std::optional<QString> brand = std::nullopt,
                  DateTime creationDate = DateTime::local(2025, 5, 1, 9), DateTime lastUpdateDate = DateTime::local(2025, 5, 2, 9))
        : productType_(std::move(productType)),
          id_(std::move(id)),
          code_(std::move(code)),
          fields_(std::move(fields)),
          productName_(std::move(productName)),
          brand_(std::move(brand)),
          creationDate_(creationDate),
          lastUpdateDate_(lastUpdateDate) {}

    // Copies every stored column, so a value dropped on the way into or out of a box makes the
    // rebuilt product differ from the one that was saved.
    static std::shared_ptr<const ProductRecord> fromBox(const BoxProduct& stored) {
        auto product = std::make_shared<SampleProduct>(stored.productType, Uuid(stored.id), stored.code, stored.fields,
                                                       stored.productName, stored.brand, stored.creationDate,
                                                       stored.lastUpdateDate);
        // These three fields can only be set here, on the still-mutable object, before it is
        // handed out as const.
        product->categoryId_ = stored.categoryId;
        product->categoryName_ = stored.categoryName;
        product->issuingCountry_ = stored.issuingCountry;
        return product;
    }

    const Uuid& id() const override { return id_; }
    const QString& code() const override { return code_; }
    const std::optional<QString>& productName() const override { return productName_; }
    const std::optional<QString>& categoryId() const override { return categoryId_; }
    const std::optional<QString>& categoryName() const override { return categoryName_; }
    const std::optional<QString>& issuingCountry() const override { return issuingCountry_; }
    const std::optional<QString>& brand() const override { return brand_; }
    const DateTime& creationDate() const override { return creationDate_; }
    const DateTime& lastUpdateDate() const override { return lastUpdateDate_; }
    QString productType() const override { return productType_; }
    // Returns the map exactly as it was passed in; SampleProduct does no conversion of its own.
    ValueMap serializeFields() const override { return fields_; }

private:
    QString productType_;
    Uuid id_;
    QString code_;
    ValueMap fields_;
    std::optional<QString> productName_;
    std::optional<QString> categoryId_;
    std::optional<QString> categoryName_;
    std::optional<QString> issuingCountry_;
    std::optional<QString> brand_;
    DateTime creationDate_;
    DateTime lastUpdateDate_;
};

// Every field of a product, for comparing products in tests.
inline Value describeProduct(const ProductRecord& product) {
    // Covers the id, type tag, code, every optional text field, the flat map and both dates. A
    // field lost in a round trip therefore makes two descriptions unequal, even when the ids
    // match.
    return ValueMap{{QStringLiteral("id"), product.id().value()},
                    {QStringLiteral("productType"), product.productType()},
                    {QStringLiteral("code"), product.code()},
                    {QStringLiteral("productName"), product.productName()},
                    {QStringLiteral("categoryId"), product.categoryId()},
                    {QStringLiteral("categoryName"), product.categoryName()},
                    {QStringLiteral("issuingCountry"), product.issuingCountry()},
                    {QStringLiteral("brand"), product.brand()},
                    {QStringLiteral("fields"), product.serializeFields()},
                    {QStringLiteral("creationDate"), product.creationDate()},
                    {QStringLiteral("lastUpdateDate"), product.lastUpdateDate()}};
}

}  // namespace test
