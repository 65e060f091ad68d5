#pragma once

#include "domain/products/nutrient_data.h"

// The level of one nutrient and its amount per 100 g, as a food product shows them.
struct ViewNutrientData {
    NutrientLevel level = NutrientLevel::unknown;
    double quantity = 0.0;

    static ViewNutrientData fromNutrientData(const NutrientData& data) { return {data.nutrientLevel(), data.value()}; }

    bool operator==(const ViewNutrientData& other) const = default;
};
