#pragma once

#include <QString>
#include <QStringView>

// The characters of a phone number as outside text brings them. A decimal digit of any script,
// beyond the Basic Multilingual Plane too ("٣", "𝟑"), counts as its ASCII digit.
namespace PhoneCharacters {

// From the number's first digit or "+" on: its digits as ASCII digits, at most `limit` of them,
// and whether that first sign is "+". No digits when the text has neither.
struct Digits {
    QString digits;
    bool plus = false;
};
Digits numberDigits(QStringView text, qsizetype limit);

// What a phone number written as text keeps of a paste: its digits as ASCII digits, "+", "*", "#",
// and one space for a run of white space between them. Dashes, dots, brackets and words go, and
// so does a "(0)" in a number written with "+" or "00", a trunk prefix not dialled from abroad.
QString writtenNumber(QStringView pasted);

// Whether a key's text holds a printable character that a number written as text refuses (the
// check takes white space, ASCII digits, "*", "#" and "+").
bool refusesKey(QStringView keyText);

// The number as its link dials it: without white space ("tel:" takes none).
QString dialled(const QString& number);

}  // namespace PhoneCharacters
