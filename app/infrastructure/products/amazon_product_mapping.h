#pragma once

#include "core/time/date_time.h"
#include "domain/codes/barcode.h"

#include <QUrl>

#include <memory>
#include <optional>

// A marketplace product of the lookup's answer, and the address of its main picture.
struct AmazonProductAnswer {
    std::shared_ptr<const Product> product;
    std::optional<QUrl> primaryImage;
};

// Reads an "amazon" answer. Throws MalformedMapException for reading errors.
AmazonProductAnswer mapAmazonProduct(const ValueMap& answer, const std::shared_ptr<const Barcode>& barcode,
                                     const DateTime& now);
