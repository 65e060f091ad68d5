#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How much of a nutrient a food holds, as the food database rates it; stored by name.
enum class NutrientLevel { unknown, low, medium, high };

namespace NutrientLevels {
QString toString(NutrientLevel level);
// Exact, case-sensitive names only.
std::optional<NutrientLevel> fromString(QStringView name);
}  // namespace NutrientLevels
