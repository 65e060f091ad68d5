#pragma once

#include <QString>

// Values written into the content lines of vCard and iCalendar payloads. Each form keeps a value
// on its own line, so that no value can end its line and start a property of its own.
namespace ContentLineEscaping {

// A text value: backslash, ";" and "," escaped, every form of line break written as "\n".
QString text(QString value);
// A value that is no text (a phone number): only its line breaks written as "\n".
QString lineBreaks(QString value);
// A link: its commas and semicolons stay; line breaks are percent-encoded.
QString uri(QString value);

}  // namespace ContentLineEscaping
