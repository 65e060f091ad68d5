#pragma once

#include "core/time/date_time.h"
#include "core/values/value.h"
#include "domain/codes/code_object_common.h"
#include "domain/codes/code_object_style.h"
#include "domain/codes/encoding_type.h"
#include "domain/codes/uuid.h"

#include <QString>

#include <memory>
#include <optional>

// The common fields that copyCommonWith may replace; each given one replaces its field.
struct CodeObjectCommonChanges {
    std::optional<CodeObjectStyle> codeObjectStyle = std::nullopt;
    std::optional<bool> isFavorite = std::nullopt;
    std::optional<DateTime> lastUpdateDate = std::nullopt;
};

// One scanned or created code. Immutable: changed only through copies.
// Equal when of the same concrete type with equal property lists; the encoding type and the
// favourite mark take no part.
class CodeObject {
public:
    using CommonChanges = CodeObjectCommonChanges;

    virtual ~CodeObject() = default;

    const Uuid& id() const { return id_; }
    const std::optional<QString>& customTitle() const { return customTitle_; }
    const CodeObjectStyle& codeObjectStyle() const { return codeObjectStyle_; }
    const QString& message() const { return message_; }
    const DateTime& creationDate() const { return creationDate_; }
    const DateTime& lastUpdateDate() const { return lastUpdateDate_; }
    EncodingType encodingType() const { return encodingType_; }
    bool isFavorite() const { return isFavorite_; }

    // The content fields only, under the keys of the record's type.
    virtual ValueMap serializeFields() const = 0;
    // The stored name of the record's type tag.
    virtual QString serializeCodeObjectDataType() const = 0;
    // The text that lists and headers show for the record.
    virtual QString title() const = 0;

    // The content fields in declaration order, then id, custom title, style, message and both dates.
    ValueList props() const;
    bool equals(const CodeObject& other) const;
    size_t hash() const;

    // Every field copied; each given change replaces its field. The message is copied, not rebuilt.
    std::shared_ptr<const CodeObject> copyCommonWith(const CommonChanges& changes = {}) const;

protected:
    CodeObject(const CodeObjectCommon& common, QString message);
    CodeObject(const CodeObject&) = default;

    // The record's own fields, in declaration order.
    virtual ValueList contentProps() const = 0;
    virtual std::shared_ptr<CodeObject> clone() const = 0;

private:
    Uuid id_;
    std::optional<QString> customTitle_;
    CodeObjectStyle codeObjectStyle_;
    QString message_;
    DateTime creationDate_;
    DateTime lastUpdateDate_;
    EncodingType encodingType_;
    bool isFavorite_;
};

bool operator==(const CodeObject& left, const CodeObject& right);

// Gives a concrete record type its clone and a copyCommonWith that keeps the concrete type.
template <class Derived, class Base>
class CodeObjectType : public Base {
public:
    std::shared_ptr<const Derived> copyCommonWith(const CodeObject::CommonChanges& changes = {}) const {
        return std::static_pointer_cast<const Derived>(CodeObject::copyCommonWith(changes));
    }

protected:
    using Base::Base;

    std::shared_ptr<CodeObject> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};
