/*
 * Holds one form input and keeps its error map in step with its value. setValue reruns the
 * control's validators, then calls the change listener, through which the group runs its
 * validators, then emits the signals the widgets bind to. Group validators write into the same
 * error map afterwards, so order matters: a later rerun of the control's own validators discards
 * what the group set.
 */
#include "application/creation/forms/form_control.h"

#include "domain/creation/forms/form_validators.h"
#include "domain/creation/forms/phone_paste.h"

namespace {
const QString requiresOneOf = QStringLiteral("requires_one_of");
}

FormControl::FormControl(QString name, FormValue initial, Validators validators, QObject* parent)
    : QObject(parent), name_(std::move(name)), value_(std::move(initial)), validators_(std::move(validators)) {
    // Errors reflect the initial value from the start, before any edit.
    runValidators();
}

void FormControl::setValue(const FormValue& value) {
    setValueSilently(value);
    if (changeListener_)
        changeListener_();
    Q_EMIT valueChanged();
    notifyStatus();
}

void FormControl::setValueSilently(const FormValue& value) {
    value_ = value;
    runValidators();
}

void FormControl::setText(const QString& text) {
    // Setting the same text is a no-op, so a widget writing back its own value triggers no
    // validation or signals.
    if (value_.isText() && value_.text() == text)
        return;
    setValue(FormValue(text));
}

void FormControl::setChecked(bool checked) {
    if (value_.isBool() && value_.flag() == checked)
        return;
    setValue(FormValue(checked));
}

void FormControl::setPhone(const QString& country, const QString& nationalNumber) {
    const PhoneNumberValue phone{country, nationalNumber};
    // Settled even when the value is unchanged, so a later adoptStartCountry cannot override a
    // country the user confirmed.
    countrySettled_ = true;
    if (value_.isPhone() && value_.phone() == phone)
        return;
    setValue(FormValue(phone));
}

int FormControl::pastePhone(const QString& pasted, int selectionStart, int selectionEnd, int capacity) {
    const PhoneNumberValue current = value_.isPhone() ? value_.phone() : PhoneNumberValue{};
    const PhonePaste paste = PhonePaste::apply(current, selectionStart, selectionEnd, pasted, capacity);
    setPhone(paste.phone.country, paste.phone.nationalNumber);
    if (paste.unknownCallingCode) {
        // Its digits may make a number of the field's country by chance: the number is refused
        // until it is edited.
        errors_.insert(FormValidators::badPhoneNumberKey, true);
        // The error is inserted after setPhone because its validator rerun would otherwise erase
        // it; the listener runs again so the group sees it.
        if (changeListener_)
            changeListener_();
        notifyStatus();
        markAsTouched();
    }
    return static_cast<int>(paste.caret);
}

void FormControl::adoptStartCountry(const QString& country) {
    if (countrySettled_)
        return;
    countrySettled_ = true;
    // A number already typed keeps its country; only an absent value or an empty number takes the
    // start country.
    if (value_.isAbsent() || value_.phone().nationalNumber.isEmpty())
        setPhone(country, {});
}

int FormControl::maxLength() const {
    for (const auto& validator : validators_) {
        // The first validator that declares a limit wins; later ones are not consulted.
        if (const auto limit = validator->maxLength())
            return *limit;
    }
    return 0;
}

void FormControl::markAsTouched() {
    if (touched_)
        return;
    touched_ = true;
    Q_EMIT touchedChanged();
    // showErrors depends on touched, so it is announced too.
    Q_EMIT errorsShownChanged();
}

void FormControl::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    runValidators();
    if (changeListener_)
        changeListener_();
    notifyStatus();
}

QString FormControl::status() const {
    if (!enabled_)
        return QStringLiteral("DISABLED");
    return valid() ? QStringLiteral("VALID") : QStringLiteral("INVALID");
}

void FormControl::setErrors(const ValueMap& errors) { errors_ = errors; }

void FormControl::removeError(const QString& key) {
    if (!errors_.contains(key))
        return;
    ValueMap kept;
    // The map is rebuilt rather than erased in place, keeping the other errors in their order.
    for (const auto& [name, detail] : errors_) {
        if (name != key)
            kept.insert(name, detail);
    }
    errors_ = kept;
}

bool FormControl::showErrors() const {
    if (!touched_ || !enabled_)
        return false;
    for (const auto& entry : errors_) {
        // A "requires_one_of" error never shows under the field; a control with only that error
        // shows nothing.
        if (entry.first != requiresOneOf)
            return true;
    }
    return false;
}

QString FormControl::shownErrorKey() const { return showErrors() ? errors_.keys().constFirst() : QString(); }

void FormControl::runValidators() {
    ValueMap errors;
    for (const auto& validator : validators_) {
        if (const auto found = validator->validate(value_)) {
            for (const auto& [key, detail] : *found)
                errors.insert(key, detail);
        }
    }
    // The map is built from scratch, so errors set by a group validator are dropped until the
    // group runs again.
    errors_ = errors;
}

void FormControl::notifyStatus() {
    Q_EMIT statusChanged();
    Q_EMIT errorsShownChanged();
}
