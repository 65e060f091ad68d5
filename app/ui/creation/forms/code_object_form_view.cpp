/*
 * Implements the base of every creation form view. It keeps the form group handed over once by
 * setFormModel and mirrors the group's status into the valid property. On submit it first
 * completes a retail barcode's check digit, then marks all controls touched and asks the
 * subclass's buildFromModel for the record. Subclasses read controls through value, nonEmpty and
 * trimmedUnlessBlank and start records from newQrCommon or newBarcodeCommon. barcodeForm and
 * forbidsAmpersand, overridden per kind, steer check-digit completion and the error texts that
 * messages maps for QML.
 */
#include "ui/creation/forms/code_object_form_view.h"

#include "application/creation/colours/qr_colour_preferences.h"
#include "application/creation/forms/form_control.h"
#include "application/creation/forms/form_group.h"
#include "domain/codes/barcode_check_digits.h"
#include "domain/codes/code_object.h"
#include "domain/preferences/local_storage_service.h"
#include "resources/l10n/s.h"

// Storage is read only by qrStyle, which dereferences it, so it must not be null once a QR record
// is built.
CodeObjectFormView::CodeObjectFormView(std::shared_ptr<LocalStorageService> storage) : storage_(std::move(storage)) {}

CodeObjectFormView::~CodeObjectFormView() = default;

void CodeObjectFormView::setFormModel(FormGroup& group) {
    // group_ is a QPointer, so it turns null if the group is destroyed, and every method then
    // treats the form as having no group.
    if (group_)
        return;
    group_ = &group;
    connect(group_, &FormGroup::statusChanged, this, &CodeObjectFormView::followStatus);
}

void CodeObjectFormView::followStatus() {
    const QString status = group_->status();
    // A status text other than VALID or INVALID leaves the last value in place.
    bool valid = valid_;
    if (status == QLatin1String("VALID"))
        valid = true;
    else if (status == QLatin1String("INVALID"))
        valid = false;
    // validChanged fires only on a real change, so VALID reported twice in a row emits once.
    if (valid == valid_)
        return;
    valid_ = valid;
    Q_EMIT validChanged();
}

std::shared_ptr<const CodeObject> CodeObjectFormView::submit() {
    // Runs before validation so the group checks the value with its check digit already appended.
    // It returns at once when there is no group.
    addChecksumToBarcode();
    if (!group_)
        return nullptr;
    group_->markAllAsTouched();
    // buildFromModel is reached only for a valid group, yet it may still return null, for example
    // when a date text cannot be parsed.
    if (!group_->valid())
        return nullptr;
    return buildFromModel();
}

bool CodeObjectFormView::barcodeUpcEFormValueIsValid(const QString& text) {
    // For example, "0123456" and "1234567" qualify, while "2123456" or the six-character "012345"
    // do not.
    return text.size() == 7 && (text.startsWith(u'0') || text.startsWith(u'1'));
}

void CodeObjectFormView::addChecksumToBarcode() {
    if (!group_ || !group_->contains(QStringLiteral("text")))
        return;
    const FormValue current = group_->valueOf(QStringLiteral("text"));
    if (current.isAbsent())
        return;
    const QString text = current.text();
    bool complete = false;
    // Each case tests only the length still lacking a check digit, so a value that already carries
    // it is one character longer and is left alone on a later submit.
    switch (barcodeForm()) {
    case BarcodeForm::upcE:
        complete = barcodeUpcEFormValueIsValid(text);
        break;
    case BarcodeForm::ean8:
        complete = barcodeEan8FormValueIsValid(text);
        break;
    case BarcodeForm::upcA:
        // UPC-A has no static helper: eleven characters mean the check digit is missing.
        complete = text.size() == 11;
        break;
    case BarcodeForm::ean13:
        complete = barcodeEan13FormValueIsValid(text);
        break;
    case BarcodeForm::none:
        break;
    }
    if (!complete)
        return;
    QString completed;
    try {
        // The two flags select the EAN-13 and UPC-E rules, and EAN-8 and UPC-A pass false for
        // both.
        completed = BarcodeCheckDigits::addChecksumToCode(text, barcodeForm() == BarcodeForm::ean13,
                                                          barcodeForm() == BarcodeForm::upcE);
    } catch (const std::exception&) {
        // Not digits: the number rule of the field reports it.
        return;
    }
    // The value is written first and the controls are then re-set from the raw model, so the field
    // shows the added digit before submit validates.
    group_->updateValue({{QStringLiteral("text"), FormValue(completed)}});
    refreshFromRawModel();
}

CodeObjectStyle CodeObjectFormView::qrStyle() const {
    return QrColourPreferences::defaultStyle(*storage_);
}

bool CodeObjectFormView::formIsEmpty() const {
    if (!group_)
        return true;
    // Only text and phone values count, so a value of any other kind never makes the form
    // non-empty, and "   " counts as empty.
    for (const FormControl* control : group_->controls()) {
        const FormValue& value = control->value();
        if (value.isText() && !value.text().trimmed().isEmpty())
            return false;
        if (value.isPhone() && !value.phone().nationalNumber.isEmpty())
            return false;
    }
    return true;
}

void CodeObjectFormView::cleanUp() {
    if (!group_)
        return;
    const std::vector<FormControl*> controls = group_->controls();
    for (FormControl* control : controls) {
        // A disabled control is reset to a default FormValue, the same kind of value that value()
        // returns for a missing control, so a builder reading it sees absent.
        if (!control->enabled())
            control->setValue(FormValue());
    }
}

FormValue CodeObjectFormView::value(const QString& name) const {
    if (!group_ || !group_->contains(name))
        return {};
    return group_->valueOf(name);
}

std::optional<QString> CodeObjectFormView::nonEmpty(const QString& name) const {
    const FormValue found = value(name);
    // Unlike trimmedUnlessBlank, no trimming happens here: "  " is returned as it is, and only ""
    // or an absent value gives nothing.
    if (found.isAbsent() || found.text().isEmpty())
        return std::nullopt;
    return found.text();
}

std::optional<QString> CodeObjectFormView::trimmedUnlessBlank(const QString& name) const {
    const QString text = value(name).text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

CodeObjectCommon CodeObjectFormView::newQrCommon() const {
    // Each call generates its own id, so build one common per record.
    return CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr, .codeObjectStyle = qrStyle()};
}

// No style is set, so codeObjectStyle keeps its default. The method is static because it reads no
// stored preference.
CodeObjectCommon CodeObjectFormView::newBarcodeCommon() {
    return CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::barcode};
}

// For example, keys ["required", "other"] give a map holding only "required". For a bracket error
// with text "a>b<", "<" is named because any '<' in the text wins over '>'.
QVariantMap CodeObjectFormView::messages(const QStringList& keys, const QString& text) const {
    const auto s = S::current();
    // Any barcode kind picks the barcode length text for maxLength, while QR forms get the
    // character-limit text.
    const bool barcode = barcodeForm() != BarcodeForm::none;
    QVariantMap messages;
    for (const QString& key : keys) {
        QString message;
        if (key == QLatin1String("required"))
            message = s->qrCreatorEmptyFieldError();
        else if (key == QLatin1String("maxLength"))
            message = barcode ? s->barcodeCreationMaxLength() : s->qrCreationCharacterLimitError();
        else if (key == QLatin1String("minLength"))
            message = s->barcodeCreationMinLength();
        else if (key == QLatin1String("number"))
            message = s->barcodeCreationCharNotAllowed();
        else if (key == QLatin1String("malformed_barcode_validation"))
            message = s->barcodeCreationMalformed();
        else if (key == QLatin1String("forbidden_angle_bracket_validation"))
            message = s->qrUnsupportedCharacterError(text.contains(u'<') ? QStringLiteral("<") : QStringLiteral(">"));
        else if (key == QLatin1String("wrong_start_validation"))
            message = s->ErrorBarcodeUpce();
        else if (key == QLatin1String("malformed_url_validation"))
            message = s->qrCreatorUrlError();
        else if (key == QLatin1String("forbidden_character_validation"))
            message = forbidsAmpersand() ? s->qrUnsupportedCharacterError(QStringLiteral("&"))
                                         : s->qrUnsupportedCharactersError();
        else if (key == QLatin1String("bad_url_field_validation") || key == QLatin1String("emojis_validation") ||
                 key == QLatin1String("decimal_number_validation"))
            message = s->qrUnsupportedCharactersError();
        else if (key == QLatin1String("bad_phone_number_validation"))
            message = s->qrCreatorPhoneError();
        else if (key == QLatin1String("bad_email_field_validation"))
            message = s->qrCreatorMailError();
        else if (key == QLatin1String("end_date_must_be_after_start_date"))
            message = s->qrCreatorDateError();
        else if (key == QLatin1String("invalid_wpa2_password"))
            message = s->qrCreationWifiPasswordError();
        else
            continue;
        // A key repeated in keys simply overwrites its own entry with the same message.
        messages.insert(key, message);
    }
    return messages;
}
