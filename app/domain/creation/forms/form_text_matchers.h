#pragma once

#include <QChar>
#include <QString>

// The text languages of the form rules, checked by hand in one pass (no backtracking on user
// input). Each follows its rule's pattern read with ECMAScript's non-Unicode meaning: "\d" is an
// ASCII digit, "\s" ECMAScript's white space, "." any unit but a line terminator.
namespace FormTextMatchers {

bool isScriptWhiteSpace(QChar c);
bool isLineTerminator(QChar c);

// A web link: optional lower-case "http://" or "https://", host labels of ASCII letters and digits
// joined by single "-" or ".", a final "." with 2 to 5 letters, an optional port of 1 to 5 digits
// and an optional "/" with anything but a line break.
bool isFullUrl(const QString& text);
// One e-mail address: a dotted or quoted local part, "@", a bracketed IPv4 form or dotted labels
// ending in 2 or more ASCII letters.
bool isEmailAddress(const QString& text);
// A decimal number: an optional "-", digits, an optional fraction. A lone minus before a single
// digit is accepted as any other whole number.
bool isDecimal(const QString& text);
// Only white space, ASCII digits, "*", "#" and "+" (the empty text too).
bool isPhoneText(const QString& text);
// Non-empty, no unit U+00A9, U+00AE, U+2000-U+3300 or U+D000-U+DFFF (every surrogate).
bool hasNoEmoji(const QString& text);
// Non-empty, none of ( ) ! | * ' @ & = + $ , / ? % # [ ].
bool isUrlField(const QString& text);

}  // namespace FormTextMatchers
