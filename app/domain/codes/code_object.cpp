/*
 * Implements the shared base of every record: construction from the common inputs, the property
 * list behind equality and hashing, and copying with replaced common fields. Derived records
 * supply contentProps and clone. props appends the common fields after the content, so content
 * comes first in every comparison.
 */
#include "domain/codes/code_object.h"

#include "core/time/clock.h"

#include <typeinfo>

// An absent style becomes the default style, and an absent date takes the clock's current time.
// The two dates read the clock separately.
CodeObject::CodeObject(const CodeObjectCommon& common, QString message)
    : id_(common.id),
      customTitle_(common.customTitle),
      codeObjectStyle_(common.codeObjectStyle.value_or(CodeObjectStyle())),
      message_(std::move(message)),
      creationDate_(common.creationDate ? *common.creationDate : Clock::current().now()),
      lastUpdateDate_(common.lastUpdateDate ? *common.lastUpdateDate : Clock::current().now()),
      encodingType_(common.encodingType),
      isFavorite_(common.isFavorite) {}

ValueList CodeObject::props() const {
    ValueList list = contentProps();
    list.emplace_back(id_.value());
    list.emplace_back(customTitle_);
    list.emplace_back(codeObjectStyle_.props());
    list.emplace_back(message_);
    list.emplace_back(creationDate_);
    list.emplace_back(lastUpdateDate_);
    return list;
}

bool CodeObject::equals(const CodeObject& other) const {
    return typeid(*this) == typeid(other) && props() == other.props();
}

size_t CodeObject::hash() const {
    return hashValues(props());
}

// clone keeps the concrete type, so the copy is the same record type as this one.
std::shared_ptr<const CodeObject> CodeObject::copyCommonWith(const CommonChanges& changes) const {
    std::shared_ptr<CodeObject> copy = clone();
    if (changes.codeObjectStyle)
        copy->codeObjectStyle_ = *changes.codeObjectStyle;
    if (changes.isFavorite)
        copy->isFavorite_ = *changes.isFavorite;
    if (changes.lastUpdateDate)
        copy->lastUpdateDate_ = *changes.lastUpdateDate;
    return copy;
}

bool operator==(const CodeObject& left, const CodeObject& right) {
    return left.equals(right);
}
