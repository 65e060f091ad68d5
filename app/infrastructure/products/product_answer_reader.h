#pragma once

#include "domain/codes/field_reader.h"

// Reads the product lookup's answer. Numbers are read by their meaning: a decimal accepts a
// whole JSON number too, a whole number drops any fraction. Wrong kinds throw
// MalformedMapException.
class ProductAnswerReader : public FieldReader {
public:
    explicit ProductAnswerReader(const ValueMap& fields) : FieldReader(fields), fields_(fields) {}

    std::optional<double> optionalNumber(const QString& key) const;
    std::optional<qint64> optionalWholeNumber(const QString& key) const;
    std::optional<ValueList> optionalList(const QString& key) const;

private:
    const ValueMap& fields_;
};
