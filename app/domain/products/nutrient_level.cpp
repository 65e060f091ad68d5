/*
 * Converts NutrientLevel to and from its stored name through one four-entry table, so both
 * directions use the same names.
 */
#include "domain/products/nutrient_level.h"

#include "core/values/enum_names.h"

namespace {

using N = NutrientLevel;
constexpr EnumNames<N, 4> names{{{{N::unknown, "unknown"}, {N::low, "low"}, {N::medium, "medium"}, {N::high, "high"}}}};

}  // namespace

namespace NutrientLevels {
QString toString(NutrientLevel level) { return names.name(level); }
std::optional<NutrientLevel> fromString(QStringView name) { return names.parse(name); }
}  // namespace NutrientLevels
