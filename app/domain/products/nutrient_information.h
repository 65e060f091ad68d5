#pragma once

#include "core/values/value.h"
#include "domain/products/nutrient_data.h"

#include <optional>

// The four nutrients that the food database rates, each present or absent.
struct NutrientInformation {
    std::optional<NutrientData> fat = std::nullopt;
    std::optional<NutrientData> salt = std::nullopt;
    std::optional<NutrientData> saturatedFat = std::nullopt;
    std::optional<NutrientData> sugars = std::nullopt;

    // A part whose key is missing or null is absent; a present part must be a nutrient map.
    static NutrientInformation fromMap(const ValueMap& map);

    // All four keys, absent parts as null.
    ValueMap toMap() const;
    bool operator==(const NutrientInformation& other) const = default;
};
