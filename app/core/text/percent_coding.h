#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Percent-encoding with the character sets of encodeURI and encodeURIComponent: every other
// character becomes the %XX escapes of its UTF-8 bytes (an unpaired surrogate those of U+FFFD).
namespace PercentCoding {

// Keeps letters, digits and ! # $ & ' ( ) * + , - . / : ; = ? @ _ ~; a % is encoded too.
QString encodeUri(QStringView text);
// As encodeUri, but a % that already starts an escape (two hexadecimal digits) is kept, so a
// link that is already encoded comes out unchanged.
QString encodeUriKeepingEscapes(QStringView text);
// Keeps letters, digits and - _ . ! ~ * ' ( ); a blank becomes %20.
QString encodeUriComponent(QStringView text);

// Decodes every %XX escape as UTF-8 ("+" stays "+"). Null when a % is not followed by two
// hexadecimal digits or the escaped bytes are no valid UTF-8.
std::optional<QString> decode(QStringView text);
// Undoes encodeUri only: decodes the escapes of characters that encodeUri encodes and keeps those
// of characters it keeps (%26 stays %26, as decoding it would change the address). Null as decode.
std::optional<QString> decodeUriEncoded(QStringView text);

}  // namespace PercentCoding
