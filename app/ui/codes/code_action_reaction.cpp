/*
 * Builds reactions by kind: toast and alertDialog fill their fields, and the other kinds keep the
 * defaults. kindName gives each kind's name, and describe prints every field in one line.
 */
#include "ui/codes/code_action_reaction.h"

#include "ui/codes/tivora_icons.h"

CodeActionReaction CodeActionReaction::toast(QString text, bool isErrorToast) {
    CodeActionReaction reaction(Kind::toast);
    reaction.text_ = std::move(text);
    reaction.isErrorToast_ = isErrorToast;
    return reaction;
}

CodeActionReaction CodeActionReaction::alertDialog(QString text, QString buttonLabel, bool barrierDismissible) {
    CodeActionReaction reaction(Kind::alertDialog);
    reaction.text_ = std::move(text);
    // Every alert dialog gets the error glyph. For every other kind, icon stays 0.
    reaction.icon_ = TivoraIcons::error;
    reaction.buttonLabel_ = std::move(buttonLabel);
    reaction.barrierDismissible_ = barrierDismissible;
    return reaction;
}

QString CodeActionReaction::kindName(Kind kind) {
    switch (kind) {
    case Kind::none:
        return QStringLiteral("none");
    case Kind::toast:
        return QStringLiteral("toast");
    case Kind::alertDialog:
        return QStringLiteral("alertDialog");
    case Kind::calendarSettingsDialog:
        return QStringLiteral("calendarSettingsDialog");
    case Kind::contactsSettingsDialog:
        return QStringLiteral("contactsSettingsDialog");
    }
    // Reached only for a value outside the enum, and gives an empty string.
    return {};
}

QString CodeActionReaction::describe() const {
    return QStringLiteral("CodeActionReaction(%1, \"%2\", isErrorToast: %3, icon: %4, button: \"%5\", dismissible: %6)")
        .arg(kindName(kind_), text_)
        .arg(isErrorToast_)
        .arg(static_cast<uint>(icon_), 0, 16)
        .arg(buttonLabel_)
        .arg(barrierDismissible_);
}
