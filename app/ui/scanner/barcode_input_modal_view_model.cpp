#include "ui/scanner/barcode_input_modal_view_model.h"

#include "domain/scanner/scanner_hit_receiver.h"
#include "ui/scanner/scanner_messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

bool isAsciiDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// GS1 modulo-10 check digit over the digits before the last one: weights 3 and 1 alternate
// from the right.
bool hasValidCheckDigit(const QString& digits) {
    int sum = 0;
    for (qsizetype i = digits.size() - 2, weight = 3; i >= 0; --i, weight = 4 - weight)
        sum += (digits.at(i).unicode() - u'0') * weight;
    return (10 - sum % 10) % 10 == digits.back().unicode() - u'0';
}

// EAN-13 and EAN-8 by their length, every other text as a UPC-A code.
bool isValidRetailCode(const QString& text) {
    if (!isAsciiDigits(text))
        return false;
    const qsizetype length = text.size();
    if (length != 8 && length != 12 && length != 13)
        return false;
    return hasValidCheckDigit(text);
}

// Valid codes have 8, 12 or 13 digits.
CodeSymbologies symbologyByLength(qsizetype length) {
    if (length == 8)
        return CodeSymbologies::EAN_8;
    return length == 12 ? CodeSymbologies::UPCA : CodeSymbologies::EAN_13;
}

}  // namespace

BarcodeInputModalViewModel::BarcodeInputModalViewModel(BarcodeInputModalParams params, QObject* parent)
    : QObject(parent), params_(params) {}

void BarcodeInputModalViewModel::setText(const QString& text) {
    if (text_ == text)
        return;
    const bool couldPaste = pasteEnabled();
    text_ = text;
    Q_EMIT textChanged();
    if (pasteEnabled() != couldPaste)
        Q_EMIT pasteEnabledChanged();
}

QString BarcodeInputModalViewModel::message(const QString& key) const {
    return scannerMessage(key);
}

void BarcodeInputModalViewModel::checkClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    setHasClipboardText(data && data->hasText());
}

void BarcodeInputModalViewModel::paste() {
    if (!pasteEnabled())
        return;
    setText(QGuiApplication::clipboard()->text());
}

void BarcodeInputModalViewModel::submit() {
    if (!isValidRetailCode(text_)) {
        Q_EMIT invalidCode();
        return;
    }
    if (params_.scanner)
        params_.scanner->addInsertedCode(ReadCodeResponse(text_, symbologyByLength(text_.size())));
}

void BarcodeInputModalViewModel::setHasClipboardText(bool hasText) {
    if (hasClipboardText_ == hasText)
        return;
    const bool couldPaste = pasteEnabled();
    hasClipboardText_ = hasText;
    if (pasteEnabled() != couldPaste)
        Q_EMIT pasteEnabledChanged();
}
