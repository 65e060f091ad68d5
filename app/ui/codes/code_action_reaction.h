#pragma once

#include <QString>

// What the result screen shows after a code's main action has reported its outcome.
class CodeActionReaction {
public:
    enum class Kind { none, toast, alertDialog, calendarSettingsDialog, contactsSettingsDialog };

    static CodeActionReaction none() { return CodeActionReaction(Kind::none); }
    static CodeActionReaction toast(QString text, bool isErrorToast = false);
    // A dialog with the error glyph, the text and one outlined button that closes it.
    static CodeActionReaction alertDialog(QString text, QString buttonLabel, bool barrierDismissible);
    // The dialog that leads to the system settings of the calendar permission.
    static CodeActionReaction calendarSettingsDialog() { return CodeActionReaction(Kind::calendarSettingsDialog); }
    // The dialog that leads to the system settings of the contacts permission.
    static CodeActionReaction contactsSettingsDialog() { return CodeActionReaction(Kind::contactsSettingsDialog); }

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    bool isErrorToast() const { return isErrorToast_; }
    // The dialog's glyph; 0 for the other kinds.
    char32_t icon() const { return icon_; }
    const QString& buttonLabel() const { return buttonLabel_; }
    // A tap outside the dialog closes it.
    bool barrierDismissible() const { return barrierDismissible_; }

    static QString kindName(Kind kind);
    QString describe() const;
    bool operator==(const CodeActionReaction& other) const = default;

private:
    explicit CodeActionReaction(Kind kind) : kind_(kind) {}

    Kind kind_;
    QString text_;
    bool isErrorToast_ = false;
    char32_t icon_ = 0;
    QString buttonLabel_;
    bool barrierDismissible_ = false;
};
