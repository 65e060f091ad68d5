#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes rows as CSV: "," between fields, "\r\n" between rows and none after the last; a field is
// quoted when it holds a double quote or anything a spreadsheet may split it at (a comma, a
// semicolon, a tab, a carriage return or a line feed), with its double quotes doubled. Text that a
// spreadsheet would run as a formula ("=", "+", "-", "@", a tab or a carriage return at the start
// of the field or right after one of those separators) is written with an apostrophe before it.
namespace CsvEncoder {

QString encode(const QList<QStringList>& rows);

}  // namespace CsvEncoder
