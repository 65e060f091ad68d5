#pragma once

#include "ui/scanner/barcode_input_modal_params.h"

#include <QObject>
#include <QString>

// The manual entry sheet's rules: the typed digits, the paste control, the check of the code
// on "Search" and the hand-off of a valid retail code to the scanner. The sheet stays open
// after a hand-off; the scanner decides what comes next.
class BarcodeInputModalViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool pasteEnabled READ pasteEnabled NOTIFY pasteEnabledChanged)
public:
    explicit BarcodeInputModalViewModel(BarcodeInputModalParams params, QObject* parent = nullptr);

    const QString& text() const { return text_; }
    // Keeps as much of the text as a text input without a limit of its own holds, however it
    // came in: typed, pasted with the keys or with the paste control.
    void setText(const QString& text);
    // Pasting is offered while the clipboard holds text and the field is empty.
    bool pasteEnabled() const { return hasClipboardText_ && text_.isEmpty(); }

    // Asks the clipboard whether it holds text; the sheet calls it when it is first shown, and it
    // runs again whenever the clipboard changes.
    Q_INVOKABLE void checkClipboard();
    // The clipboard's text without the spaces, tabs and line breaks around it, which a number
    // copied from a spreadsheet cell or a page brings along.
    Q_INVOKABLE QString pastedText() const;
    Q_INVOKABLE void paste();
    // A refused code shows the error toast under the app bar.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void textChanged();
    void pasteEnabledChanged();

private:
    void setHasClipboardText(bool hasText);

    BarcodeInputModalParams params_;
    QString text_;
    bool hasClipboardText_ = false;
};
