/*
 * Tests Value equality and hashing. Whole numbers and decimals are different kinds, and an empty
 * Value differs from false. Maps keep insertion order but compare and hash without it, and nested
 * lists compare element by element.
 */
#include "core/values/value.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueTest, WholeNumbersAndDecimalsStayApart) {
    EXPECT_TRUE(Value(1).isInt());
    EXPECT_TRUE(Value(1.0).isDouble());
    EXPECT_FALSE(Value(1) == Value(1.0));
    EXPECT_TRUE(Value(QStringLiteral("a")) == Value("a"));
    EXPECT_FALSE(Value() == Value(false));
}

TEST(ValueTest, MapsKeepOrderAndNullKeysAndCompareWithoutOrder) {
    ValueMap map{{QStringLiteral("b"), 1}, {QStringLiteral("a"), Value()}};
    // Inserting an existing key replaces its value but keeps its first position, so "b" stays
    // before "a".
    map.insert(QStringLiteral("b"), 2);
    EXPECT_EQ(map.keys(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_TRUE(map.contains(QStringLiteral("a")));
    EXPECT_TRUE(map.value(QStringLiteral("a")).isNull());
    const ValueMap reordered{{QStringLiteral("a"), Value()}, {QStringLiteral("b"), 2}};
    EXPECT_TRUE(map == reordered);
    // Equal maps in different orders must hash alike, or a hashed container would treat them as
    // different keys.
    EXPECT_EQ(Value(map).hash(), Value(reordered).hash());
    EXPECT_FALSE(map == (ValueMap{{QStringLiteral("b"), 2}}));
}

TEST(ValueTest, NestedListsCompareByElement) {
    const Value nested(ValueList{Value(QStringList{QStringLiteral("x")}), Value(ValueMap{{QStringLiteral("k"), 1.5}})});
    const Value same(ValueList{Value(QStringList{QStringLiteral("x")}), Value(ValueMap{{QStringLiteral("k"), 1.5}})});
    EXPECT_TRUE(nested == same);
    EXPECT_EQ(nested.hash(), same.hash());
    // describe writes strings quoted and map keys unquoted.
    EXPECT_EQ(nested.describe(), QStringLiteral("[[\"x\"], {k: 1.5}]"));
}

}  // namespace
