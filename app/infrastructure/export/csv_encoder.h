#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes rows as CSV: "," between fields, "\r\n" between rows and none after the last; a field is
// quoted only when it holds a comma, a double quote, a carriage return or a line feed, with its
// double quotes doubled. A field that a spreadsheet would run as a formula (starting with "=",
// "+", "-", "@", a tab or a carriage return) is written with a leading apostrophe.
namespace CsvEncoder {

QString encode(const QList<QStringList>& rows);

}  // namespace CsvEncoder
