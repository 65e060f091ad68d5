#pragma once

#include "core/values/value.h"
#include "domain/creation/forms/form_value.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The rules of the creation forms. Each answers no error or an error map from error key to detail;
// none throws.
namespace FormValidators {

using ErrorMap = std::optional<ValueMap>;
// The value of a group's control by name; absent for a name the group does not have.
using GroupValues = std::function<FormValue(const QString& name)>;

inline const QString urlFullPattern = QStringLiteral(
    "^(http:\\/\\/www\\.|https:\\/\\/www\\.|http:\\/\\/|https:\\/\\/)?[a-zA-Z0-9]+([\\-\\.]{1}[a-zA-Z0-9]+)*\\.[a-zA-Z]"
    "{2,5}(:[0-9]{1,5})?(\\/.*)?$");
inline const QString phoneTextPattern = QStringLiteral("^[\\s\\d*#+]*$");
inline const QString emojiPattern = QStringLiteral(
    "^([^\\u00a9\\u00ae\\u2000-\\u3300\\ud83c\\ud000-\\udfff\\ud83d\\ud000-\\udfff\\ud83e\\ud000-\\udfff])+$");
inline const QString decimalPattern = QStringLiteral("^(-?\\d+)?\\.?(\\d+)+$");
inline const QString urlFieldPattern = QStringLiteral("^[^(!|*|'|@|&|=|+|$|,|\\/,|?|%|#|[|\\])]+$");

ErrorMap requiredValidator(const FormValue& value);
ErrorMap urlFullValidator(const FormValue& value);
// A phone number must be valid for its country; a text may hold only phone characters.
ErrorMap phoneNumberValidator(const FormValue& value);
inline const QString badPhoneNumberKey = QStringLiteral("bad_phone_number_validation");
// Addresses separated by single spaces; empty pieces pass.
ErrorMap emailValidator(const FormValue& value);
ErrorMap eanBarcodeValidator(const FormValue& value);
ErrorMap upcBarcodeValidator(const FormValue& value);
ErrorMap barcodeValidator(const FormValue& value, bool isEan);
ErrorMap bracketsBarcodeValidator(const FormValue& value);
ErrorMap startsWithValidator(const FormValue& value, const QStringList& allowedStarts);
ErrorMap emojiValidator(const FormValue& value);
ErrorMap forbiddenAmpersandValidator(const FormValue& value);
ErrorMap decimalValidator(const FormValue& value);
ErrorMap urlFieldValidator(const FormValue& value);

// Group rules over the controls "startDate" and "endDate", read as the date field writes them in
// the given locale; and over the named controls, one of which must hold a value.
ErrorMap endDateAfterStartDate(const GroupValues& values, const QString& localeName);
ErrorMap requiresOneOf(const GroupValues& values, const QStringList& names);

// The length the form layer's length rules count: code points.
qsizetype textLength(const QString& text);
// The form layer's rules: lengths in code points, digits only with its reason text.
ErrorMap maxLength(const FormValue& value, int limit);
ErrorMap minLength(const FormValue& value, int limit);
ErrorMap digitsOnly(const FormValue& value);

}  // namespace FormValidators
