/*
 * Small text helpers the result parsers call first: massaged strips one leading byte-order mark,
 * and queryParameters relies on decodeOrKeep to read the query of a link.
 */
#include "infrastructure/parsing/result/result_text.h"

#include "core/text/percent_coding.h"

namespace ResultText {

QStringView massaged(QStringView text) { return text.startsWith(u'\uFEFF') ? text.sliced(1) : text; }

// When decode gives no value, the raw text comes back unchanged.
QString decodeOrKeep(QStringView text) { return PercentCoding::decode(text).value_or(text.toString()); }

QString unescapeBackslash(QStringView text) {
    if (!text.contains(u'\\'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    bool escaped = false;
    for (const QChar c : text) {
        // A doubled backslash leaves one; a lone backslash at the very end is dropped, as nothing
        // follows it.
        if (c == u'\\' && !escaped) {
            escaped = true;
            continue;
        }
        out += c;
        escaped = false;
    }
    return out;
}

std::optional<QHash<QString, QString>> queryParameters(QStringView uri) {
    const qsizetype queryStart = uri.indexOf(u'?');
    if (queryStart < 0)
        return std::nullopt;
    QHash<QString, QString> parameters;
    for (const QStringView pair : uri.sliced(queryStart + 1).split(u'&')) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals >= 0)
            parameters.insert(pair.first(equals).toString().toLower(), decodeOrKeep(pair.sliced(equals + 1)));
    }
    return parameters;
}

}  // namespace ResultText
