#include "infrastructure/products/product_answer_reader.h"

#include "domain/codes/malformed_map_exception.h"

#include <cmath>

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

std::optional<qint64> ProductAnswerReader::optionalWholeNumber(const QString& key) const {
    const Value* value = fields_.find(key);
    if (value && value->isDouble() && std::isfinite(value->toDouble()) && std::abs(value->toDouble()) < 9.0e18)
        return static_cast<qint64>(value->toDouble());
    if (value && value->isDouble())
        throw MalformedMapException(QStringLiteral("\"%1\" is not a whole number").arg(key));
    return optionalInt(key);
}

std::optional<ValueList> ProductAnswerReader::optionalList(const QString& key) const {
    const Value* value = fields_.find(key);
    if (!value || value->isNull())
        return std::nullopt;
    if (!value->isList())
        throw MalformedMapException(QStringLiteral("\"%1\" is not a list").arg(key));
    return value->toList();
}
