/*
 * Checks the entry forms for EAN-13, EAN-8, UPC-A and UPC-E barcodes by building each form from a
 * model that holds a given text and comparing its text control's error keys, in the order they
 * come, with an expected list. A second test edits a control directly and checks the details a
 * length error carries and that the raw model follows the control's text, including when its value
 * is cleared.
 */
#include "application/creation/models/barcode_ean13_form_model_form.h"
#include "application/creation/models/barcode_ean8_form_model_form.h"
#include "application/creation/models/barcode_upca_form_model_form.h"
#include "application/creation/models/barcode_upce_form_model_form.h"

#include <gtest/gtest.h>

namespace {

// Selects which of the four forms errorKeysFor builds.
enum class Kind { ean13, ean8, upcA, upcE };

// A fresh form is built for each call, so the keys reflect only that text; the return after the
// switch covers a value outside the four enumerators.
QStringList errorKeysFor(Kind kind, const QString& text) {
    switch (kind) {
    case Kind::ean13:
        return BarcodeEan13FormModelForm(BarcodeEan13FormModel{text}).textControl().errorKeys();
    case Kind::ean8:
        return BarcodeEan8FormModelForm(BarcodeEan8FormModel{text}).textControl().errorKeys();
    case Kind::upcA:
        return BarcodeUpcAFormModelForm(BarcodeUpcAFormModel{text}).textControl().errorKeys();
    case Kind::upcE:
        return BarcodeUpcEFormModelForm(BarcodeUpcEFormModel{text}).textControl().errorKeys();
    }
    return {};
}

// Order matters and differs between forms: an empty EAN-13 gives required, minLength, number,
// while an empty UPC-E puts number and wrong_start_validation before minLength. A leading space is
// reported as malformed rather than as not a number, and a '<' raises both its own key and number.
// UPC-E "04963406" passes and "04963407", differing only in the last digit, is malformed.
TEST(BarcodeFormModelsTest, ErrorKeysInValidatorOrder) {
    const struct {
        Kind kind;
        const char* text;
        QStringList keys;
    } cases[] = {
        {Kind::ean13, "", {"required", "minLength", "number"}},
        {Kind::upcE, "", {"required", "number", "wrong_start_validation", "minLength"}},
        {Kind::ean13, "12345", {"minLength"}},
        {Kind::ean13, "400638133393", {}},
        {Kind::ean13, "4006381333932", {"malformed_barcode_validation"}},
        {Kind::ean13, "40063813339311", {"maxLength"}},
        {Kind::ean13, "40063<133393", {"forbidden_angle_bracket_validation", "number"}},
        {Kind::ean13, "40063a133393", {"number"}},
        {Kind::ean13, " 400638133393", {"malformed_barcode_validation"}},
        {Kind::upcE, "2496340", {"wrong_start_validation"}},
        {Kind::upcE, "0496340", {}},
        {Kind::upcE, "04963406", {}},
        {Kind::upcE, "04963407", {"malformed_barcode_validation"}},
        {Kind::upcA, "03600029145", {}},
        {Kind::upcA, "036000291452", {}},
        {Kind::upcA, "0360002914<", {"number"}},
        {Kind::ean8, "9638507", {}},
        {Kind::ean8, "96385075", {"malformed_barcode_validation"}},
        {Kind::ean8, "963850744", {"maxLength"}},
    };
    // The text is streamed after each expectation so a failure names its case.
    for (const auto& c : cases)
        EXPECT_EQ(errorKeysFor(c.kind, QString::fromLatin1(c.text)), c.keys) << c.text;
}

// For "12345" the minLength entry carries requiredLength 12 and actualLength 5.
TEST(BarcodeFormModelsTest, LengthErrorsCarryTheirDetails) {
    BarcodeEan13FormModelForm form(BarcodeEan13FormModel{});
    form.textControl().setText(QStringLiteral("12345"));
    EXPECT_EQ(form.textControl().errors().value(QStringLiteral("minLength")).toMap(),
              (ValueMap{{QStringLiteral("requiredLength"), 12}, {QStringLiteral("actualLength"), 5}}));
    EXPECT_EQ(form.rawModel().text, QStringLiteral("12345"));
    // An empty FormValue leaves the raw model's text as an empty QString.
    form.textControl().setValue(FormValue());
    EXPECT_EQ(form.rawModel().text, QString());
}

}  // namespace
