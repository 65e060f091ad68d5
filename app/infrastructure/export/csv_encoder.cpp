#include "infrastructure/export/csv_encoder.h"

#include <algorithm>

namespace CsvEncoder {

namespace {

// What a spreadsheet may split cells or rows at: the comma, the semicolon of locales whose decimal
// mark is a comma, the tab, and line ends.
bool isSeparator(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

bool startsFormula(QChar c) {
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
           c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// An apostrophe before every formula start that begins a cell, whichever separator splits the field.
QString defused(const QString& value) {
    QString safe;
    safe.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (startsFormula(value[i]) && (i == 0 || isSeparator(value[i - 1])))
            safe.append(QLatin1Char('\''));
        safe.append(value[i]);
    }
    return safe;
}

QString field(const QString& value) {
    QString safe = defused(value);
    const bool quoted = safe.contains(QLatin1Char('"')) ||
                        std::any_of(safe.cbegin(), safe.cend(), [](QChar c) { return isSeparator(c); });
    if (!quoted)
        return safe;
    safe.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + safe + QLatin1Char('"');
}

}  // namespace

QString encode(const QList<QStringList>& rows) {
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& value : row)
            fields << field(value);
        lines << fields.join(QLatin1Char(','));
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace CsvEncoder
