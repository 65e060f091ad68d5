/*
 * Reads AU address-book texts by searching the massaged text for field prefixes. A prefix counts
 * wherever it occurs. Each value runs to a carriage return that no backslash escapes, and the
 * first non-empty occurrence of a prefix wins. TEL and MAIL are read as numbered fields 1 to 3.
 */
#include "infrastructure/parsing/result/address_book_au_result_parser.h"

#include "infrastructure/parsing/result/result_text.h"

namespace {

// The first non-empty value after `prefix`, up to a carriage return that no backslash escapes.
std::optional<QString> prefixedField(QStringView text, const QString& prefix, bool trim) {
    qsizetype from = 0;
    // An occurrence with an empty value does not end the search; the scan goes on from that
    // value's end to the next occurrence.
    while ((from = text.indexOf(prefix, from)) >= 0) {
        const qsizetype start = from + prefix.size();
        qsizetype end = start;
        // A backslash before "\r" keeps it in the value, except right after the prefix. For
        // example, "TEL1:03\\\r55\r" reads "03\\\r55" before unescaping, while "NAME1:\r" gives an
        // empty value.
        while (end < text.size() && !(text[end] == u'\r' && (end == start || text[end - 1] != u'\\')))
            ++end;
        QString value = ResultText::unescapeBackslash(text.sliced(start, end - start));
        if (trim)
            value = value.trimmed();
        if (!value.isEmpty())
            return value;
        from = end;
    }
    return std::nullopt;
}

std::optional<QStringList> numberedFields(QStringView text, const QString& prefix) {
    QStringList values;
    // Stops at the first missing number: with TEL1 and TEL3 but no TEL2, only TEL1 is returned.
    for (int i = 1; i <= 3; ++i) {
        const auto value = prefixedField(text, prefix + QString::number(i) + QLatin1Char(':'), true);
        if (!value)
            break;
        values.append(*value);
    }
    return values.isEmpty() ? std::nullopt : std::optional(values);
}

}  // namespace

std::optional<AddressBookParsedResult> AddressBookAUResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    // Both "MEMORY" and a CRLF must appear somewhere in the text; otherwise the text is not
    // treated as this form.
    if (!raw.contains(u"MEMORY") || !raw.contains(u"\r\n"))
        return std::nullopt;
    AddressBookParsedResult result;
    if (const auto name = prefixedField(raw, QStringLiteral("NAME1:"), true))
        result.names = QStringList{*name};
    result.pronunciation = prefixedField(raw, QStringLiteral("NAME2:"), true);
    result.phoneNumbers = numberedFields(raw, QStringLiteral("TEL"));
    result.emails = numberedFields(raw, QStringLiteral("MAIL"));
    // The note is not trimmed, so its leading and trailing spaces stay.
    result.note = prefixedField(raw, QStringLiteral("MEMORY:"), false);
    if (const auto address = prefixedField(raw, QStringLiteral("ADD:"), true))
        result.addresses = QStringList{*address};
    return result;
}
