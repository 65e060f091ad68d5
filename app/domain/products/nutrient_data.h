#pragma once

#include "core/values/value.h"
#include "domain/products/nutrient_level.h"

// The level of one nutrient and its amount as the food database gave it.
class NutrientData {
public:
    NutrientData(NutrientLevel nutrientLevel, double value) : nutrientLevel_(nutrientLevel), value_(value) {}

    // Throws MalformedNutrientLevelMapException unless "value" is a decimal number and
    // "nutrientLevel" names a level.
    static NutrientData fromMap(const ValueMap& map);

    NutrientLevel nutrientLevel() const { return nutrientLevel_; }
    double value() const { return value_; }

    ValueMap toMap() const;
    bool operator==(const NutrientData& other) const = default;

private:
    NutrientLevel nutrientLevel_;
    double value_;
};
