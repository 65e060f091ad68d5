/*
 * Checks a manually typed retail code and hands it off. The text is fitted on each change, the
 * paste control follows both the clipboard and the field, and submit passes a valid code to the
 * scanner as a new barcode.
 */
#include "ui/scanner/barcode_input_modal_view_model.h"

#include "domain/codes/barcode.h"
#include "domain/codes/barcode_check_digits.h"
#include "domain/scanner/scanner_hit_receiver.h"
#include "resources/l10n/s.h"
#include "ui/widgets/text_entry.h"
#include "ui/widgets/toast_presenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <exception>

namespace {

// A check that throws counts as invalid, so submit shows the error toast instead of passing the
// exception on.
bool isValidRetailCode(const QString& text) {
    try {
        return BarcodeCheckDigits::isValid(text);
    } catch (const std::exception&) {
        return false;
    }
}

// Any other length gives the unknown type; for example, 13 digits give EAN-13.
BarcodeType barcodeTypeByLength(qsizetype length) {
    switch (length) {
    case 8:
        return BarcodeType::ean8;
    case 12:
        return BarcodeType::upca;
    case 13:
        return BarcodeType::ean13;
    default:
        return BarcodeType::unknown;
    }
}

}  // namespace

BarcodeInputModalViewModel::BarcodeInputModalViewModel(BarcodeInputModalParams params, QObject* parent)
    : QObject(parent), params_(params) {
    // Text copied while the sheet is open can be pasted at once.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &BarcodeInputModalViewModel::checkClipboard);
}

// Returns early only when nothing changes at all. If the incoming text was cut, textChanged still
// fires even though text_ stays the same.
void BarcodeInputModalViewModel::setText(const QString& text) {
    const QString held = TextEntry::fit(text, {}, 0, false);
    if (text_ == held && held == text)
        return;
    const bool couldPaste = pasteEnabled();
    text_ = held;
    // Also when only the field went past what it holds, so that it shows the held text again.
    Q_EMIT textChanged();
    if (pasteEnabled() != couldPaste)
        Q_EMIT pasteEnabledChanged();
}

void BarcodeInputModalViewModel::checkClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    setHasClipboardText(data && data->hasText());
}

QString BarcodeInputModalViewModel::pastedText() const {
    return QGuiApplication::clipboard()->text().trimmed();
}

void BarcodeInputModalViewModel::paste() {
    if (!pasteEnabled())
        return;
    setText(pastedText());
}

// A valid code with no scanner set is dropped without a toast.
void BarcodeInputModalViewModel::submit() {
    if (!isValidRetailCode(text_)) {
        ToastPresenter::instance().showToast(S::current()->ToastInvalidCode(), true, true);
        return;
    }
    if (params_.scanner)
        params_.scanner->addInsertedCode(std::make_shared<Barcode>(
            CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::barcode},
            barcodeTypeByLength(text_.size()), text_));
}

// pasteEnabledChanged fires only when the combined value flips; while the field holds text, a
// clipboard change emits nothing.
void BarcodeInputModalViewModel::setHasClipboardText(bool hasText) {
    if (hasClipboardText_ == hasText)
        return;
    const bool couldPaste = pasteEnabled();
    hasClipboardText_ = hasText;
    if (pasteEnabled() != couldPaste)
        Q_EMIT pasteEnabledChanged();
}
