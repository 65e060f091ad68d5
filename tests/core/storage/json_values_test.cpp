/*
 * Checks that a Value tree written as JSON text keeps every map's keys in insertion order, escapes
 * quotes and newlines, and writes an empty Value as null. It also checks that the text reads back
 * through QJsonDocument to an equal Value.
 */
#include "core/storage/json_values.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(JsonValuesTest, TheTextKeepsTheKeysOfEveryMapInTheirOrder) {
    // The keys are out of alphabetical order ("z" before "a", "id" before "comment"), so any
    // writer that sorted keys would fail the text comparison.
    const Value payload(ValueMap{{QStringLiteral("id"), "x"},
                                 {QStringLiteral("message"), "say \"hi\"\n"},
                                 {QStringLiteral("score"), 5},
                                 {QStringLiteral("comment"), Value()},
                                 {QStringLiteral("nested"), ValueMap{{QStringLiteral("z"), 1.5}, {QStringLiteral("a"), true}}},
                                 {QStringLiteral("list"), ValueList{1, "two", ValueMap{}}}});
    const QByteArray text = valueToJsonText(payload);
    EXPECT_EQ(text, QByteArray(R"({"id":"x","message":"say \"hi\"\n","score":5,"comment":null,)"
                               R"("nested":{"z":1.5,"a":true},"list":[1,"two",{}]})"));
    // Map equality ignores key order, so this line checks only the contents. Order is checked by
    // the exact text above.
    EXPECT_EQ(valueFromJson(QJsonDocument::fromJson(text).object()), payload);
}

}  // namespace
