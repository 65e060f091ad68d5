#pragma once

#include "application/creation/forms/form_group.h"
#include "domain/codes/code_object_common.h"
#include "domain/codes/code_object_style.h"
#include "domain/creation/forms/form_value.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <optional>

class CodeObject;
class LocalStorageService;

// The form of one code kind on the creation screen: its form group (shown by the kind's QML form,
// `viewName`), whether it is valid, and the new record built from it. Shared here: the check
// digit of retail barcodes, validation on submit, the default colours of new two-dimensional
// codes, the test for an untouched form and the clearing of hidden fields.
class CodeObjectFormView : public QObject {
    Q_OBJECT
    Q_PROPERTY(FormGroup* form READ form CONSTANT)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QString viewName READ viewName CONSTANT)

public:
    ~CodeObjectFormView() override;

    FormGroup* form() const { return group_; }
    bool valid() const { return valid_; }
    // The QML file of the kind's form, without its extension.
    virtual QString viewName() const = 0;

    // Only the first call keeps the group and follows its status.
    void setFormModel(FormGroup& group);
    // Completes a barcode's check digit, shows every field's error, and builds the record of a
    // valid form; nothing for an invalid one.
    std::shared_ptr<const CodeObject> submit();
    void addChecksumToBarcode();
    static bool barcodeEan13FormValueIsValid(const QString& text) { return text.size() == 12; }
    static bool barcodeEan8FormValueIsValid(const QString& text) { return text.size() == 7; }
    static bool barcodeUpcEFormValueIsValid(const QString& text);
    // The stored default colours; black on white without them.
    CodeObjectStyle qrStyle() const;
    // No control holds a text or phone number with more than spaces; switches do not count.
    bool formIsEmpty() const;
    // Hidden (disabled) controls lose their values.
    void cleanUp();
    virtual std::shared_ptr<const CodeObject> buildFromModel() = 0;

    // Error key → message for one field of this form. Keys without a message are left out; the
    // field's text tells which angle bracket a bracket error names.
    Q_INVOKABLE QVariantMap messages(const QStringList& keys, const QString& text = {}) const;

Q_SIGNALS:
    void validChanged();

protected:
    enum class BarcodeForm { none, ean8, ean13, upcA, upcE };

    explicit CodeObjectFormView(std::shared_ptr<LocalStorageService> storage);

    virtual BarcodeForm barcodeForm() const { return BarcodeForm::none; }
    // The e-mail form names the one character it refuses; other forms refuse several.
    virtual bool forbidsAmpersand() const { return false; }
    // Sets every control again from the form's own current values, so the fields show them.
    virtual void refreshFromRawModel() {}

    // The control's value; absent for a control the form does not have.
    FormValue value(const QString& name) const;
    // The control's text when present and not empty, else absent.
    std::optional<QString> nonEmpty(const QString& name) const;
    // The control's text trimmed when that is not empty, else absent.
    std::optional<QString> trimmedUnlessBlank(const QString& name) const;
    // A new record's common fields: a new time-based id, and for two-dimensional codes the QR
    // encoding with the default colours.
    CodeObjectCommon newQrCommon() const;
    static CodeObjectCommon newBarcodeCommon();

private:
    void followStatus();

    std::shared_ptr<LocalStorageService> storage_;
    QPointer<FormGroup> group_;
    bool valid_ = false;
};
