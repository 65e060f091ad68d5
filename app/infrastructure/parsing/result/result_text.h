#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

// Text helpers shared by the content result parsers.
namespace ResultText {

// The decoded text without a leading byte-order mark.
QStringView massaged(QStringView text);

// The text with its %XX escapes decoded as UTF-8, or unchanged when an escape is malformed.
QString decodeOrKeep(QStringView text);

// Each backslash taken away, the character after it kept as it is.
QString unescapeBackslash(QStringView text);

// The "name=value" pairs after the first "?", separated by "&"; each value percent-decoded, the
// last of a repeated name winning, names in lower case. Pairs without "=" are skipped. Null when
// there is no "?".
std::optional<QHash<QString, QString>> queryParameters(QStringView uri);

}  // namespace ResultText
