#pragma once

#include <QStringView>

// The tests that tell a link from other text. Written by hand rather than as regular
// expressions: the host-name rule would need nested repetition on scanned input.
namespace UriTextRules {

enum class SchemeEnd { colon, colonSlashes };

// No blank, and either a scheme at the start ("[a-zA-Z][a-zA-Z0-9+,-.]+" followed by ":" or
// "://"), or a host name at the start: one to six labels of letters, digits and "-" each followed
// by ".", a top-level label of two or more letters, an optional port of one to five digits, then
// "/", "?" or the end.
bool isBasicallyValidUri(QStringView text, SchemeEnd schemeEnd);

// Made of characters a link may hold: letters, digits and - . _ ~ : / ? # [ ] @ ! $ & ' ( ) * + , ; = %.
bool hasOnlyLinkCharacters(QStringView text);

// A user name and an "@" before a host: ":", any "/", then characters other than "/" and "@",
// then "@" and at least one character other than "/".
bool hasUserInHost(QStringView text);

}  // namespace UriTextRules
