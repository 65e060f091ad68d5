/*
 * Implements the form rules as free functions that return an error map or nothing. Most
 * single-field rules let empty text pass and leave blankness to requiredValidator. Pattern rules
 * share patternRule, which pairs a FormTextMatchers function with the pattern string reported in
 * the error. Group rules read sibling controls through a GroupValues lookup by control name.
 * Length rules count code points rather than UTF-16 units.
 */
#include "domain/creation/forms/form_validators.h"

#include "domain/codes/barcode_check_digits.h"
#include "domain/creation/forms/date_picker_mode.h"
#include "domain/creation/forms/form_date_text.h"
#include "domain/creation/forms/form_text_matchers.h"
#include "domain/creation/forms/phone_numbers.h"

namespace FV = FormValidators;

namespace {

// A single error key set to true, the form most rules use.
FV::ErrorMap flag(const QString& key) { return ValueMap{{key, true}}; }

// Non-text values and empty text pass. Otherwise a failed match reports the rule's pattern and the
// offending text under the error key.
FV::ErrorMap patternRule(const FormValue& value,
                         const QString& key,
                         const QString& pattern,
                         bool (*matches)(const QString&)) {
    const QString text = value.text();
    if (!value.isText() || text.isEmpty() || matches(text))
        return std::nullopt;
    return ValueMap{
        {key, ValueMap{{QStringLiteral("requiredPattern"), pattern}, {QStringLiteral("actualValue"), text}}}};
}

FV::ErrorMap lengthError(const QString& key, int limit, qsizetype actual) {
    return ValueMap{{key, ValueMap{{QStringLiteral("requiredLength"), limit},
                                   {QStringLiteral("actualLength"), static_cast<qint64>(actual)}}}};
}

// Text of only white space counts as no value, matching requiredValidator's idea of blank.
bool hasValue(const FormValue& value) {
    if (value.isText())
        return !value.text().trimmed().isEmpty();
    if (value.isPhone())
        return !value.phone().isEmpty();
    return !value.isAbsent();
}

}  // namespace

FV::ErrorMap FV::requiredValidator(const FormValue& value) {
    const bool blank = value.isAbsent() || (value.isPhone() && value.phone().isEmpty()) ||
                       (value.isText() && value.text().trimmed().isEmpty());
    return blank ? flag(QStringLiteral("required")) : std::nullopt;
}

FV::ErrorMap FV::urlFullValidator(const FormValue& value) {
    return patternRule(value, QStringLiteral("malformed_url_validation"), urlFullPattern, FormTextMatchers::isFullUrl);
}

// A structured phone value is checked by PhoneNumbers; typed text only has to pass the character
// set, using the same error key.
FV::ErrorMap FV::phoneNumberValidator(const FormValue& value) {
    if (value.isPhone()) {
        const PhoneNumberValue phone = value.phone();
        if (phone.isEmpty() || PhoneNumbers::isValid(phone))
            return std::nullopt;
        return flag(badPhoneNumberKey);
    }
    return patternRule(value, badPhoneNumberKey, phoneTextPattern,
                       FormTextMatchers::isPhoneText);
}

// Splitting on single spaces means a double space yields an empty piece, which is skipped. Empty
// text therefore passes.
FV::ErrorMap FV::emailValidator(const FormValue& value) {
    for (const QString& piece : value.text().split(QLatin1Char(' '))) {
        if (!piece.isEmpty() && !FormTextMatchers::isEmailAddress(piece))
            return flag(QStringLiteral("bad_email_field_validation"));
    }
    return std::nullopt;
}

// Only the lengths that carry a check digit are checked: "12345" passes untouched, and a
// 13-character number must have a valid digit.
FV::ErrorMap FV::eanBarcodeValidator(const FormValue& value) {
    const qsizetype length = value.text().size();
    if (length == 13 || length == 8)
        return barcodeValidator(value, true);
    return std::nullopt;
}

FV::ErrorMap FV::upcBarcodeValidator(const FormValue& value) {
    const qsizetype length = value.text().size();
    if (length == 12 || length == 8)
        return barcodeValidator(value, false);
    return std::nullopt;
}

// Any std::exception from the check-digit code is counted as a malformed barcode rather than
// escaping the validator.
FV::ErrorMap FV::barcodeValidator(const FormValue& value, bool isEan) {
    bool valid = false;
    try {
        valid = BarcodeCheckDigits::isValid(value.text(), isEan);
    } catch (const std::exception&) {
        valid = false;
    }
    return valid ? std::nullopt : flag(QStringLiteral("malformed_barcode_validation"));
}

FV::ErrorMap FV::bracketsBarcodeValidator(const FormValue& value) {
    const QString text = value.text();
    if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')))
        return flag(QStringLiteral("forbidden_angle_bracket_validation"));
    return std::nullopt;
}

// Empty text always fails, and so does an empty allowedStarts list, since no start can then match.
FV::ErrorMap FV::startsWithValidator(const FormValue& value, const QStringList& allowedStarts) {
    const QString text = value.text();
    for (const QString& start : allowedStarts) {
        if (!text.isEmpty() && text.startsWith(start))
            return std::nullopt;
    }
    return flag(QStringLiteral("wrong_start_validation"));
}

FV::ErrorMap FV::emojiValidator(const FormValue& value) {
    return patternRule(value, QStringLiteral("emojis_validation"), emojiPattern, FormTextMatchers::hasNoEmoji);
}

FV::ErrorMap FV::forbiddenAmpersandValidator(const FormValue& value) {
    return value.text().contains(QLatin1Char('&')) ? flag(QStringLiteral("forbidden_character_validation"))
                                                   : std::nullopt;
}

FV::ErrorMap FV::decimalValidator(const FormValue& value) {
    return patternRule(value, QStringLiteral("decimal_number_validation"), decimalPattern, FormTextMatchers::isDecimal);
}

FV::ErrorMap FV::urlFieldValidator(const FormValue& value) {
    return patternRule(value, QStringLiteral("bad_url_field_validation"), urlFieldPattern,
                       FormTextMatchers::isUrlField);
}

// Missing or unparseable dates pass, so only two readable dates are compared. Equal instants pass
// too; only an end strictly before the start is flagged.
FV::ErrorMap FV::endDateAfterStartDate(const GroupValues& values, const QString& localeName) {
    const QString start = values(QStringLiteral("startDate")).text();
    const QString end = values(QStringLiteral("endDate")).text();
    if (start.isEmpty() || end.isEmpty())
        return std::nullopt;
    const auto startDate = FormDateText::parse(start, DatePickerMode::dateAndTime, localeName);
    const auto endDate = FormDateText::parse(end, DatePickerMode::dateAndTime, localeName);
    if (!startDate || !endDate || endDate->compareInstant(*startDate) >= 0)
        return std::nullopt;
    return flag(QStringLiteral("end_date_must_be_after_start_date"));
}

// The first sibling with a value ends the search. An empty names list always produces the error.
FV::ErrorMap FV::requiresOneOf(const GroupValues& values, const QStringList& names) {
    for (const QString& name : names) {
        if (hasValue(values(name)))
            return std::nullopt;
    }
    return flag(QStringLiteral("requires_one_of"));
}

// Counts code points: a low surrogate right after a high one is not counted again. "a😀" has size 3
// but counts 2, while a lone low surrogate counts as one.
qsizetype FV::textLength(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    }
    return count;
}

// With limit 2, "a😀" counts 2 and passes, though its UTF-16 size is 3. Non-text values are never
// limited.
FV::ErrorMap FV::maxLength(const FormValue& value, int limit) {
    if (!value.isText())
        return std::nullopt;
    const qsizetype count = textLength(value.text());
    return count > limit ? lengthError(QStringLiteral("maxLength"), limit, count) : std::nullopt;
}

FV::ErrorMap FV::minLength(const FormValue& value, int limit) {
    if (!value.isText())
        return std::nullopt;
    const qsizetype count = textLength(value.text());
    return count < limit ? lengthError(QStringLiteral("minLength"), limit, count) : std::nullopt;
}

// The checks run in order, so each failure gets one reason: "-5" gives unsignedNumber, "1.5"
// invalidDecimals, "1 2" invalidNumber. " 12 " passes because the text is trimmed first.
FV::ErrorMap FV::digitsOnly(const FormValue& value) {
    const auto reason = [](const char* text) {
        return ValueMap{{QStringLiteral("number"), QString::fromLatin1(text)}};
    };
    if (value.isAbsent())
        return reason("nullValue");
    const QString text = value.text().trimmed();
    if (text.isEmpty())
        return reason("invalidNumber");
    if (text.startsWith(QLatin1Char('-')))
        return reason("unsignedNumber");
    if (text.contains(QLatin1Char('.')))
        return reason("invalidDecimals");
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return reason("invalidNumber");
    }
    return std::nullopt;
}
