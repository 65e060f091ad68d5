#pragma once

#include "core/values/value.h"

#include <QtGlobal>

#include <any>

// One typed value as read from the store: a plain value, or a record of a registered type.
class StoredValue {
public:
    StoredValue(Value value) : value_(std::move(value)) {}
    StoredValue(quint8 typeId, std::any record) : typeId_(typeId), record_(std::move(record)) {}

    bool isRecord() const { return record_.has_value(); }
    // The plain value; null for a record.
    const Value& value() const { return value_; }
    // The record when it is one of type R, else null.
    template <class R>
    const R* record() const {
        return std::any_cast<R>(&record_);
    }
    // What the value is, for error messages.
    QString describeKind() const;

private:
    Value value_;
    quint8 typeId_ = 0;
    std::any record_;
};
