#pragma once

#include "core/time/date_time.h"
#include "domain/codes/barcode.h"

#include <QByteArray>

#include <memory>
#include <optional>

// A catalogue product of the lookup's answer, and its picture when the answer carries one.
struct ClassicProductAnswer {
    std::shared_ptr<const Product> product;
    std::optional<QByteArray> picture;
};

// Reads a "classic" answer by its source ("EAN", "OpenFood", "OpenBeauty"). Throws
// InvalidFormatApiProductResponseError when the source's object is missing, MalformedMapException
// for other reading errors, NutrientAmountException for a nutrient amount that is not a number.
ClassicProductAnswer mapClassicProduct(const ValueMap& answer, const std::shared_ptr<const Barcode>& barcode,
                                       const DateTime& now);
