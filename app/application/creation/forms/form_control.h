#pragma once

#include "core/values/value.h"
#include "domain/creation/forms/form_validator.h"
#include "domain/creation/forms/form_value.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// One input of a creation form: its value, its validators in order, the errors they found (in
// validator order), whether the user has left it (touched) and whether it takes part in its form
// (enabled). The field widgets show and edit it; the rules stay here.
class FormControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY valueChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY valueChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY valueChanged)
    Q_PROPERTY(QString phoneCountry READ phoneCountry NOTIFY valueChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY valueChanged)
    Q_PROPERTY(bool touched READ touched NOTIFY touchedChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY statusChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QStringList errorKeys READ errorKeys NOTIFY statusChanged)
    Q_PROPERTY(bool showErrors READ showErrors NOTIFY errorsShownChanged)
    Q_PROPERTY(QString shownErrorKey READ shownErrorKey NOTIFY errorsShownChanged)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)

public:
    using Validators = std::vector<std::shared_ptr<const FormValidator>>;

    FormControl(QString name, FormValue initial, Validators validators, QObject* parent = nullptr);

    const QString& name() const { return name_; }
    const FormValue& value() const { return value_; }
    // Sets the value and reruns the control's validators, then its group's.
    void setValue(const FormValue& value);
    bool hasValue() const { return !value_.isAbsent(); }
    QString text() const { return value_.text(); }
    Q_INVOKABLE void setText(const QString& text);
    bool checked() const { return value_.flag(); }
    Q_INVOKABLE void setChecked(bool checked);
    QString phoneCountry() const { return value_.phone().country; }
    QString phoneNumber() const { return value_.phone().nationalNumber; }
    Q_INVOKABLE void setPhone(const QString& country, const QString& nationalNumber);
    // Puts a paste into the phone number in place of the selection (PhonePaste) and answers where
    // the caret goes; a calling code of no country shows the number's error at once.
    Q_INVOKABLE int pastePhone(const QString& pasted, int selectionStart, int selectionEnd, int capacity);
    // The country an empty phone number starts in, taken once: later calls, and calls after the
    // user picked a country or typed a number, change nothing.
    Q_INVOKABLE void adoptStartCountry(const QString& country);

    // The length limit of its validators in code points, 0 when none limits it.
    int maxLength() const;

    bool touched() const { return touched_; }
    Q_INVOKABLE void markAsTouched();
    bool enabled() const { return enabled_; }
    // A disabled control takes no part in its group's value and validity.
    void setEnabled(bool enabled);

    // "VALID", "INVALID" or "DISABLED".
    QString status() const;
    bool valid() const { return errors_.isEmpty(); }
    const ValueMap& errors() const { return errors_; }
    QStringList errorKeys() const { return errors_.keys(); }
    // Replaces all errors; used by group validators.
    void setErrors(const ValueMap& errors);
    void removeError(const QString& key);
    // Touched, enabled and holding an error other than "requires_one_of".
    bool showErrors() const;
    // The first error key while errors are shown, else the empty text.
    QString shownErrorKey() const;

    // Called after the control's own validators ran; the group runs its own there.
    void setChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }
    // Sets the value and reruns only the control's own validators.
    void setValueSilently(const FormValue& value);
    void runValidators();
    void notifyStatus();

Q_SIGNALS:
    void valueChanged();
    void touchedChanged();
    void statusChanged();
    void errorsShownChanged();

private:
    QString name_;
    FormValue value_;
    Validators validators_;
    ValueMap errors_;
    bool touched_ = false;
    bool enabled_ = true;
    bool countrySettled_ = false;
    std::function<void()> changeListener_;
};
