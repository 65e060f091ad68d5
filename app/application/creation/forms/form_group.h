#pragma once

#include "application/creation/forms/form_control.h"
#include "application/creation/forms/form_group_validator.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

// The controls of one creation form, in order, with the form's own validators. Its value and
// validity count enabled controls only.
class FormGroup : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid NOTIFY statusChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    using GroupValidators = std::vector<std::shared_ptr<const FormGroupValidator>>;

    explicit FormGroup(QObject* parent = nullptr);

    FormControl& addControl(const QString& name, const FormValue& initial, FormControl::Validators validators);
    void setGroupValidators(GroupValidators validators);

    bool contains(const QString& name) const;
    // Throws std::out_of_range for a name the group does not have.
    FormControl& control(const QString& name) const;
    Q_INVOKABLE FormControl* controlNamed(const QString& name) const;
    const std::vector<FormControl*>& controls() const { return controls_; }
    // The value of a control by name; absent for a name the group does not have.
    FormValue valueOf(const QString& name) const;

    // The enabled controls' values by name, in control order.
    ValueMap value() const;
    // Sets several controls in one update: each runs its own validators, then the group's run once.
    void updateValue(const std::vector<std::pair<QString, FormValue>>& values);
    bool valid() const;
    // "VALID", "INVALID" or "DISABLED" (every control disabled).
    QString status() const;
    const ValueMap& errors() const { return errors_; }
    Q_INVOKABLE void markAllAsTouched();
    // Every control disabled or enabled.
    void setEnabled(bool enabled);

    // Reruns the group's validators and tells every control its status may have changed.
    void updateValidity();

Q_SIGNALS:
    void statusChanged();

private:
    std::vector<FormControl*> controls_;
    GroupValidators validators_;
    ValueMap errors_;
};
