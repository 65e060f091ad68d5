/*
 * Converts the four optional nutrient parts to and from a value map. Both directions walk one
 * table that pairs each key with a member pointer, so keys and their order always match between
 * reading and writing.
 */
#include "domain/products/nutrient_information.h"

#include "domain/codes/field_reader.h"

#include <array>

namespace {

using Part = std::optional<NutrientData> NutrientInformation::*;

struct NamedPart {
    const char* key;
    Part part;
};

// A new nutrient member needs only an entry here, which fromMap and toMap then both pick up.
constexpr std::array<NamedPart, 4> parts{{{"fat", &NutrientInformation::fat},
                                          {"salt", &NutrientInformation::salt},
                                          {"saturatedFat", &NutrientInformation::saturatedFat},
                                          {"sugars", &NutrientInformation::sugars}}};

}  // namespace

NutrientInformation NutrientInformation::fromMap(const ValueMap& map) {
    const FieldReader reader(map);
    NutrientInformation information;
    for (const auto& [key, part] : parts) {
        if (const auto partMap = reader.optionalMap(QString::fromLatin1(key)))
            information.*part = NutrientData::fromMap(*partMap);
    }
    return information;
}

ValueMap NutrientInformation::toMap() const {
    ValueMap map;
    for (const auto& [key, part] : parts) {
        const auto& data = this->*part;
        map.insert(QString::fromLatin1(key), data ? Value(data->toMap()) : Value());
    }
    return map;
}
