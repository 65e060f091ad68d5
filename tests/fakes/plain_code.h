/*
 * Gives tests a minimal two-dimensional record type tagged "plain" that serialises no fields and
 * lists no content properties.
 */
#pragma once

#include "domain/codes/bidimensional_code.h"

namespace test {

// A two-dimensional record type that has no action.
class PlainCode : public CodeObjectType<PlainCode, BidimensionalCode> {
public:
    // The same tag, "plain", serves as the type name, the serialised data type and the title.
    explicit PlainCode(const CodeObjectCommon& common) : CodeObjectType(common, QStringLiteral("plain")) {}
    ValueMap serializeFields() const override { return {}; }
    QString serializeCodeObjectDataType() const override { return QStringLiteral("plain"); }
    QString title() const override { return QStringLiteral("plain"); }

protected:
    ValueList contentProps() const override { return {}; }
};

}  // namespace test
