#pragma once

#include <QString>

// Pieces of the ticket patterns with the ECMAScript meaning: white space is Unicode's, and the
// dot stops at every line terminator.
namespace TicketTextPatterns {
inline const QString space = QStringLiteral(
    "[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]");
inline const QString anyButLineBreak = QStringLiteral("[^\\n\\r\\x{2028}\\x{2029}]");
}  // namespace TicketTextPatterns
