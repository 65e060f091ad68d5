#pragma once

#include "core/values/value.h"

#include <QString>

#include <optional>

// One picture of a marketplace product.
class ImageVariant {
public:
    explicit ImageVariant(QString url, std::optional<QString> variant = std::nullopt)
        : url_(std::move(url)), variant_(std::move(variant)) {}

    // "url" a required text, "variant" an optional one; throws MalformedMapException otherwise.
    static ImageVariant fromFields(const ValueMap& fields);

    const QString& url() const { return url_; }
    const std::optional<QString>& variant() const { return variant_; }

    ValueMap serializeFields() const;
    bool operator==(const ImageVariant& other) const = default;

private:
    QString url_;
    std::optional<QString> variant_;
};
