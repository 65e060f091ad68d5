/*
 * Splits the body at unescaped semicolons into name/value pairs kept in text order. Lookups scan
 * the pairs linearly, and every duplicate name is kept.
 */
#include "infrastructure/parsing/result/docomo_field_reader.h"

#include "infrastructure/parsing/result/result_text.h"

DoCoMoFieldReader::DoCoMoFieldReader(QStringView body) {
    const auto addField = [this](QStringView raw) {
        const qsizetype colon = raw.indexOf(u':');
        if (colon > 0)
            fields_.emplace_back(raw.first(colon).trimmed().toString(),
                                 ResultText::unescapeBackslash(raw.sliced(colon + 1)));
    };
    qsizetype start = 0;
    bool escaped = false;
    // The flag skips the character after a backslash. "a\\;b" (one backslash) keeps the ";" in the
    // value, while "a\\\\;b" (two backslashes) splits at the ";".
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (escaped) {
            escaped = false;
        } else if (body[i] == u'\\') {
            escaped = true;
        } else if (body[i] == u';') {
            addField(body.sliced(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last ";" is added as well. The usual closing ";;" leaves an empty chunk,
    // which has no colon and is dropped.
    addField(body.sliced(start));
}

std::optional<QString> DoCoMoFieldReader::field(QStringView name) const {
    for (const auto& [fieldName, fieldValue] : fields_) {
        if (fieldName == name)
            return fieldValue;
    }
    return std::nullopt;
}

QStringList DoCoMoFieldReader::values(QStringView name, bool trim) const {
    QStringList found;
    for (const auto& [fieldName, fieldValue] : fields_) {
        if (fieldName != name)
            continue;
        const QString text = trim ? fieldValue.trimmed() : fieldValue;
        // Empty values are skipped, so `value` gives null for a field that is present but empty,
        // where `field` returns "".
        if (!text.isEmpty())
            found.append(text);
    }
    return found;
}

std::optional<QString> DoCoMoFieldReader::value(QStringView name, bool trim) const {
    const QStringList found = values(name, trim);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}
