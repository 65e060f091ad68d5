/*
 * Reads numbers and lists from the raw field map. A missing key and a null value both count as
 * absent, and any other wrong kind throws MalformedMapException.
 */
#include "infrastructure/products/product_answer_reader.h"

#include "core/values/outside_number.h"
#include "domain/codes/malformed_map_exception.h"

std::optional<double> ProductAnswerReader::optionalNumber(const QString& key) const {
    const Value* value = fields_.find(key);
    if (!value || value->isNull())
        return std::nullopt;
    if (value->isInt())
        return static_cast<double>(value->toInt());
    if (value->isDouble())
        return value->toDouble();
    throw MalformedMapException(QStringLiteral("\"%1\" is not a number").arg(key));
}

// A double is accepted only when OutsideNumber::wholeNumber yields a whole number. Any other kind,
// including a missing key, is left to FieldReader::optionalInt.
std::optional<qint64> ProductAnswerReader::optionalWholeNumber(const QString& key) const {
    const Value* value = fields_.find(key);
    if (!value || !value->isDouble())
        return optionalInt(key);
    const std::optional<qint64> whole = OutsideNumber::wholeNumber(value->toDouble());
    if (!whole)
        throw MalformedMapException(QStringLiteral("\"%1\" is not a whole number").arg(key));
    return whole;
}

std::optional<ValueList> ProductAnswerReader::optionalList(const QString& key) const {
    const Value* value = fields_.find(key);
    if (!value || value->isNull())
        return std::nullopt;
    if (!value->isList())
        throw MalformedMapException(QStringLiteral("\"%1\" is not a list").arg(key));
    return value->toList();
}
