/*
 * Delegates to FormValidators::emojiValidator; empty or non-text values pass without any error.
 */
#include "domain/creation/forms/emoji_validator.h"

#include "domain/creation/forms/form_validators.h"

std::optional<ValueMap> EmojiValidator::validate(const FormValue& value) const {
    return FormValidators::emojiValidator(value);
}
