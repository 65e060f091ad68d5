/*
 * Checks reading and writing nutrient data and the four-part nutrient information built from it. A
 * nutrient needs a decimal value and an exact level name. Absent parts read as absent and are
 * written back as null, and malformed input throws an exception that carries the offending map.
 */
#include "domain/codes/malformed_map_exception.h"
#include "domain/products/malformed_nutrient_level_map_exception.h"
#include "domain/products/nutrient_information.h"

#include <gtest/gtest.h>

namespace {

ValueMap nutrient(Value level, Value value) {
    return {{QStringLiteral("nutrientLevel"), std::move(level)}, {QStringLiteral("value"), std::move(value)}};
}

TEST(NutrientInformationTest, NutrientDataNeedsADecimalValueAndAnExactLevelName) {
    // Reading and then writing gives back the same map.
    const NutrientData read = NutrientData::fromMap(nutrient("high", 3.0));
    EXPECT_EQ(read, NutrientData(NutrientLevel::high, 3.0));
    EXPECT_EQ(read.toMap(), nutrient("high", 3.0));

    // A whole-number, text, null or missing value is rejected. So is a level that is unknown,
    // differs in case, is a number, or is missing.
    const struct {
        const char* name;
        ValueMap map;
    } rejected[] = {
        {"whole number", nutrient("low", 3)},
        {"text value", nutrient("low", "3.0")},
        {"null value", nutrient("low", Value())},
        {"no value", {{QStringLiteral("nutrientLevel"), "low"}}},
        {"unknown level name", nutrient("moderate", 1.0)},
        {"level in another case", nutrient("Low", 1.0)},
        {"level as number", nutrient(1, 1.0)},
        {"no level", {{QStringLiteral("value"), 1.0}}},
    };
    for (const auto& c : rejected) {
        try {
            NutrientData::fromMap(c.map);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const MalformedNutrientLevelMapException& error) {
            // The exception holds the exact map that was rejected.
            EXPECT_EQ(error.map(), c.map) << c.name;
        }
    }
}

TEST(NutrientInformationTest, AbsentPartsReadAsAbsentAndWriteAsNull) {
    // A missing key and an explicit null both read as absent.
    const auto information = NutrientInformation::fromMap(
        {{QStringLiteral("salt"), nutrient("medium", 0.8)}, {QStringLiteral("sugars"), Value()}});
    EXPECT_EQ(information.salt, NutrientData(NutrientLevel::medium, 0.8));
    EXPECT_FALSE(information.fat.has_value());
    EXPECT_FALSE(information.saturatedFat.has_value());
    EXPECT_FALSE(information.sugars.has_value());

    const ValueMap written = information.toMap();
    // All four keys are written, absent ones as null, and reading the result back gives equal
    // information.
    EXPECT_EQ(written.keys(), (QStringList{QStringLiteral("fat"), QStringLiteral("salt"), QStringLiteral("saturatedFat"),
                                           QStringLiteral("sugars")}));
    EXPECT_TRUE(written.value(QStringLiteral("fat")).isNull());
    EXPECT_TRUE(written.value(QStringLiteral("saturatedFat")).isNull());
    EXPECT_TRUE(written.value(QStringLiteral("sugars")).isNull());
    EXPECT_EQ(NutrientInformation::fromMap(written), information);

    // A part that is not a map throws MalformedMapException, while a malformed nutrient inside one
    // throws the nutrient exception.
    EXPECT_THROW(NutrientInformation::fromMap({{QStringLiteral("fat"), "low"}}), MalformedMapException);
    EXPECT_THROW(NutrientInformation::fromMap({{QStringLiteral("fat"), nutrient("low", 2)}}),
                 MalformedNutrientLevelMapException);
}

}  // namespace
