/*
 * Keeps the controls of one form in insertion order and checks the form as a whole. addControl
 * gives each control a change listener that calls updateValidity. That call reruns every group
 * validator, stores their merged errors in errors_, tells each control to re-announce its status
 * and then emits statusChanged. value(), valid() and status() skip disabled controls, so disabling
 * a control drops its value and its errors from the group's answers. updateValue sets several
 * controls silently, runs the group rules once, and only then emits each control's valueChanged.
 */
#include "application/creation/forms/form_group.h"

#include <stdexcept>

namespace {

// Text and bool values pass through unchanged, and a phone value becomes a map with "country" and
// "nationalNumber" keys; any other kind yields an empty Value.
Value toValue(const FormValue& value) {
    if (value.isText())
        return value.text();
    if (value.isBool())
        return value.flag();
    if (value.isPhone())
        return ValueMap{{QStringLiteral("country"), value.phone().country},
                        {QStringLiteral("nationalNumber"), value.phone().nationalNumber}};
    return {};
}

}  // namespace

FormGroup::FormGroup(QObject* parent) : QObject(parent) {}

FormControl& FormGroup::addControl(const QString& name, const FormValue& initial, FormControl::Validators validators) {
    auto* control = new FormControl(name, initial, std::move(validators), this);
    // Every later change to this control reruns the group validators, so rules that span several
    // controls always see the latest value.
    control->setChangeListener([this] { updateValidity(); });
    controls_.push_back(control);
    return *control;
}

void FormGroup::setGroupValidators(GroupValidators validators) {
    validators_ = std::move(validators);
    // Runs the new validators at once, so errors_ matches them before any control changes.
    updateValidity();
}

bool FormGroup::contains(const QString& name) const { return controlNamed(name) != nullptr; }

FormControl& FormGroup::control(const QString& name) const {
    FormControl* found = controlNamed(name);
    if (!found)
        throw std::out_of_range("No form control named " + name.toStdString());
    return *found;
}

FormControl* FormGroup::controlNamed(const QString& name) const {
    for (FormControl* control : controls_) {
        if (control->name() == name)
            return control;
    }
    return nullptr;
}

FormValue FormGroup::valueOf(const QString& name) const {
    const FormControl* found = controlNamed(name);
    // An unknown name gives an empty FormValue instead of throwing, which lets validators read
    // optional controls.
    return found ? found->value() : FormValue();
}

ValueMap FormGroup::value() const {
    ValueMap values;
    for (const FormControl* control : controls_) {
        if (control->enabled())
            values.insert(control->name(), toValue(control->value()));
    }
    return values;
}

// The values are all set before the group rules run, so a rule comparing two of them never sees an
// old and a new value mixed. control() throws on an unknown name, and values earlier in the list
// may already be set when it does.
void FormGroup::updateValue(const std::vector<std::pair<QString, FormValue>>& values) {
    for (const auto& [name, value] : values)
        control(name).setValueSilently(value);
    updateValidity();
    for (const auto& [name, value] : values)
        Q_EMIT control(name).valueChanged();
}

bool FormGroup::valid() const {
    // Group-level errors make the form invalid even when every enabled control is valid on its
    // own.
    if (!errors_.isEmpty())
        return false;
    for (const FormControl* control : controls_) {
        if (control->enabled() && !control->valid())
            return false;
    }
    return true;
}

QString FormGroup::status() const {
    // The result is "DISABLED" only when no control is enabled, which includes a group with no
    // controls at all.
    for (const FormControl* control : controls_) {
        if (control->enabled())
            return valid() ? QStringLiteral("VALID") : QStringLiteral("INVALID");
    }
    return QStringLiteral("DISABLED");
}

void FormGroup::markAllAsTouched() {
    for (FormControl* control : controls_)
        control->markAsTouched();
}

void FormGroup::setEnabled(bool enabled) {
    for (FormControl* control : controls_)
        control->setEnabled(enabled);
}

void FormGroup::updateValidity() {
    ValueMap errors;
    // Validators may also set or clear errors on member controls while they run, so the controls
    // are notified only after all of them have finished.
    for (const auto& validator : validators_) {
        if (const auto found = validator->validate(*this)) {
            for (const auto& [key, detail] : *found)
                errors.insert(key, detail);
        }
    }
    // errors_ is replaced, not merged, so errors from a rule that now passes disappear.
    errors_ = errors;
    for (FormControl* control : controls_)
        control->notifyStatus();
    Q_EMIT statusChanged();
}
