/*
 * Reads "SMSTO:" and "MMSTO:" texts into an SmsParsedResult with exactly one number. The first ":"
 * after the prefix separates the number from the body, and later colons stay in the body, so
 * "SMSTO:123:a:b" gives number "123" and body "a:b".
 */
#include "infrastructure/parsing/result/smsto_mmsto_result_parser.h"

#include "infrastructure/parsing/result/result_text.h"

namespace {

constexpr qsizetype prefixLength = 6;

bool hasPrefix(QStringView text) {
    return text.startsWith(u"smsto:") || text.startsWith(u"SMSTO:") || text.startsWith(u"mmsto:") ||
           text.startsWith(u"MMSTO:");
}

}  // namespace

std::optional<SmsParsedResult> SmstoMmstoResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!hasPrefix(raw))
        return std::nullopt;
    QStringView number = raw.sliced(prefixLength);
    SmsParsedResult result;
    if (const qsizetype bodyStart = number.indexOf(u':'); bodyStart >= 0) {
        result.body = number.sliced(bodyStart + 1).toString();
        number = number.first(bodyStart);
    }
    result.numbers = QStringList{number.toString()};
    return result;
}
