#pragma once

#include "core/time/date_time.h"
#include "core/values/value.h"
#include "domain/codes/code_object_data_source.h"
#include "domain/codes/encoding_type.h"
#include "domain/codes/uuid.h"

#include <QString>

#include <memory>

class CodeObject;

// The values every view record shows in its header.
struct ViewCodeObjectHeader {
    Uuid id;
    // The record's own title: its custom title or its main content, with bidirectional controls
    // shown as code points so that they cannot reorder it.
    QString subtitle = {};
    // The localized name of the record's type.
    QString title = {};
    // A glyph of the app's icon set.
    char32_t icon = 0;
    DateTime creationDate = {};
    EncodingType encodingType = EncodingType::qr;
    CodeObjectDataSource dataSource = CodeObjectDataSource::scanned;
    bool isFavorite = false;

    // Identifier, creation date, encoding type and favourite flag from the record; the subtitle as
    // it is shown.
    static ViewCodeObjectHeader of(const CodeObject& code, CodeObjectDataSource dataSource, QString title,
                                   QString subtitle, char32_t icon);
};

// The presentation record of one code, localized and ordered, built on demand and never changed.
// Equal when of the same class with equal property lists.
class ViewCodeObject {
public:
    explicit ViewCodeObject(ViewCodeObjectHeader header) : header_(std::move(header)) {}
    virtual ~ViewCodeObject() = default;

    const Uuid& id() const { return header_.id; }
    const QString& subtitle() const { return header_.subtitle; }
    const QString& title() const { return header_.title; }
    char32_t icon() const { return header_.icon; }
    const DateTime& creationDate() const { return header_.creationDate; }
    EncodingType encodingType() const { return header_.encodingType; }
    CodeObjectDataSource dataSource() const { return header_.dataSource; }
    bool isFavorite() const { return header_.isFavorite; }

    // The header's fields in declaration order, then the class's own.
    virtual ValueList props() const;
    bool equals(const ViewCodeObject& other) const;
    // The class name and every property, for logs and test output.
    QString description() const;

    // A copy that differs in the favourite flag only.
    std::shared_ptr<const ViewCodeObject> withFavorite(bool isFavorite) const;

protected:
    ViewCodeObject(const ViewCodeObject&) = default;
    virtual std::shared_ptr<ViewCodeObject> clone() const = 0;

private:
    ViewCodeObjectHeader header_;
};

bool operator==(const ViewCodeObject& left, const ViewCodeObject& right);

// Gives a concrete view record class its clone.
template <class Derived, class Base>
class ViewCodeObjectType : public Base {
public:
    using Base::Base;

protected:
    std::shared_ptr<ViewCodeObject> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};
