#pragma once

#include "domain/creation/forms/form_validator.h"

// No emoji, symbols or punctuation from U+2000 on, no Hangul syllables.
class EmojiValidator : public FormValidator {
public:
    std::optional<ValueMap> validate(const FormValue& value) const override;
};
